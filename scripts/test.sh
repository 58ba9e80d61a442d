#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, packs the Debian
# package, runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
# Packing the built programs takes seconds; the package's own test then runs too.
./scripts/package.sh >/dev/null
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"
