#!/usr/bin/env bash
# Builds the game and starts it: in a window when a display is available, otherwise a short
# headless demo. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build -DARMORY_BUILD_TESTS=OFF -DARMORY_BUILD_BENCH=OFF
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec build/armory "$@"
fi
echo "No display found: running a short headless demo instead of the window."
exec build/armory --headless --seconds 10 --log - "$@"
