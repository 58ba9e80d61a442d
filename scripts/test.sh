#!/usr/bin/env bash
# Installs what is missing, builds everything with GCC and warnings as errors, packs the Debian
# package and runs every test; then builds the tree again with clang (warnings as errors)
# under AddressSanitizer and UndefinedBehaviorSanitizer, runs every test there and fuzzes each
# libFuzzer target for a few seconds. LMK_SKIP_EXTRA_BUILDS=1 skips the clang build for a quick
# local run; CI (CI=true) always makes it.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="$(nproc)"
# Most tests wait on pseudo-terminals or processes: twice as many as cores keep them busy.
test_jobs=$((2 * jobs))
export QT_QPA_PLATFORM=offscreen
# A new build folder is made for Ninja; one made earlier keeps its generator.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"

# Prints how long the step since the last call took: wall time and the CPU time of the
# processes it ran.
last_wall=$SECONDS
last_cpu=0
times_file=$(mktemp)
clang_build=""
cleanup() {
  rm -f "$times_file"
  # On a failure of GCC's tests the clang build stops with every compiler it started.
  if [[ -n "$clang_build" ]]; then
    kill -- -"$clang_build" 2>/dev/null || true
    wait "$clang_build" 2>/dev/null || true
  fi
}
trap cleanup EXIT
took() {
  local cpu
  times >"$times_file"  # in this shell: a subshell would not know its children
  cpu=$(awk 'NR == 2 { gsub(/[ms]/, " "); printf "%d", $1 * 60 + $2 + $3 * 60 + $4 }' "$times_file")
  echo "test.sh: $1: $((SECONDS - last_wall)) s, CPU $((cpu - last_cpu)) s"
  last_wall=$SECONDS
  last_cpu=$cpu
}

./scripts/install-deps.sh
took "dependencies"
# Line tables are all the debug information a failing test needs (the package is stripped
# anyway); full tables and their variable tracking cost GCC a fifth of its time.
# A unity build compiles a target's files in batches, parsing the shared headers and making
# the shared templates once a batch; the tests run as shards of their programs, a process
# each (see tests/CMakeLists.txt).
quick="-DCMAKE_UNITY_BUILD=ON -DLMK_TEST_SHARDS=ON"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  $quick >/dev/null
cmake --build build -j"$jobs"
took "GCC build"
# Packing the built programs takes seconds; the package's own test then runs too.
./scripts/package.sh >/dev/null
took "package"

if [[ "${LMK_SKIP_EXTRA_BUILDS:-0}" == 1 && "${CI:-}" != true ]]; then
  ctest --test-dir build --output-on-failure -j"$test_jobs"
  echo "test.sh: the clang sanitizer build skipped (LMK_SKIP_EXTRA_BUILDS=1)"
  exit 0
fi

# One clang build serves as the second compiler, the sanitizer run and the fuzz targets: the
# code under test at -O1 keeps the suite quick, line tables keep the reports readable, and any
# finding stops the run at once. The coverage hooks only matter to the fuzz targets. It needs
# no benchmarks and no package files. LLVM's linker links its instrumented programs in a
# third of the time.
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all"
cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None -DLMK_BUILD_EXTRAS=OFF \
  -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only -fno-omit-frame-pointer $sanitize -fsanitize=fuzzer-no-link" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize -fuse-ld=lld" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize -fuse-ld=lld" \
  $quick >/dev/null

# GCC's tests mostly wait on pseudo-terminals: they run while clang compiles. The compiler
# yields to them (nice), so their waits still wake on time.
log=build-clang/build.log
setsid nice -n 15 cmake --build build-clang -j"$jobs" >"$log" 2>&1 &
clang_build=$!
ctest --test-dir build --output-on-failure -j"$test_jobs"
took "GCC tests, the clang build compiling beside"
echo "test.sh: waiting for the clang build"
if ! wait "$clang_build"; then
  cat "$log"
  echo "test.sh: the clang build failed" >&2
  clang_build=""
  exit 1
fi
clang_build=""
took "the rest of the clang build (CPU: all of it)"

suppressions="$PWD/scripts/sanitizers"
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$suppressions/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-clang --output-on-failure -j"$test_jobs"
took "clang tests"
# Alone: beside the tests the fuzzers would make half the executions in their time.
LMK_FUZZ_BUILD="$PWD/build-clang" LMK_FUZZ_JOBS="$jobs" ./scripts/fuzz.sh 10
took "fuzzing"
