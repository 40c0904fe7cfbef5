#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game. Arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/build.sh"
exec "${ZARN_BUILD_DIR:-$root/build}/Zarn_v005Game" "$@"
