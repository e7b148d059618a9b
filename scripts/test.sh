#!/usr/bin/env bash
# Installs what is needed, builds into build/ and runs every test, the last one
# reading the demonstration window through AT-SPI as a screen reader does.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
scripts/build.sh
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j2
scripts/a11y.sh
