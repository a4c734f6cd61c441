#!/usr/bin/env bash
# Runs a test program on its Wayland compositor. When the program dies of the
# toolkit's own assertion in libwayland ("wl_proxy_unref: Assertion"), a race in
# Qt 6.4's Wayland client seen about once in twenty runs of a window test, it runs
# once more and that run decides. Any other failure, or that abort twice, fails.
set -u
sortida=$(mktemp) || exit 1
trap 'rm -f "$sortida"' EXIT
"$@" >"$sortida" 2>&1
codi=$?
cat "$sortida"
if [ "$codi" -ne 0 ] && grep -q "wl_proxy_unref: Assertion" "$sortida"; then
  echo "== The toolkit's Wayland client aborted in libwayland: the program runs once more =="
  "$@"
  codi=$?
fi
exit "$codi"
