#!/usr/bin/env bash
# Builds and runs every benchmark suite (or those whose names match the arguments) from the project root,
# where they find Config/ and Content/. Extra Google Benchmark flags go in ZARN_BENCH_FLAGS.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZARN_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
cd "$root"
echo "$(nproc) cores: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
for suite in "$build"/Benchmarks/*/*Benchmarks; do
  name="$(basename "$suite")"
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx "$name"; then
    continue
  fi
  echo "== $name"
  # shellcheck disable=SC2086
  "$suite" ${ZARN_BENCH_FLAGS:-}
done
