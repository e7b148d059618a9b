#!/usr/bin/env bash
# The API reference (Doxygen) of the widget classes and the version header into
# build/docs/html; any warning (an undocumented public member, a broken
# reference) fails. Needs the version header that a configured build/ holds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh doxygen
build=${1:-build}
[ -e "$build/include/htmlbtns/version.h" ] || { echo "docs: configure $build first (scripts/build.sh)" >&2; exit 1; }
export HTMLBTNS_DOCS_OUTPUT=$build/docs
export HTMLBTNS_VERSION_HEADER=$build/include/htmlbtns/version.h
HTMLBTNS_VERSION=$(sed -n 's/^#define HTMLBTNS_VERSION_STRING "\(.*\)"/\1/p' "$HTMLBTNS_VERSION_HEADER")
export HTMLBTNS_VERSION
mkdir -p "$HTMLBTNS_DOCS_OUTPUT"
doxygen docs/api/Doxyfile
echo "docs: $HTMLBTNS_DOCS_OUTPUT/html/index.html"
