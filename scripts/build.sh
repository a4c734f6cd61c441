#!/usr/bin/env bash
# Configures and builds into build/ (the program folder is build/vorlu): the program and the
# tests, or the targets named (vorlu_bench: the benchmarks; vorlu_tools: the picture tools).
# VORLU_WARNINGS_AS_ERRORS=ON in the environment makes every compiler warning an error (CI).
set -euo pipefail
cd "$(dirname "$0")/.."
# Ninja for a new build folder: it compiles a library's sources while the libraries it links are
# still being built, where make waits for them.
generator=()
[ -f build/CMakeCache.txt ] || generator=(-G Ninja)
options=()
[ -z "${VORLU_WARNINGS_AS_ERRORS:-}" ] || options=(-DVORLU_WARNINGS_AS_ERRORS="$VORLU_WARNINGS_AS_ERRORS")
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=Release "${options[@]}"
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j"$(nproc)" "${targets[@]}"
