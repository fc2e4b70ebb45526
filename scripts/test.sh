#!/usr/bin/env bash
# Builds everything and runs every test: the normal build (unit, integration, GUI and corpus
# replay tests), then the unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer,
# then each fuzz target for a short while when clang is present.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=${TAVLO_JOBS:-2}

scripts/bootstrap.sh

echo "== build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
echo "== tests"
(cd build && ctest --output-on-failure -j"$jobs" --timeout 300)

echo "== sanitizer build (unit tests)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVLO_SANITIZE=ON \
  -DTAVLO_BUILD_GUI=OFF -DTAVLO_BUILD_TOOLS=OFF -DTAVLO_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j"$jobs" -L unit --timeout 300)

if command -v clang++ >/dev/null; then
  echo "== fuzz targets (short runs)"
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVLO_FUZZ=ON \
    -DTAVLO_BUILD_GUI=OFF -DTAVLO_BUILD_TOOLS=OFF -DTAVLO_BENCH=OFF >/dev/null
  targets=$(cd build-fuzz && ninja -t targets all | grep -o '^fuzz_[a-z_]*' | sort -u || true)
  if [ -n "$targets" ]; then
    # shellcheck disable=SC2086
    cmake --build build-fuzz -j"$jobs" --target $targets
    for target in $targets; do
      name=${target#fuzz_}
      work=$(mktemp -d)
      cp -r "$root/tests/fuzz/corpus/$name/." "$work/"
      ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" -max_total_time="${TAVLO_FUZZ_SECONDS:-20}" \
        -max_len=8192 "$work" 2>&1 | tail -n 2
      rm -rf "$work"
    done
  fi
fi
echo "== all tests passed"
