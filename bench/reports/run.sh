#!/usr/bin/env bash
# The conversion and the summary against the I/O floor of the same run, with peak memory:
#   bench/reports/run.sh BUILD_FOLDER
# Floor of a conversion: reading the journal (cat to /dev/null) plus copying the report it
# produced (cp). Floor of a summary: reading the 30 shift reports plus copying the summary.
set -euo pipefail

build=$(cd "${1:?usage: run.sh BUILD_FOLDER}" && pwd)
tool=$build/tools/lmk-journal
generator=$build/bench/reports/lmk-bench-journal
for program in "$tool" "$generator" /usr/bin/time; do
  [ -x "$program" ] || { echo "missing $program (build the tree, install 'time')" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now() { date +%s%N; }
seconds() { awk -v ns="$1" 'BEGIN { printf "%.3f", ns / 1e9 }'; }
peak_mb() { awk '/Maximum resident set size/ { printf "%.1f", $NF / 1024 }' "$1"; }
size_mb() { du -cm "$@" | awk 'END { print $1 }'; }

# Runs a command under /usr/bin/time -v; sets elapsed (ns) and peak (MB).
measure() {
  local start
  start=$(now)
  /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null
  elapsed=$(($(now) - start))
  peak=$(peak_mb "$work/time.txt")
}

# Reads the inputs, copies the output; sets floor (ns).
floor() {
  local output=$1 start
  shift
  start=$(now)
  cat "$@" >/dev/null
  cp "$output" "$work/copy"
  floor=$(($(now) - start))
  rm -f "$work/copy"
}

report() {
  printf '%-9s %9s %8s %10s %9s %7s %10s\n' "$@"
}

echo "Conversion (lmk-journal convert)"
report records journal_MB time_s floor_s ratio RSS_MB report_MB
for records in 10000 100000 1000000; do
  journal=$work/0012$(printf %04d 1).lmk
  "$generator" "$records" "$journal"
  cat "$journal" >/dev/null  # both sides read from the page cache
  measure "$tool" convert "$journal"
  floor "${journal%.lmk}.rep" "$journal"
  report "$records" "$(size_mb "$journal")" "$(seconds $elapsed)" "$(seconds $floor)" \
    "$(awk -v a=$elapsed -v b=$floor 'BEGIN { printf "%.2f", a / b }')" "$peak" "$(size_mb "${journal%.lmk}.rep")"
  rm -f "$journal" "${journal%.lmk}.rep"
done

echo
echo "Summary over 30 shift reports (lmk-journal summary)"
report records reports_MB time_s floor_s ratio RSS_MB summary_MB
for records in 10000 100000 1000000; do
  folder=$work/shifts
  mkdir -p "$folder"
  for shift in $(seq 1 30); do
    journal=$folder/0012$(printf %04d "$shift").lmk
    "$generator" $((records / 30)) "$journal" "$shift" 0012 "$(printf %04d "$shift")"
    "$tool" convert "$journal" >/dev/null
    rm -f "$journal"
  done
  cat "$folder"/*.rep >/dev/null
  measure "$tool" summary --folder "$folder" --terminal 0012 --shift 0030 --state 0
  floor "$folder/0012_lmk.rep" "$folder"/0012[0-9][0-9][0-9][0-9].rep
  report "$records" "$(size_mb "$folder"/0012[0-9][0-9][0-9][0-9].rep)" "$(seconds $elapsed)" "$(seconds $floor)" \
    "$(awk -v a=$elapsed -v b=$floor 'BEGIN { printf "%.2f", a / b }')" "$peak" "$(size_mb "$folder/0012_lmk.rep")"
  rm -rf "$folder"
done
