#!/usr/bin/env bash
# Usage: unpacked_package_test.sh PACKAGE_DIR VERSION PROGRAM_NAME...
# Unpacks the Debian package of VERSION (built by scripts/package.sh) into an empty folder,
# looks for the files a user and the desktop need (a manual page per program), and runs
# every program in it with --help and --version from there. Exits 77 (skipped) when no
# package of that version was built.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/unpacked_package.sh" "$1" "$2"
version=$2
shift 2

for name in "$@"; do
  [[ -x "$root/usr/bin/$name" ]] || fail "usr/bin/$name is not in the package"
done
doc=usr/share/doc/lmk-service
files=(usr/share/applications/lmk-service.desktop
       usr/share/metainfo/org.lmk_service.lmk_service.metainfo.xml
       usr/share/icons/hicolor/scalable/apps/lmk-service.svg
       "$doc"/README.md "$doc"/docs/guide.md "$doc"/docs/copy-group.png "$doc"/copyright "$doc"/changelog.gz
       usr/share/bash-completion/completions/{lmk,lmk-journal,lmk-config})
for size in 16 22 24 32 48 64 128 256; do
  files+=(usr/share/icons/hicolor/${size}x$size/apps/lmk-service.png)
done
for name in "$@"; do files+=(usr/share/man/man1/"$name".1.gz); done
for file in "${files[@]}"; do
  [[ -s "$root/$file" ]] || fail "$file is not in the package"
done
latest=$(zcat "$root/$doc/changelog.gz" 2>/dev/null | head -n 1)
[[ "$latest" == "lmk-service ($version) "* ]] || fail "the changelog's latest entry is not $version: $latest"

desktop="$root/usr/share/applications/lmk-service.desktop"
grep -q '^Exec=.*exec lmk-service"$' "$desktop" || fail "the desktop entry does not start lmk-service"
grep -q '^Icon=lmk-service$' "$desktop" || fail "the desktop entry does not show the packaged icon"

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
