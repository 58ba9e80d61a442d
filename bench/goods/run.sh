#!/usr/bin/env bash
# Goods load and unload figures; $1 is the build folder.
set -euo pipefail
build="${1:-build}"
"$build/bench/goods/goods_bench" "${@:2}"
