#!/usr/bin/env bash
# Installs what is needed, checks the C++ files' format (scripts/check-format.sh),
# builds into build/ and runs every test (the settings
# dialog example among them), then the installed package as another project
# uses it (scripts/test-package.sh), its binary interface against the stored
# baseline (scripts/abi-check.sh), the API reference (scripts/docs.sh), the
# Debian packages installed, used and removed (scripts/package-debian.sh), the
# Python module on the same shared library (scripts/test-python.sh), the
# demonstration window read through AT-SPI as a screen reader does, and last
# the input an attacker writes (scripts/hostile.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh python3 xvfb xdotool x11-utils imagemagick abigail-tools xz-utils doxygen lintian dpkg-dev file \
    sip-tools python3-pyqtbuild pyqt6-dev python3-pyqt6 python3-pytest
scripts/check-format.sh
scripts/build.sh
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j2
scripts/test-package.sh
scripts/abi-check.sh
scripts/docs.sh
scripts/package-debian.sh --install
scripts/test-python.sh
scripts/a11y.sh
scripts/hostile.sh
