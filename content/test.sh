#!/bin/sh
# The asset checks, with the locked npm packages `make test` installs (npm ci here), on
# the project's own Node when the install step brought one (tools/install-node.sh).
set -eu
cd "$(dirname "$0")"
[ -d node_modules ] || { echo "content/node_modules is missing: make test installs it" >&2; exit 1; }
[ -x ../build/node/bin/node ] && PATH="$(cd ../build/node/bin && pwd):$PATH"
exec node --test
