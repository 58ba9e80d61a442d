#!/usr/bin/env bash
# Usage: package_lint_test.sh PACKAGE_DIR VERSION
# The Debian package of VERSION as Debian's own checkers see it: lintian with every tag down
# to the pedantic and informational ones, appstreamcli on the AppStream metadata,
# desktop-file-validate on the desktop entry, man on each manual page. Any error, warning or
# remark fails. A checker that is not installed is skipped (scripts/install-deps.sh installs
# them); with none, the test is skipped (77).
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/unpacked_package.sh" "$1" "$2"

ran=0
# Usage: check WHAT COMMAND...: COMMAND must succeed and say nothing but `quiet` lines.
quiet='^$'
check() {
  local what=$1 out status
  shift
  out=$("$@" 2>&1)
  status=$?
  out=$(grep -Ev "$quiet" <<<"$out")
  if ((status != 0)) || [[ -n "$out" ]]; then
    fail "$what (status $status):"
    echo "$out"
  fi
}
have() {
  if command -v "$1" >/dev/null; then
    ran=$((ran + 1))
  else
    echo "skipped: $1 is not installed"
    return 1
  fi
}

if have lintian; then
  quiet='^running with root privileges is not recommended!$'
  check "lintian" lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb"
fi
if have appstreamcli; then
  quiet='^✔ Validation was successful\.$'
  for file in "$root"/usr/share/metainfo/*.metainfo.xml; do
    check "appstreamcli validate $(basename "$file")" \
      appstreamcli validate --pedantic --no-net --explain "$file"
  done
  # With the desktop entry and the icons it names.
  check "appstreamcli validate-tree" appstreamcli validate-tree --pedantic --no-net --explain "$root"
fi
if have desktop-file-validate; then
  quiet='^$'
  for file in "$root"/usr/share/applications/*.desktop; do
    check "desktop-file-validate $(basename "$file")" desktop-file-validate "$file"
  done
fi
if have man; then
  quiet='^$'
  for page in "$root"/usr/share/man/man*/*; do
    # As lintian reads a page: groff's warnings on, UTF-8 out, the output itself unwanted.
    check "man -l $(basename "$page")" \
      bash -c 'LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" >/dev/null' \
      - "$page"
  done
fi

((ran > 0)) || exit 77
echo "package $(basename "$deb"): $failures failure(s)"
((failures == 0))
