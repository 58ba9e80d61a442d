#!/usr/bin/env bash
# Builds the Debian package of the programs (build/package/lmk-service_VERSION_ARCH.deb) and
# prints its path. The build is the test command's, so after scripts/test.sh it only packs;
# the package's tests (ctest -R package) then check it.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
# A new build folder is made for Ninja, as the test command makes it.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLMK_BUILD_UI=ON -DLMK_HARDENING=ON >/dev/null
cmake --build build -j"$(nproc)"
(cd build && cpack -G DEB >cpack.log 2>&1) || { cat build/cpack.log >&2; exit 1; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' build/CPackConfig.cmake)
ls build/package/lmk-service_"$version"_*.deb
