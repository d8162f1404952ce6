#!/usr/bin/env bash
# Builds the game and starts it: in a window when a display is available, otherwise the bot
# plays the first level headless and says where its screenshots of the fight are. Extra
# arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build -DARMORY_BUILD_TESTS=OFF -DARMORY_BUILD_BENCH=OFF
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec build/armory "$@"
fi
echo "No display found: the bot plays the first level headless instead of the window."
exec build/armory --demo "$@"
