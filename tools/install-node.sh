#!/usr/bin/env bash
# Playwright and Selenium need Node 20 or newer; Debian 12's own is 18. When the `node`
# on the PATH is older, this puts Node's own build, from the npm package that ships it,
# in build/node/bin for the project alone (the Makefile puts that folder first on the
# PATH). The system's Node stays as it is: Debian's Emscripten runs on it.
set -euo pipefail
cd "$(dirname "$0")/.."

needed=20
version=22.23.3
folder=build/node

node -e "process.exit(+process.versions.node.split('.')[0] >= $needed ? 0 : 1)" && exit 0
package="node-linux-$(node -p process.arch)"
if [ "${DRY_RUN:-}" ]; then
  echo "npm install: $package@$version (Node $(node --version) is older than $needed)"
  exit 0
fi

echo "Node $(node --version) is older than $needed: installing Node $version in $folder"
npm install --prefix "$folder" --no-save --no-package-lock --no-audit --no-fund "$package@$version"
mkdir -p "$folder/bin"
ln -sf "../node_modules/$package/bin/node" "$folder/bin/node"
"$folder/bin/node" --version
