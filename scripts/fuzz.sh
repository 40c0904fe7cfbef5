#!/usr/bin/env bash
# Builds the fuzz targets under Fuzz/ (clang's libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer)
# in a build directory of their own and runs each for a bounded time; exits non-zero when any target finds a
# crash, a hang, a memory blow-up or a broken check.
#
#   bash scripts/fuzz.sh               every target, ZARN_FUZZ_SECONDS (default 60) seconds each
#   bash scripts/fuzz.sh Ini Image     only the targets named
#
# ZARN_FUZZ_BUILD_DIR (default build-fuzz) is the build directory. Each target fuzzes a work corpus in
# <build>/FuzzRuns/<Name>/corpus, seeded from Fuzz/Corpus/<Name>/ and kept between runs, so the repository is
# never written to; findings are saved in <build>/FuzzRuns/<Name>/artifacts/ and reproduce with
# <build>/Fuzz/<Name>Fuzzer <file>.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seconds="${ZARN_FUZZ_SECONDS:-60}"
build="${ZARN_FUZZ_BUILD_DIR:-build-fuzz}"
all_targets=(Noise Mesher Ini ContentAsset DataTable Map Image)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=("${all_targets[@]}")
fi

# Per target: the largest input (the mesher's is a whole voxel array, 34 * 34 * 60 int32 values), the time one
# input may take before it counts as a hang, and the dictionary of the format's tokens.
max_len() {
  case "$1" in
    Noise) echo 32 ;;
    Mesher) echo 277440 ;;
    *) echo 16384 ;;
  esac
}
input_timeout() {
  case "$1" in
    Mesher) echo 30 ;;
    *) echo 10 ;;
  esac
}
dictionary() {
  case "$1" in
    Ini) echo Fuzz/Ini.dict ;;
    ContentAsset | DataTable) echo Fuzz/Content.dict ;;
    Map) echo Fuzz/Map.dict ;;
    Image) echo Fuzz/Image.dict ;;
  esac
}

bash scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DZARN_BUILD_FUZZERS=ON -DZARN_BUILD_TESTS=OFF -DZARN_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target ZarnFuzzers

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

failed=()
summary=()
for name in "${targets[@]}"; do
  binary="$build/Fuzz/${name}Fuzzer"
  seeds="Fuzz/Corpus/$name"
  if [ ! -x "$binary" ] || [ ! -d "$seeds" ]; then
    echo "fuzz.sh: no fuzz target '$name' (known: ${all_targets[*]})" >&2
    exit 2
  fi
  work="$build/FuzzRuns/$name"
  mkdir -p "$work/corpus" "$work/artifacts" "$work/tmp"
  cp -R "$seeds/." "$work/corpus/"
  args=(-max_total_time="$seconds" -timeout="$(input_timeout "$name")" -rss_limit_mb=2048 -max_len="$(max_len "$name")"
    -artifact_prefix="$work/artifacts/" -print_final_stats=1)
  dict="$(dictionary "$name")"
  if [ -n "$dict" ]; then
    args+=(-dict="$dict")
  fi
  echo "== $name: fuzzing for ${seconds}s (log: $work/log.txt)"
  status=0
  # The content and map fuzzers keep their scratch content directory under TMPDIR.
  TMPDIR="$work/tmp" "$binary" "${args[@]}" "$work/corpus" >"$work/log.txt" 2>&1 || status=$?
  final="$(grep -E '^#[0-9]+[[:space:]]+DONE' "$work/log.txt" | tail -n 1 || true)"
  rate="$(sed -n 's/^stat::average_exec_per_sec:[[:space:]]*//p' "$work/log.txt" | tail -n 1)"
  runs="$(sed -n 's/^stat::number_of_executed_units:[[:space:]]*//p' "$work/log.txt" | tail -n 1)"
  cov="$(echo "$final" | sed -n 's/.*cov: \([0-9]*\) ft: \([0-9]*\) corp: \([0-9]*\).*/coverage \1 edges, \2 features, corpus \3/p')"
  if [ "$status" -ne 0 ]; then
    failed+=("$name")
    summary+=("$name: FOUND A PROBLEM (exit $status); artifacts in $work/artifacts/")
    echo "---- $name failed; the end of its log:"
    tail -n 60 "$work/log.txt"
  else
    summary+=("$name: ${runs:-?} inputs, ${rate:-?} inputs/s, ${cov:-coverage unknown}")
  fi
done

echo "== Fuzzing summary (${seconds}s per target)"
printf '  %s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz.sh: problems found by: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz.sh: no target found a problem"
