#!/usr/bin/env bash
# Builds the Python module htmlbtns (PyQt6 bindings made with SIP, python/)
# and installs it into build-python/site, or into DIR. It is built against
# the installed package at HTMLBTNS_PREFIX or, without it, against the tree's
# shared libraries (build-shared/, installed into build-python/prefix); the
# module finds those libraries by its runpath.
#   scripts/python.sh [--install DIR]
#   PYTHONPATH=build-python/site python3 -c 'import htmlbtns'
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
target=$root/build-python/site
if [ "${1:-}" = "--install" ]; then
    target=$(realpath -m "$2")
fi

scripts/setup-debian.sh sip-tools python3-pyqtbuild pyqt6-dev python3-pyqt6 python3-pytest

prefix=${HTMLBTNS_PREFIX:-}
if [ -z "$prefix" ]; then
    prefix=$root/build-python/prefix
    scripts/build-shared.sh "$prefix"
fi

source scripts/lib.sh
qmake=$(command -v qmake6 || echo /usr/lib/qt6/bin/qmake)
# sip-install starts from an empty build folder; ccache keeps the compiling cheap.
build_module() {
    cd python
    sip-install --quiet --qmake "$qmake" --htmlbtns-prefix "$prefix" \
        --build-dir "$root/build-python/sip" --target-dir "$target"
}
locked build_module
echo "python.sh: htmlbtns module in $target"
