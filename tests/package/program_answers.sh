#!/usr/bin/env bash
# Usage: program_answers.sh VERSION PROGRAM...
# Each program must answer --help and --version with status 0, in UTF-8, on stdout, in a
# bare environment (no display, no library path) and without touching its working folder;
# a command-line program refuses an unknown option with status 64 and says why on stderr.
set -uo pipefail

version=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passed=0
failed=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Runs PROGRAM ARGUMENT in an empty folder; sets `out`, `err` and `status`.
ask() {
  local folder="$work/run"
  rm -rf "$folder" && mkdir "$folder"
  out=$(cd "$folder" && env -i PATH=/usr/bin:/bin HOME="$folder" "$1" "$2" 2>"$work/err")
  status=$?
  err=$(cat "$work/err")
  if [[ -n "$(ls -A "$folder")" ]]; then fail "$1 $2 left files in its working folder"; fi
}

for program in "$@"; do
  program=$(realpath "$program")
  name=$(basename "$program")
  before=$failures
  ask "$program" --help
  if ((status != 0)); then fail "$name --help: status $status"; fi
  if [[ -n "$err" ]]; then fail "$name --help wrote to stderr: $err"; fi
  if ! grep -q -- "$name" <<<"$out"; then fail "$name --help does not name the program"; fi
  if ! iconv -f UTF-8 -t UTF-8 <<<"$out" >/dev/null 2>&1; then fail "$name --help is not UTF-8"; fi
  ask "$program" --version
  if ((status != 0)); then fail "$name --version: status $status"; fi
  if [[ "$out" != "$name $version" ]]; then fail "$name --version said '$out', not '$name $version'"; fi
  if [[ -n "$err" ]]; then fail "$name --version wrote to stderr: $err"; fi
  # The window hands the options it does not know to Qt.
  if [[ "$name" != lmk-service ]]; then
    ask "$program" --no-such-option
    if ((status != 64)); then fail "$name --no-such-option: status $status, not 64"; fi
    if [[ -n "$out" ]]; then fail "$name --no-such-option wrote to stdout: $out"; fi
    if [[ "$err" != *--no-such-option* ]]; then fail "$name --no-such-option said: $err"; fi
  fi
  if ((failures == before)); then
    echo "ok: $name"
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
  fi
done

if (($# == 0)); then fail "no program given"; fi
echo "$passed passed, $failed failed"
((failures == 0))
