#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRANNOCK_TESTS=OFF
cmake --build build
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the game on a virtual screen (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x800x24" ./build/brannock
fi
exec ./build/brannock
