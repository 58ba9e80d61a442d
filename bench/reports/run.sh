#!/usr/bin/env bash
# The conversion and the summary against the I/O floor of the same run, with peak memory:
#   bench/reports/run.sh BUILD_FOLDER [OTHER_LMK_JOURNAL]
# Floor of a conversion: dd with 1 MiB blocks reading the journal, then copying the report
# it produced. Floor of a summary: reading the 30 shift reports, then copying the summary.
# The journal check (row "check", 1,000,000 records) writes nothing; it is set against the
# conversion's floor of the same journal.
# Every figure is the smallest of RUNS runs (default 5): a busy machine only adds time.
# With OTHER_LMK_JOURNAL (an earlier build of the tool) its rows follow, measured in the
# same run on the same files, and its output must be byte for byte the same.
set -euo pipefail

build=$(cd "${1:?usage: run.sh BUILD_FOLDER [OTHER_LMK_JOURNAL]}" && pwd)
other=${2:-}
runs=${RUNS:-5}
tool=$build/tools/lmk-journal
generator=$build/bench/reports/lmk-bench-journal
checker=$build/bench/reports/lmk-bench-check
for program in "$tool" "$generator" "$checker" /usr/bin/time ${other:+"$other"}; do
  [ -x "$program" ] || { echo "missing $program (build the tree, install 'time')" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now() { date +%s%N; }
seconds() { awk -v ns="$1" 'BEGIN { printf "%.3f", ns / 1e9 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
size_mb() { du -cm "$@" | awk 'END { print $1 }'; }
smaller() { awk -v a="$1" -v b="$2" 'BEGIN { print (b == "" || a + 0 < b + 0) ? a : b }'; }
larger() { awk -v a="$1" -v b="$2" 'BEGIN { print (b == "" || a + 0 > b + 0) ? a : b }'; }

# Runs a command RUNS times under /usr/bin/time -v; sets elapsed (ns) and cpu (s, user plus
# system), each the smallest seen, and peak (MB), the largest.
measure() {
  local start this
  elapsed="" cpu="" peak=""
  for _ in $(seq "$runs"); do
    start=$(now)
    /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null
    this=$(($(now) - start))
    elapsed=$(smaller "$this" "$elapsed")
    cpu=$(smaller "$(awk '/User time|System time/ { total += $NF } END { printf "%.3f", total }' "$work/time.txt")" "$cpu")
    peak=$(larger "$(awk '/Maximum resident set size/ { printf "%.1f", $NF / 1024 }' "$work/time.txt")" "$peak")
  done
}

# The floor: reading the inputs (dd with 1 MiB blocks for one file, one cat for many, so
# that starting 30 processes is not counted), then copying the output with dd; sets floor
# (ns) and floor_cpu (s), each the smallest of RUNS runs.
floor() {
  local output=$1 start this
  shift
  floor="" floor_cpu=""
  for _ in $(seq "$runs"); do
    start=$(now)
    if [ $# -eq 1 ]; then
      /usr/bin/time -f "%U %S" -o "$work/read.txt" dd if="$1" of=/dev/null bs=1M status=none
    else
      /usr/bin/time -f "%U %S" -o "$work/read.txt" cat "$@" >/dev/null
    fi
    /usr/bin/time -f "%U %S" -o "$work/copy.txt" dd if="$output" of="$work/copy" bs=1M status=none
    this=$(($(now) - start))
    floor=$(smaller "$this" "$floor")
    floor_cpu=$(smaller "$(cat "$work/read.txt" "$work/copy.txt" | awk '{ total += $1 + $2 } END { printf "%.3f", total }')" "$floor_cpu")
    rm -f "$work/copy"
  done
}

# The CPU columns (user plus system, 10 ms steps) tell more than the wall on a busy machine.
header() {
  printf '%-7s %-8s %6s %7s %7s %6s %6s %7s %7s %7s %6s\n' tool records in_MB wall_s floor_s ratio cpu_s flr_cpu cpu_rat \
    RSS_MB out_MB
}

# name records output input...
row() {
  local name=$1 records=$2 output=$3
  shift 3
  printf '%-7s %-8s %6s %7s %7s %6s %6s %7s %7s %7s %6s\n' "$name" "$records" "$(size_mb "$@")" \
    "$(seconds "$elapsed")" "$(seconds "$floor")" "$(ratio "$elapsed" "$floor")" "$cpu" "$floor_cpu" \
    "$(ratio "$cpu" "$floor_cpu")" "$peak" "$(size_mb "$output")"
}

# The tools to measure: this build's, then the other one's.
tools=("this:$tool")
[ -n "$other" ] && tools+=("other:$other")

echo "load average before the run: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores; smallest of $runs runs"

echo "Conversion (lmk-journal convert), and the journal check: wall time against dd reading the journal and copying the report"
header
for records in 10000 100000 1000000; do
  journal=$work/0012$(printf %04d 1).lmk
  report=${journal%.lmk}.rep
  "$generator" "$records" "$journal"
  cat "$journal" >/dev/null  # every side reads from the page cache
  for entry in "${tools[@]}"; do
    name=${entry%%:*} program=${entry#*:}
    measure "$program" convert "$journal"
    [ "$name" = this ] && cp "$report" "$work/expected.rep"
    floor "$report" "$journal"
    row "$name" "$records" "$report" "$journal"
    cmp -s "$report" "$work/expected.rep" || { echo "the $name tool wrote other bytes" >&2; exit 1; }
  done
  if [ "$records" = 1000000 ]; then
    measure "$checker" "$journal"
    row check "$records" /dev/null "$journal"
  fi
  rm -f "$journal" "$report" "$work/expected.rep"
done

echo
echo "Summary over 30 shift reports (lmk-journal summary; records of the 30 journals together)"
header
for records in 10000 100000 1000000; do
  folder=$work/shifts
  summary=$folder/0012_lmk.rep
  mkdir -p "$folder"
  for shift in $(seq 1 30); do
    journal=$folder/0012$(printf %04d "$shift").lmk
    "$generator" $((records / 30)) "$journal" "$shift" 0012 "$(printf %04d "$shift")"
    "$tool" convert "$journal" >/dev/null
    rm -f "$journal"
  done
  cat "$folder"/*.rep >/dev/null
  for entry in "${tools[@]}"; do
    name=${entry%%:*} program=${entry#*:}
    measure "$program" summary --folder "$folder" --terminal 0012 --shift 0030 --state 0
    [ "$name" = this ] && cp "$summary" "$work/expected.rep"
    floor "$summary" "$folder"/0012[0-9][0-9][0-9][0-9].rep
    row "$name" "$records" "$summary" "$folder"/0012[0-9][0-9][0-9][0-9].rep
    cmp -s "$summary" "$work/expected.rep" || { echo "the $name tool wrote other bytes" >&2; exit 1; }
  done
  rm -rf "$folder" "$work/expected.rep"
done
