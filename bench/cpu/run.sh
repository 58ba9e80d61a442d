#!/usr/bin/env bash
# CPU share of the program during transfers; $1 is the build folder, $2 scales the records.
set -euo pipefail
build="${1:-build}"
"$build/bench/cpu/cpu_bench" "${@:2}"
