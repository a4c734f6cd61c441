#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
./scripts/build.sh
# The tests' temporary folders go to memory (/dev/shm) where the machine keeps one there with 1 GB
# free that runs programs (the tests use about 220 MB at most and run scripts they write there):
# they make and remove thousands of small files and databases, which a disk makes wait on its
# syncs. Otherwise they stay in the system's.
shm=/dev/shm
tmp_root=""
if [ "$(stat -f -c %T "$shm" 2>/dev/null)" = tmpfs ] && [ -w "$shm" ] &&
   [ "$(df -P -k "$shm" | awk 'NR == 2 {print $4}')" -ge $((1024 * 1024)) ]; then
  tmp_root=$(mktemp -d "$shm/vorlu-tests.XXXXXX")
  # A file left there that the run cannot remove does not change the tests' verdict.
  trap 'rm -rf "$tmp_root" 2>/dev/null || true' EXIT
  printf '#!/bin/sh\nexit 0\n' > "$tmp_root/prova" && chmod +x "$tmp_root/prova"
  if "$tmp_root/prova" 2>/dev/null; then
    rm -f "$tmp_root/prova"
    # Open to every user as the system's is: some tests run programs as other users.
    chmod 1777 "$tmp_root"
    export TMPDIR="$tmp_root"
  else
    rm -rf "$tmp_root"
    tmp_root=""
  fi
fi
# Two test entries more than cores: several spend their time waiting on
# servers, timers and child programs.
ctest --test-dir build --output-on-failure -j"$(( $(nproc) + 2 ))" --timeout 300
