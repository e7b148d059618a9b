#!/usr/bin/env bash
# Configures and builds into build/ (warnings as errors under CI). Builds take a
# lock so that two of them never run at once on this two-core machine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
build() {
    cmake --preset default -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
          -DHTMLBTNS_WERROR="$werror" "${cmake_launcher[@]}" >/dev/null
    cmake --build build "$@"
}
locked build "$@"
