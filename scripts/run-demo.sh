#!/usr/bin/env bash
# Builds the program and the terminal simulator, then opens the main window in the working
# folder demo/ with the simulator answering on Com 1 (password 1234). The simulator stops
# when the window closes.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

if [[ -f scripts/install-deps.sh ]]; then
  bash scripts/install-deps.sh
fi
# The same build as the test command, so switching between the two rebuilds nothing.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target lmk_service lmk_simulator_app

demo="$root/demo"
mkdir -p "$demo/bd_tovar" "$demo/el_gurnal" "$demo/err_file"

sim_out="$(mktemp)"
sim_pid=""
stop_simulator() {
  if [[ -n "$sim_pid" ]] && kill -0 "$sim_pid" 2>/dev/null; then
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
  fi
  rm -f "$sim_out"
}
trap stop_simulator EXIT
trap 'exit 130' INT TERM

"$root/build/simulator/lmk-simulator" --folder "$demo" --port 1 --password 1234 --dump-size 16384 >"$sim_out" 2>&1 &
sim_pid=$!

# Wait for the simulator's "ready" line, at most 10 s.
ready=""
for _ in $(seq 1 200); do
  if grep -q '^ready ' "$sim_out"; then
    ready="$(grep -m1 '^ready ' "$sim_out")"
    break
  fi
  if ! kill -0 "$sim_pid" 2>/dev/null; then
    break
  fi
  sleep 0.05
done
if [[ -z "$ready" ]]; then
  echo "run-demo: the simulator did not get ready:" >&2
  cat "$sim_out" >&2
  exit 1
fi
echo "Simulator on Com 1 (${ready#ready }). Type the password 1234 and press \"Установить связь\"."

launcher=()
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  if ! command -v xvfb-run >/dev/null; then
    echo "run-demo: no display, and xvfb-run is missing (package xvfb)" >&2
    exit 1
  fi
  echo "No display: the window runs on a virtual screen (Xvfb)."
  launcher=(xvfb-run -a)
fi

cd "$demo"
"${launcher[@]}" "$root/build/ui/lmk-service"
