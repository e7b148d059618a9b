#!/usr/bin/env bash
# Builds the benchmarks in release mode into build-release/ and prints one
# table: each figure as ours / Qt rich text and ours / floor, and the growth
# steps, with the machine and the date. Extra arguments go to Google Benchmark
# (for example --benchmark_filter=paint or --benchmark_min_time=1).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh libbenchmark-dev
(
    flock 9
    cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release \
          -DHTMLBTNS_BUILD_TESTS=OFF -DHTMLBTNS_BUILD_BENCH=ON >/dev/null
    cmake --build build-release --target htmlbtns_bench >/dev/null
) 9>/tmp/htmlbtns-build.lock

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1)
echo "Machine: $(nproc) cores, ${cpu:-unknown CPU}; $(date -u '+%Y-%m-%d %H:%M UTC')"
echo
QT_QPA_PLATFORM=offscreen build-release/bench/htmlbtns_bench --benchmark_min_time=0.3 "$@"
