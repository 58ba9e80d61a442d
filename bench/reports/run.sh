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
# User plus system seconds from a /usr/bin/time -v record.
cpu_s() { awk '/User time|System time/ { total += $NF } END { printf "%.3f", total }' "$1"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
size_mb() { du -cm "$@" | awk 'END { print $1 }'; }

# Runs a command under /usr/bin/time -v; sets elapsed (ns), cpu (s) and peak (MB).
measure() {
  local start
  start=$(now)
  /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null
  elapsed=$(($(now) - start))
  cpu=$(cpu_s "$work/time.txt")
  peak=$(peak_mb "$work/time.txt")
}

# Reads the inputs, copies the output; sets floor (ns) and floor_cpu (s).
floor() {
  local output=$1 start
  shift
  start=$(now)
  /usr/bin/time -v -o "$work/cat.txt" cat "$@" >/dev/null
  /usr/bin/time -v -o "$work/cp.txt" cp "$output" "$work/copy"
  floor=$(($(now) - start))
  floor_cpu=$(awk -v a="$(cpu_s "$work/cat.txt")" -v b="$(cpu_s "$work/cp.txt")" 'BEGIN { printf "%.3f", a + b }')
  rm -f "$work/copy"
}

header() {
  printf '%-8s %6s %8s %8s %8s %8s %7s %7s %7s %6s\n' records in_MB wall_s floor_s ratio cpu_s flr_cpu cpu_rat RSS_MB out_MB
}

# records input... output
row() {
  local records=$1 output=${*: -1}
  local inputs=("${@:2:$#-2}")
  printf '%-8s %6s %8s %8s %8s %8s %7s %7s %7s %6s\n' "$records" "$(size_mb "${inputs[@]}")" \
    "$(seconds $elapsed)" "$(seconds $floor)" "$(ratio $elapsed $floor)" "$cpu" "$floor_cpu" \
    "$(ratio "$cpu" "$floor_cpu")" "$peak" "$(size_mb "$output")"
}

echo "load average before the run: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"

echo "Conversion (lmk-journal convert)"
header
for records in 10000 100000 1000000; do
  journal=$work/0012$(printf %04d 1).lmk
  "$generator" "$records" "$journal"
  cat "$journal" >/dev/null  # both sides read from the page cache
  measure "$tool" convert "$journal"
  floor "${journal%.lmk}.rep" "$journal"
  row "$records" "$journal" "${journal%.lmk}.rep"
  rm -f "$journal" "${journal%.lmk}.rep"
done

echo
echo "Summary over 30 shift reports (lmk-journal summary; records of the 30 journals together)"
header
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
  row "$records" "$folder"/0012[0-9][0-9][0-9][0-9].rep "$folder/0012_lmk.rep"
  rm -rf "$folder"
done
