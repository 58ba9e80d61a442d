#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, packs the Debian
# package and runs every test; then builds the tree again under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test there, and once more with clang (warnings as
# errors). LMK_SKIP_EXTRA_BUILDS=1 skips the sanitizer and clang builds for a quick local
# run; CI (CI=true) always runs them.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
# Packing the built programs takes seconds; the package's own test then runs too.
./scripts/package.sh >/dev/null
ctest --test-dir build --output-on-failure -j"$jobs"

if [[ "${LMK_SKIP_EXTRA_BUILDS:-0}" == 1 && "${CI:-}" != true ]]; then
  echo "test.sh: sanitizer and clang builds skipped (LMK_SKIP_EXTRA_BUILDS=1)"
  exit 0
fi

# -O1 keeps the build quick and the reports readable; any finding stops the test at once.
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1 $sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build build-asan -j"$jobs"
suppressions="$PWD/scripts/sanitizers"
ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:check_initialization_order=1" \
LSAN_OPTIONS="suppressions=$suppressions/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

# Clang's warnings come from its front end: no optimiser and no debug information needed.
cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None >/dev/null
cmake --build build-clang -j"$jobs"
