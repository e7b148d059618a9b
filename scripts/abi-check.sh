#!/usr/bin/env bash
# The shared library's binary interface against the stored baseline of its
# minor release (abi/libhtmlbtns-MAJOR.MINOR.abi.xz, written by libabigail's
# abidw from the first release of that minor version): fails on an incompatible
# change (a symbol gone, a public type's layout or a function's signature
# changed); additions pass. Only the types of the installed headers count.
# First it proves that rule on small libraries of its own making (a member
# added to a public type must fail, a function added must pass), so an
# abidiff that reports differently cannot let a broken interface through.
# Reuses the shared build in build-shared/ (scripts/test-package.sh makes it).
#   scripts/abi-check.sh            compare
#   scripts/abi-check.sh --baseline write the baseline (at a new minor release only)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
scripts/setup-debian.sh abigail-tools xz-utils

version=$(sed -n 's/^project(htmlbtns VERSION \([0-9]*\.[0-9]*\)\..*/\1/p' CMakeLists.txt)
library=build-shared/libhtmlbtns.so.$version
baseline=abi/libhtmlbtns-$version.abi.xz
[ -e "$library" ] || { echo "abi-check: no $library; run scripts/test-package.sh first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# dump LIBRARY HEADERS OUT: the interface of LIBRARY that HEADERS declare.
dump() {
    abidw --headers-dir "$2" --drop-private-types --no-corpus-path --out-file "$3" "$1"
}

# breaks BASELINE LIBRARY HEADERS REPORT: succeeds when LIBRARY breaks programs
# built against BASELINE, abidiff's report in REPORT.
breaks() {
    local status=0
    abidiff --headers-dir2 "$3" --drop-private-types "$1" "$2" >"$4" || status=$?
    # abidiff's status is a set of bits: 1 an error, 2 a usage error, 4 a
    # change, 8 an incompatible change. It sets 8 only for a symbol removed or
    # the soname changed: a public type whose layout changed (a member added to
    # a base class, so that every class derived from it grew) sets 4 alone, as
    # an addition does. Its summary tells them apart: whatever is removed or
    # changed there breaks, additions alone do not.
    ((status & 11)) && return 0
    ((status & 4)) || return 1
    # A report without its summary is not read as harmless.
    grep -q '^Functions changes summary:' "$4" || return 0
    grep -Eq '^[A-Za-z ]+ changes summary:.*(^|[^0-9])[1-9][0-9]* (Removed|Changed)' "$4"
}

# The rule on small libraries: a base version, then each change with what
# the check must say of it.
selftest=$work/selftest
mkdir -p "$selftest/include"
base='struct Shape { int width; };
int area(const Shape* s) { return s->width; }'
cases=(
    "nothing changed|kept|$base"
    "a function added|kept|$base
int perimeter(const Shape* s) { return 4 * s->width; }"
    "a member added to a public type|broken|struct Shape { int width; int height; };
int area(const Shape* s) { return s->width * s->height; }"
    "a member's type changed|broken|struct Shape { long width; };
int area(const Shape* s) { return int(s->width); }"
    "a function removed|broken|struct Shape { int width; };
int perimeter(const Shape* s) { return 4 * s->width; }"
    "a parameter changed|broken|struct Shape { int width; };
int area(const Shape* s, int scale) { return s->width * scale; }"
)
build_case() { # SOURCE LIBRARY
    # The header declares what the source defines, so that its types are public.
    printf '%s\n' "$1" | sed -n 's/^\(struct .*\)$/\1/p' >"$selftest/include/shape.h"
    printf '%s\n' "$1" | sed -n 's/^\([a-z].*)\) {.*/\1;/p' >>"$selftest/include/shape.h"
    { echo '#include "shape.h"'; printf '%s\n' "$1" | grep -v '^struct '; } >"$selftest/shape.cpp"
    g++ -g -O0 -shared -fPIC -I"$selftest/include" "$selftest/shape.cpp" -o "$2"
}
# The small libraries are built under the machine-wide build lock, as every build is.
self_test() {
    build_case "$base" "$selftest/base.so"
    dump "$selftest/base.so" "$selftest/include" "$selftest/base.abi"
    for row in "${cases[@]}"; do
        name=${row%%|*}
        rest=${row#*|}
        expected=${rest%%|*}
        build_case "${rest#*|}" "$selftest/changed.so"
        verdict=kept
        breaks "$selftest/base.abi" "$selftest/changed.so" "$selftest/include" "$selftest/report" && verdict=broken
        if [ "$verdict" != "$expected" ]; then
            cat "$selftest/report" >&2
            echo "abi-check: $name: the check says the interface is $verdict, not $expected" >&2
            exit 1
        fi
    done
}
locked self_test

cmake --install build-shared --prefix "$work/prefix" >/dev/null
headers=$work/prefix/include

if [ "${1:-}" = --baseline ]; then
    dump "$library" "$headers" "$work/baseline.abi"
    mkdir -p "$(dirname "$baseline")"
    xz -9 -c "$work/baseline.abi" >"$baseline"
    echo "abi-check: wrote $baseline"
    exit 0
fi

xz -dc "$baseline" >"$work/baseline.abi"
if breaks "$work/baseline.abi" "$library" "$headers" "$work/report"; then
    cat "$work/report" >&2
    echo "abi-check: libhtmlbtns $version breaks the binary interface of its baseline" >&2
    exit 1
fi
[ -s "$work/report" ] && cat "$work/report"
echo "abi-check: the binary interface of $version is kept"
