#!/usr/bin/env bash
# The shared library's binary interface against the stored baseline of its
# minor release (abi/libhtmlbtns-MAJOR.MINOR.abi.xz, written by libabigail's
# abidw from the first release of that minor version): fails on an incompatible
# change (a symbol gone, a public type's layout or a function's signature
# changed); additions pass. Only the types of the installed headers count.
# Reuses the shared build in build-shared/ (scripts/test-package.sh makes it).
#   scripts/abi-check.sh            compare
#   scripts/abi-check.sh --baseline write the baseline (at a new minor release only)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh abigail-tools xz-utils

version=$(sed -n 's/^project(htmlbtns VERSION \([0-9]*\.[0-9]*\)\..*/\1/p' CMakeLists.txt)
library=build-shared/libhtmlbtns.so.$version
baseline=abi/libhtmlbtns-$version.abi.xz
[ -e "$library" ] || { echo "abi-check: no $library; run scripts/test-package.sh first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install build-shared --prefix "$work/prefix" >/dev/null
headers=$work/prefix/include

if [ "${1:-}" = --baseline ]; then
    abidw --headers-dir "$headers" --drop-private-types --no-corpus-path --out-file "$work/baseline.abi" "$library"
    xz -9 -c "$work/baseline.abi" >"$baseline"
    echo "abi-check: wrote $baseline"
    exit 0
fi

xz -dc "$baseline" >"$work/baseline.abi"
status=0
abidiff --headers-dir2 "$headers" --drop-private-types "$work/baseline.abi" "$library" >"$work/report" || status=$?
# abidiff's status is a set of bits: 1 an error, 2 a usage error, 4 a change,
# 8 a change that breaks programs built against the baseline.
if ((status & 11)); then
    cat "$work/report" >&2
    echo "abi-check: libhtmlbtns $version breaks the binary interface of its baseline" >&2
    exit 1
fi
((status & 4)) && cat "$work/report"
echo "abi-check: the binary interface of $version is kept"
