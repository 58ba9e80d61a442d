#!/usr/bin/env bash
# Builds the tree and runs every benchmark (bench/*/run.sh); each prints its own figures.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
for run in bench/*/run.sh; do
  [ -e "$run" ] || continue
  # Timings and CPU shares depend on what else the machine runs: its load goes with them.
  echo "== ${run%/run.sh} (load average $(cut -d' ' -f1-3 /proc/loadavg))"
  bash "$run" build
done
