#!/usr/bin/env bash
# Usage: completion_test.sh PACKAGE_DIR VERSION
# Completes command lines of the unpacked package's programs as bash does on Tab, with the
# completion it installs, and compares the words offered. Skipped (77) without a package or
# without bash-completion.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/unpacked_package.sh" "$1" "$2"
bash_completion=/usr/share/bash-completion/bash_completion
if [[ ! -r "$bash_completion" ]]; then
  echo "bash-completion is not installed"
  exit 77
fi

source "$bash_completion"
for file in "$root"/usr/share/bash-completion/completions/*; do source "$file"; done
export PATH="$root/usr/bin:$PATH"
cd "$root" && mkdir work && cd work && mkdir shifts && touch a.cfg j.lmk || exit 1

# The words offered for the last word of a command line, sorted, on one line. As in an
# interactive shell, unset variables read as empty.
offered() {
  set +u
  read -ra COMP_WORDS <<<"$1"
  [[ "$1" == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$1
  COMP_POINT=${#1}
  COMPREPLY=()
  local command
  command=$(complete -p "${COMP_WORDS[0]}" 2>/dev/null | sed -n 's/.*-F \([^ ]*\) .*/\1/p')
  [[ -n "$command" ]] || { echo "no completion"; return; }
  "$command" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" \
    2>/dev/null
  printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' '
}

ports=$(seq 1 16 | sort | paste -sd ' ')
cases=(
  "lmk-config |compare restore save"
  "lmk-config re|restore"
  "lmk-config -|--help --version"
  "lmk-config save |a.cfg j.lmk shifts"
  "lmk-config save a.cfg |--baud --no-passwords --password --password-file --port"
  "lmk-config restore a.cfg --|--baud --password --password-file --port --yes"
  "lmk-config compare a.cfg --port |$ports"
  "lmk-config compare a.cfg --port 1|1 10 11 12 13 14 15 16"
  "lmk-config save a.cfg --port 2 --baud |115200 1200 19200 230400 2400 38400 4800 57600 9600"
  "lmk-config save a.cfg --password |"
  "lmk-config compare a.cfg --password-file |a.cfg j.lmk shifts"
  "lmk-journal |convert summary"
  "lmk-journal convert |a.cfg j.lmk shifts"
  "lmk-journal convert j.lmk |--output"
  "lmk-journal convert j.lmk --output |a.cfg j.lmk shifts"
  "lmk-journal summary --folder |shifts"
  "lmk-journal summary --folder shifts --s|--shift --state"
  "lmk |config find goods identify journal"
  "lmk goods |clear find load unload"
  "lmk goods load |a.cfg j.lmk shifts"
  "lmk goods load a.cfg --|--baud --device --json --password --password-file --port --quiet --range --trace --yes"
  "lmk journal |check clear convert find-receipt summary unload"
  "lmk config restore a.cfg --port 1 --baud |115200 1200 19200 230400 2400 38400 4800 57600 9600"
  "lmk find --|--device --json --password --password-file --ports --quiet --trace"
)
for case in "${cases[@]}"; do
  line=${case%|*}
  expected=${case#*|}
  got=$(offered "$line")
  [[ "$got" == "$expected" ]] || fail "'$line' offers '$got', not '$expected'"
done

echo "${#cases[@]} command lines, $failures failure(s)"
((failures == 0))
