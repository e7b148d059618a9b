#!/usr/bin/env bash
# Builds the libraries shared into build-shared/ (no tests, demo or examples),
# under the machine-wide build lock as scripts/build.sh does, and with
# PREFIX given installs them there. Configured for /usr, as Debian packages
# hold it (scripts/package-debian.sh): libraries in lib/<multiarch>. Used by
# scripts/test-package.sh, scripts/package-debian.sh and scripts/python.sh,
# which so share one build.
#   build-shared.sh [PREFIX]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
build() {
    cmake --preset shared -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
          -DHTMLBTNS_WERROR="$werror" "${cmake_launcher[@]}" >/dev/null
    cmake --build build-shared >/dev/null
}
locked build
if (($#)); then
    cmake --install build-shared --prefix "$1" >/dev/null
fi
