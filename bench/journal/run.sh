#!/usr/bin/env bash
# Usage: bench/journal/run.sh BUILD_DIR
set -euo pipefail
"${1:?build folder}/bench/journal/journal_bench"
