#!/usr/bin/env bash
# Start to a visible window, and a table read's hold of the port; $1 is the build folder.
# Then: the number of starts, of reads (0: none), and other builds of lmk-service to start in
# turn with this one.
set -euo pipefail
build="${1:-build}"
"$build/bench/window/window_bench" "${@:2}"
