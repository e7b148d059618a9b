#!/usr/bin/env bash
# Configures and builds into build/ (warnings as errors under CI). Builds take a
# lock so that two of them never run at once on this two-core machine.
set -euo pipefail
cd "$(dirname "$0")/.."
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
exec 9>/tmp/htmlbtns-build.lock
flock 9
# ccache, where it is installed, shares compiled objects between work trees.
launcher=()
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}" CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
      -DHTMLBTNS_WERROR="$werror" "${launcher[@]}" >/dev/null
cmake --build build "$@"
