#!/usr/bin/env bash
# Usage: program_answers.sh VERSION PROGRAM...
# Each program must answer --help and --version with status 0, in UTF-8, on stdout, in a
# bare environment (no display, no library path) and without touching its working folder.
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

# Runs PROGRAM ARGUMENT in an empty folder; sets `out` and `status`.
ask() {
  local folder="$work/run"
  rm -rf "$folder" && mkdir "$folder"
  out=$(cd "$folder" && env -i PATH=/usr/bin:/bin HOME="$folder" "$1" "$2" 2>"$work/err")
  status=$?
  if [[ -n "$(ls -A "$folder")" ]]; then fail "$1 $2 left files in its working folder"; fi
  if [[ -s "$work/err" ]]; then fail "$1 $2 wrote to stderr: $(cat "$work/err")"; fi
}

for program in "$@"; do
  program=$(realpath "$program")
  name=$(basename "$program")
  before=$failures
  ask "$program" --help
  if ((status != 0)); then fail "$name --help: status $status"; fi
  if ! grep -q -- "$name" <<<"$out"; then fail "$name --help does not name the program"; fi
  if ! iconv -f UTF-8 -t UTF-8 <<<"$out" >/dev/null 2>&1; then fail "$name --help is not UTF-8"; fi
  ask "$program" --version
  if ((status != 0)); then fail "$name --version: status $status"; fi
  if [[ "$out" != "$name $version" ]]; then fail "$name --version said '$out', not '$name $version'"; fi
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
