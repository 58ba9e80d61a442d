#!/usr/bin/env bash
# Usage: unpacked_package_test.sh PACKAGE_DIR VERSION PROGRAM_NAME...
# Unpacks the Debian package of VERSION (built by scripts/package.sh) into an empty folder
# and runs every program in it with --help and --version from there. Exits 77 (skipped)
# when no package of that version was built.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
package_dir=$1
version=$2
shift 2

shopt -s nullglob
debs=("$package_dir"/lmk-service_"$version"_*.deb)
if ((${#debs[@]} == 0)); then
  echo "no package lmk-service $version in $package_dir: scripts/package.sh builds it"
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

for name in "$@"; do
  [[ -x "$root/usr/bin/$name" ]] || fail "usr/bin/$name is not in the package"
done
for file in usr/share/applications/lmk-service.desktop \
            usr/share/icons/hicolor/scalable/apps/lmk-service.svg \
            usr/share/icons/hicolor/64x64/apps/lmk-service.png \
            usr/share/doc/lmk-service/README.md; do
  [[ -s "$root/$file" ]] || fail "$file is not in the package"
done

desktop="$root/usr/share/applications/lmk-service.desktop"
grep -q '^Exec=.*exec lmk-service"$' "$desktop" || fail "the desktop entry does not start lmk-service"
grep -q '^Icon=lmk-service$' "$desktop" || fail "the desktop entry does not show the packaged icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
fi

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 qt6-qpa-plugins qt6-translations-l10n; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

programs=("$root"/usr/bin/*)
for program in "${programs[@]}"; do
  if ldd "$program" | grep -q "not found"; then fail "$(basename "$program") misses a library"; fi
done

bash "$here/program_answers.sh" "$version" "${programs[@]}" || failures=$((failures + 1))
echo "package $(basename "$deb"): $failures failure(s)"
((failures == 0))
