#!/usr/bin/env bash
# Builds the benchmarks with optimisation (RelWithDebInfo, in build-bench) and runs them,
# printing their figures. Arguments go to client_bench (--only, --rounds, --discard-output,
# --keep, --verbose). TAVLO_BENCH_GUI=1 builds the desktop program's parts as well and also runs
# the message display benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${TAVLO_JOBS:-2}
gui=OFF
targets=(client_bench)
if [ "${TAVLO_BENCH_GUI:-0}" = 1 ]; then
  gui=ON
  targets+=(display_bench)
fi

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVLO_BENCH=ON \
  -DTAVLO_BUILD_GUI="$gui" >/dev/null
cmake --build build-bench -j"$jobs" --target "${targets[@]}"

echo "== machine: $(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== whole client over loopback (client_bench)"
build-bench/tests/bench/client_bench "$@"
if [ "$gui" = ON ]; then
  echo "== message display view (display_bench)"
  build-bench/tests/gui/display_bench
fi
