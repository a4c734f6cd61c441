#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
./scripts/build.sh
# Two test entries more than cores: several spend their time waiting on
# servers, timers and child programs.
ctest --test-dir build --output-on-failure -j"$(( $(nproc) + 2 ))" --timeout 300
