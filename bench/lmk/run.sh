#!/usr/bin/env bash
# lmk's search and many terminals against one; $1 is the build folder, $2 the goods records.
set -euo pipefail
build="${1:-build}"
"$build/bench/lmk/lmk_bench" "${@:2}"
