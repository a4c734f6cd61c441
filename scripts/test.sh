#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
./scripts/build.sh
# The tests' temporary folders go to memory (/dev/shm) where the machine keeps one with 1 GB
# free (the tests use about 220 MB at most): they make and remove thousands of small files and
# databases, which a disk makes wait on its syncs. Otherwise they stay in the system's.
tmp_root=""
if [ "$(stat -f -c %T /dev/shm 2>/dev/null)" = tmpfs ] && [ -w /dev/shm ] &&
   [ "$(df -P -k /dev/shm | awk 'NR == 2 {print $4}')" -ge $((1024 * 1024)) ]; then
  tmp_root=$(mktemp -d /dev/shm/vorlu-tests.XXXXXX)
  trap 'rm -rf "$tmp_root"' EXIT
  # Open to every user as the system's is: some tests run programs as other users.
  chmod 1777 "$tmp_root"
  export TMPDIR="$tmp_root"
fi
# Two test entries more than cores: several spend their time waiting on
# servers, timers and child programs.
ctest --test-dir build --output-on-failure -j"$(( $(nproc) + 2 ))" --timeout 300
