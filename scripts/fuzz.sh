#!/usr/bin/env bash
# Builds the fuzz targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# into build-fuzz/ and runs every target (or the ones named) for SECONDS each.
# Usage: scripts/fuzz.sh SECONDS [TARGET...]; FUZZ_FLAGS adds libFuzzer options
# (for example FUZZ_FLAGS=-len_control=0 to try long inputs from the start).
# New inputs go to build-fuzz/corpus/TARGET/ (the seeds in fuzz/corpus/ stay as
# they are); a crash, leak, sanitizer report or input slower than one second is
# saved under build-fuzz/artifacts/TARGET/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
scripts/setup-debian.sh clang-14 libclang-rt-14-dev llvm-14

source scripts/lib.sh
build() {
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz
}
locked build

export QT_QPA_PLATFORM=offscreen
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
failed=()
while read -r name program dictionary seeds; do
    if (($#)) && [[ " $* " != *" $name "* ]]; then
        continue
    fi
    corpus=build-fuzz/corpus/$name
    artifacts=build-fuzz/artifacts/$name/
    mkdir -p "$corpus" "$artifacts"
    echo "== $name: ${seconds}s"
    # shellcheck disable=SC2086 # FUZZ_FLAGS holds several options
    if ! "$program" -max_len=65536 -timeout=1 -max_total_time="$seconds" -print_final_stats=1 ${FUZZ_FLAGS:-} \
            -dict="$dictionary" -artifact_prefix="$artifacts" "$corpus" "$seeds" \
            >"build-fuzz/$name.log" 2>&1; then
        failed+=("$name")
        tail -n 60 "build-fuzz/$name.log"
    else
        grep -E '^stat::(number_of_executed_units|peak_rss_mb)|^Done' "build-fuzz/$name.log" || true
    fi
done <build-fuzz/fuzz-targets.txt

if ((${#failed[@]})); then
    echo "Findings in: ${failed[*]} (inputs under build-fuzz/artifacts/)"
    exit 1
fi
echo "No findings."
