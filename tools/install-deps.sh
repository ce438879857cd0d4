#!/usr/bin/env bash
# Installs the Debian packages a command needs, if any is missing, then a Node new enough
# for the project's tools. `build`: what building and serving the site need; `test`
# (the default): that, the native compiler and GoogleTest, and the browsers the tests
# play in. DRY_RUN=1 only says what it would install.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-test}" in
  build) packages=(cmake make emscripten) ;;
  # Chromium, Firefox ESR, and WebKitGTK's MiniBrowser with its WebDriver on an X display
  # of its own; locales compiles the Turkish locale WebKit runs in.
  test) packages=(cmake make emscripten g++ libgtest-dev
                  chromium firefox-esr webkit2gtk-driver xvfb locales) ;;
  *) echo "usage: $0 build|test" >&2; exit 2 ;;
esac
# Node may come from another source than Debian's packages: only a missing command counts.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done

if [ "${DRY_RUN:-}" ]; then
  echo "apt-get install: ${missing[*]:-nothing}"
elif [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    sudo=()
  elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    sudo=(sudo)
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

tools/install-node.sh
