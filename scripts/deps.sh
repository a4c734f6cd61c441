#!/usr/bin/env bash
# Installs the Debian packages listed in .ci/packages that are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
missing=()
for p in $(cat .ci/packages); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
