#!/usr/bin/env bash
# Configures and builds into build/ (the program folder is build/vorlu): the program and the
# tests, or the targets named (vorlu_bench: the benchmarks; vorlu_tools: the picture tools).
# A new build folder is compiled with clang where it is installed (scripts/configure_options.sh).
# VORLU_WARNINGS_AS_ERRORS=ON in the environment makes every compiler warning an error (CI).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/configure_options.sh
vorlu_configure_options build
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "${options[@]}"
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j"$(nproc)" "${targets[@]}"
