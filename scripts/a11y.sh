#!/usr/bin/env bash
# Reads the demonstration window through AT-SPI, as a screen reader does, and
# checks its roles, names, states and actions (tests/a11y/read_tree.py); beside
# it a window whose captions hold anchors, read as links, and the example dialog
# of the Qt widget classes, whose check box holds one.
#   scripts/a11y.sh [--print-only]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh python3 python3-pyatspi at-spi2-core dbus-daemon xvfb x11-utils
scripts/build.sh --target htmlbtns-demo --target htmlbtns-anchor-window --target settings-dialog
exec tests/a11y/read_tree.py --demo build/demo/htmlbtns-demo --anchors build/tests/a11y/htmlbtns-anchor-window \
    --settings build/examples/settings-dialog/settings-dialog "$@"
