#!/usr/bin/env bash
# Sends the demonstration window COUNT random mouse and key events (default
# 3000) with SEED (default 1) under a virtual X server; fails when the window
# stops answering, closes, or its memory keeps growing (tests/demo/random_input.py).
#   scripts/random-input.sh [COUNT] [SEED]        the demo of build/ (built first)
#   DEMO=build-asan/demo/htmlbtns-demo scripts/random-input.sh 300
#                                                 a demo built elsewhere, as it is
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh python3 xvfb xdotool x11-utils imagemagick
count=${1:-3000}
seed=${2:-1}
if [ -z "${DEMO:-}" ]; then
    scripts/build.sh --target htmlbtns-demo
    DEMO=build/demo/htmlbtns-demo
fi
# About 25 events a second, and a sanitizer build at a third of that speed.
exec tests/demo/random_input.py --demo "$DEMO" --count "$count" --seed "$seed" --timeout $((60 + count / 4)) \
    ${MARGIN_KB:+--margin-kb "$MARGIN_KB"}
