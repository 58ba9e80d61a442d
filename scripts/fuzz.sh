#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ (the whole tree instrumented,
# AddressSanitizer and UndefinedBehaviorSanitizer on), replays the seed corpora, then fuzzes
# each target for SECONDS (default 60), one after another. New inputs go to
# build-fuzz/corpus/<target>/, crashes to build-fuzz/findings/. Exits non-zero on a finding.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LMK_FUZZ_BUILD:-$root/build-fuzz}
jobs=${LMK_JOBS:-2}
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLMK_BUILD_UI=OFF -DLMK_WERROR=OFF -DCMAKE_CXX_FLAGS="$flags" >/dev/null

mapfile -t targets < <(sed -n 's/^ *\([a-z_]*\):lmk_[a-z]*$/\1/p' "$root/fuzz/targets.cmake")
cmake --build "$build" -j"$jobs" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/findings"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

for t in "${targets[@]}"; do
  seeds=("$root/fuzz/corpus/$t"/*)
  "$build/fuzz/fuzz_$t" -runs=0 "${seeds[@]}" >/dev/null 2>&1 \
    || { echo "$t: a seed fails, replay: $build/fuzz/fuzz_$t ${seeds[*]}"; exit 1; }
done
echo "seeds replayed: ${#targets[@]} targets"

((seconds > 0)) || exit 0
status=0
for t in "${targets[@]}"; do
  work="$build/corpus/$t"
  mkdir -p "$work"
  log="$build/findings/$t.log"
  if "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$t-" "$work" "$root/fuzz/corpus/$t" >"$log" 2>&1; then
    result=ok
  else
    result="FINDING (see $log)"
    status=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  printf '%-22s %12s executions  %s\n' "$t" "${runs:-?}" "$result"
done
exit $status
