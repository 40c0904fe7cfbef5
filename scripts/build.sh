#!/usr/bin/env bash
# Configures and builds the project into build/ (or $ZARN_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZARN_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${ZARN_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$build"
