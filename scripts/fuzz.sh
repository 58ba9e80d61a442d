#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the whole tree instrumented, AddressSanitizer and
# UndefinedBehaviorSanitizer on), replays the seed corpora, then fuzzes each target for
# SECONDS (default 60) with its own input length from fuzz/targets.cmake. Prints each
# target's executions; new inputs go to <build>/corpus/<target>/, crashes to
# <build>/findings/. Exits non-zero on a finding.
#   scripts/fuzz.sh [SECONDS]
#   LMK_FUZZ_BUILD=<folder>  build folder (default build-fuzz/); one already configured is
#                            used as it is, a new one is configured for fuzzing
#   LMK_FUZZ_JOBS=N          targets fuzzed at once (default 1)
#   LMK_JOBS=N               compile jobs (default 2)
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LMK_FUZZ_BUILD:-$root/build-fuzz}
jobs=${LMK_JOBS:-2}
fuzz_jobs=${LMK_FUZZ_JOBS:-1}
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLMK_BUILD_UI=OFF -DLMK_WERROR=OFF -DCMAKE_CXX_FLAGS="$flags" >/dev/null
fi

# name:library:max_len lines of the target list
mapfile -t entries < <(sed -n 's/^ *\([a-z_]*\):lmk_[a-z]*:\([0-9]*\)$/\1 \2/p' "$root/fuzz/targets.cmake")
targets=()
declare -A max_len
for entry in "${entries[@]}"; do
  read -r name length <<<"$entry"
  targets+=("$name")
  max_len[$name]=$length
done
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

# Fuzzes one target; its summary line goes to <findings>/<target>.result.
fuzz_one() {
  local t=$1 work="$build/corpus/$1" log="$build/findings/$1.log" result=ok
  mkdir -p "$work"
  if ! "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len="${max_len[$t]}" -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$build/findings/$t-" "$work" "$root/fuzz/corpus/$t" \
      >"$log" 2>&1; then
    result="FINDING (see $log)"
  fi
  local runs rate
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  printf '%-22s %12s executions %9s/s  %s\n' "$t" "${runs:-?}" "${rate:-?}" "$result" \
    >"$build/findings/$t.result"
}

for t in "${targets[@]}"; do
  rm -f "$build/findings/$t.result"
  while (($(jobs -rp | wc -l) >= fuzz_jobs)); do wait -n || true; done
  fuzz_one "$t" &
done
wait

status=0
for t in "${targets[@]}"; do
  if [[ -f "$build/findings/$t.result" ]]; then
    cat "$build/findings/$t.result"
    grep -q ' ok$' "$build/findings/$t.result" || status=1
  else
    printf '%-22s %12s executions  FINDING (no result)\n' "$t" '?'
    status=1
  fi
done
exit $status
