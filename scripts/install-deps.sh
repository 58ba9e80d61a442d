#!/usr/bin/env bash
# Brings the Debian packages the build, the tests, the demo and the package need; quick when
# all are there.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  clang ccache
  libgtest-dev libgmock-dev
  qt6-base-dev libgl-dev
  qt6-translations-l10n qt6-qpa-plugins
  dpkg-dev file
  # The package's manual pages and icons; Debian's checkers its tests run.
  help2man librsvg2-bin
  lintian appstream desktop-file-utils bash-completion man-db
  xvfb xauth
  fonts-liberation fonts-dejavu-core
  time
  clang libclang-rt-14-dev lld
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
