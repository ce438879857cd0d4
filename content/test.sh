#!/bin/sh
# Installs the locked npm packages on a fresh clone, then runs the asset checks.
set -eu
cd "$(dirname "$0")"
[ -d node_modules ] || npm ci --no-audit --no-fund
exec node --test
