#!/usr/bin/env bash
# Builds every target in build-includes/ with neither precompiled headers nor
# batched sources, so a source that leans on what the shared headers or another
# source of its batch included stops the build. Unoptimised: only whether it
# compiles matters here. The compiler and VORLU_WARNINGS_AS_ERRORS as for build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/configure_options.sh
vorlu_configure_options build-includes
cmake -S . -B build-includes -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O0 \
  -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DVORLU_UNITY_LIBRARIES=OFF -DVORLU_UNITY_TESTS=OFF "${options[@]}"
cmake --build build-includes -j"$(nproc)" --target all vorlu_bench vorlu_tools
