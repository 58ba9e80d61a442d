#!/usr/bin/env bash
# Builds the tree and runs every benchmark (bench/*/run.sh); each prints its own figures.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
for run in bench/*/run.sh; do
  [ -e "$run" ] || continue
  echo "== ${run%/run.sh}"
  bash "$run" build
done
