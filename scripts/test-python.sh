#!/usr/bin/env bash
# Builds the Python module (scripts/python.sh, which reuses build-shared/) and
# runs its pytest suite off-screen, the Python settings dialog among them.
# Debian's PyQt6 is Debian's Python's, so that Python runs the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/python.sh
QT_QPA_PLATFORM=offscreen PYTHONPATH="$PWD/build-python/site" \
    /usr/bin/python3 -m pytest -q -p no:cacheprovider python/tests
