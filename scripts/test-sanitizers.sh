#!/usr/bin/env bash
# Builds the unit tests and the demonstration program with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/, runs the tests with CTest and
# sends the program a short run of random input. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh

source scripts/lib.sh
build() {
    cmake --preset asan >/dev/null
    cmake --build --preset asan
}
locked build

export ASAN_OPTIONS=detect_leaks=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j2 -E '^DesignerWriter\.'
# Qt Designer's own form writer: LeakSanitizer's tracer dies of a segmentation
# fault at these programs' exit while it scans their threads (no report, a
# failed status), so they run with every check but the leak check.
ASAN_OPTIONS=detect_leaks=0:strict_init_order=1 QT_QPA_PLATFORM=offscreen \
    ctest --test-dir build-asan --output-on-failure -R '^DesignerWriter\.'
# The program under random clicks and keys; a report ends it with a failing status.
# AddressSanitizer holds freed memory back (its quarantine) and so grows by
# design: leaks are its leak checker's to find at exit, not the memory check's.
DEMO=build-asan/demo/htmlbtns-demo MARGIN_KB=-1 scripts/random-input.sh 300 1
