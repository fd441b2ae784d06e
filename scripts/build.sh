#!/usr/bin/env bash
# Configures (once) and builds everything into build/.
# --sanitize: the program and its tests, without the benchmarks, built with
# AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitize/, with
# assertions on; any undefined behaviour stops the program.
# --fuzz: the logic library, its tests and the fuzz targets, built with clang,
# libFuzzer's coverage, AddressSanitizer and UndefinedBehaviorSanitizer into
# build-fuzz/: one compile of the library serves the sanitizer run of the
# logic's tests and the fuzzing.
# Further arguments name the targets to build (for example core_tests).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --fuzz ]; then
  shift
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  [ -f build-fuzz/build.ninja ] || cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Fuzz \
    -DCMAKE_CXX_COMPILER=clang++ -DPAVOLISTRA_FUZZ=ON "${launcher[@]}" >/dev/null
  cmake --build build-fuzz -j "$(nproc)" ${1:+--target "$@"}
  exit 0
fi
if [ "${1:-}" = --sanitize ]; then
  shift
  source scripts/sanitizers.env
  [ -f build-sanitize/build.ninja ] ||
    cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DPAVOLISTRA_BENCH=OFF \
      -DCMAKE_CXX_FLAGS="-O1 -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
  cmake --build build-sanitize -j "$(nproc)" ${1:+--target "$@"}
  exit 0
fi
# Line tables only: every backtrace keeps its file and line, and the build
# takes a fifth less time than with full debugging information.
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
cmake --build build -j "$(nproc)"
