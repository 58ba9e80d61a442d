#!/usr/bin/env bash
# Installs what is missing, builds everything with GCC and warnings as errors, packs the Debian
# package and runs every test; then builds the tree again with clang (warnings as errors)
# under AddressSanitizer and UndefinedBehaviorSanitizer, runs every test there and fuzzes each
# libFuzzer target for a few seconds. LMK_SKIP_EXTRA_BUILDS=1 skips the clang build for a quick
# local run; CI (CI=true) always makes it.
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
  echo "test.sh: the clang sanitizer build skipped (LMK_SKIP_EXTRA_BUILDS=1)"
  exit 0
fi

# One clang build serves as the second compiler, the sanitizer run and the fuzz targets: the
# code under test at -O1 keeps the suite quick, line tables keep the reports readable, and any
# finding stops the run at once. The coverage hooks only matter to the fuzz targets.
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all"
cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only -fno-omit-frame-pointer $sanitize -fsanitize=fuzzer-no-link" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build build-clang -j"$jobs"
suppressions="$PWD/scripts/sanitizers"
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$suppressions/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-clang --output-on-failure -j"$jobs"
LMK_FUZZ_BUILD="$PWD/build-clang" LMK_FUZZ_JOBS="$jobs" ./scripts/fuzz.sh 10
