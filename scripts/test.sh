#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
./scripts/build.sh
# Twice as many test programs as cores: several spend their time waiting on
# servers, timers and child programs.
ctest --test-dir build --output-on-failure -j"$(( 2 * $(nproc) ))" --timeout 300
