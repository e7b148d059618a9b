#!/usr/bin/env bash
# Builds the Python module (scripts/python.sh, which reuses build-shared/) and
# runs its pytest suite off-screen, the Python settings dialog among them.
# Debian's PyQt6 is Debian's Python's, so that Python runs the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/python.sh
# PyQt6's QML engine finds the QML module Htmlbtns where scripts/python.sh installed it.
scripts/setup-debian.sh python3-pyqt6.qtquick
prefix=${HTMLBTNS_PREFIX:-$PWD/build-python/prefix}
# Installed for /usr, the libraries are in lib/<multiarch>.
libdir=lib/$(gcc -print-multiarch)
QT_QPA_PLATFORM=offscreen PYTHONPATH="$PWD/build-python/site" QML2_IMPORT_PATH="$prefix/$libdir/qt6/qml" \
    /usr/bin/python3 -m pytest -q -p no:cacheprovider python/tests
