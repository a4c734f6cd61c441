#!/usr/bin/env bash
# Installs what is missing, builds, and starts Vorlu from its program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
./scripts/build.sh
cd build/vorlu
exec ./vorlu "$@"
