#!/usr/bin/env bash
# Runs a test program on its Wayland compositor. When the program dies of a race
# in Qt 6.4's Wayland client, its frame callback handled on the client's event
# thread for a window the program has just hidden or deleted (CaigudaClient.h),
# seen about once in twenty runs of a window test and more on a busy machine, it
# runs once more and that run decides. The race shows as libwayland's assertion
# ("wl_proxy_unref: Assertion"), or as a segmentation fault in that handler on
# that thread, which the program then names. Any other failure, or the race
# twice, fails.
set -u
sortida=$(mktemp) || exit 1
trap 'rm -f "$sortida"' EXIT
"$@" >"$sortida" 2>&1
codi=$?
cat "$sortida"
if [ "$codi" -ne 0 ] && grep -qF -e "wl_proxy_unref: Assertion" \
  -e "== The toolkit's Wayland client crashed in its frame callback (QWaylandWindow::handleFrameCallback on its event thread) ==" \
  "$sortida"; then
  echo "== The toolkit's Wayland client died of its frame callback race: the program runs once more =="
  "$@"
  codi=$?
fi
exit "$codi"
