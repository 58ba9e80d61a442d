# Sourced by the package tests with PACKAGE_DIR VERSION as $1 $2: finds the Debian package of
# VERSION that scripts/package.sh built, sets `deb`, unpacks it into `root` (removed on
# exit), and counts failures with `fail`. Exits 77 (skipped) when there is no such package.

shopt -s nullglob
debs=("$1"/lmk-service_"$2"_*.deb)
if ((${#debs[@]} == 0)); then
  echo "no package lmk-service $2 in $1: scripts/package.sh builds it"
  exit 77
fi
deb=${debs[0]}

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root" || { echo "FAIL: dpkg -x $deb"; exit 1; }

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
