#!/usr/bin/env bash
# Builds the benchmarks in release mode into build-release/ and prints one
# table: each figure as ours / Qt rich text and ours / floor, and the growth
# steps, with the machine and the date. Extra arguments go to Google Benchmark
# (for example --benchmark_filter=paint or --benchmark_min_time=1).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh libbenchmark-dev
source scripts/lib.sh
build() {
    cmake --preset release >/dev/null
    cmake --build --preset release >/dev/null
}
locked build

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1)
echo "Machine: $(nproc) cores, ${cpu:-unknown CPU}; $(date -u '+%Y-%m-%d %H:%M UTC')"
echo
QT_QPA_PLATFORM=offscreen build-release/bench/htmlbtns_bench --benchmark_min_time=0.3 "$@"
