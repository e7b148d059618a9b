#!/usr/bin/env bash
# The API reference (Doxygen) of the widget classes, the version header and
# the markup page (docs/markup.md) into BUILD/docs/html (BUILD is build/
# unless given); any warning (an undocumented public member, a broken
# reference) fails. The version header comes from a configured BUILD: on a
# fresh clone BUILD is configured first, under the build lock, as
# scripts/build.sh configures it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh doxygen
build=${1:-build}
export HTMLBTNS_VERSION_HEADER=$build/include/htmlbtns/version.h
if [ ! -e "$HTMLBTNS_VERSION_HEADER" ]; then
    echo "docs: configuring $build for the version header"
    source scripts/lib.sh
    locked cmake -S . -B "$build" -G Ninja \
        -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${cmake_launcher[@]}" >/dev/null
fi
export HTMLBTNS_DOCS_OUTPUT=$build/docs
HTMLBTNS_VERSION=$(sed -n 's/^#define HTMLBTNS_VERSION_STRING "\(.*\)"/\1/p' "$HTMLBTNS_VERSION_HEADER")
export HTMLBTNS_VERSION
mkdir -p "$HTMLBTNS_DOCS_OUTPUT"
doxygen docs/api/Doxyfile
echo "docs: $HTMLBTNS_DOCS_OUTPUT/html/index.html"
