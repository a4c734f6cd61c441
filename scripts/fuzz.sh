#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/: clang's libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs each fuzz_* target for the given seconds
# (default 30) over a copy of its corpus, fuzz/<name>/corpus/. Fails when a target crashes, leaks,
# hangs or runs out of memory; the input that did it is kept in build-fuzz/crashes/<name>/.
# VORLU_WARNINGS_AS_ERRORS=ON in the environment makes every compiler warning an error (CI).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"

# Builds wait for a slot where the machine shares its build slots.
slot=()
[ ! -x /work/tools/buildslot ] || slot=(/work/tools/buildslot)
generator=()
[ -f build-fuzz/CMakeCache.txt ] || generator=(-G Ninja)
options=()
[ -z "${VORLU_WARNINGS_AS_ERRORS:-}" ] || options=(-DVORLU_WARNINGS_AS_ERRORS="$VORLU_WARNINGS_AS_ERRORS")
cmake -S fuzz -B build-fuzz "${generator[@]}" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${options[@]}"
"${slot[@]}" cmake --build build-fuzz -j"$(nproc)"

failed=()
for target in build-fuzz/bin/fuzz_*; do
  name="${target##*/fuzz_}"
  corpus="$(mktemp -d)"
  if [ -d "fuzz/$name/corpus" ]; then cp -R "fuzz/$name/corpus/." "$corpus/"; fi
  crashes="build-fuzz/crashes/$name"
  mkdir -p "$crashes"
  echo "== fuzz_$name: $seconds s over $(ls "$corpus" | wc -l) corpus files"
  # An input that takes a minute hangs; the readers' memory beyond 4 GB is a fault too.
  if ! "$target" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 -malloc_limit_mb=4096 \
       -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" 2> "build-fuzz/fuzz_$name.log"; then
    failed+=("fuzz_$name")
    tail -n 60 "build-fuzz/fuzz_$name.log"
  else
    grep -E '^stat::(number_of_executed_units|new_units_added)' "build-fuzz/fuzz_$name.log" || true
  fi
  rm -rf "$corpus"
done
if [ "${#failed[@]}" -gt 0 ]; then
  echo "Crashes found by: ${failed[*]} (inputs in build-fuzz/crashes/)" >&2
  exit 1
fi
