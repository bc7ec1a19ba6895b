#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (libFuzzer, ASan, UBSan) and runs each for a
# bounded time, all at once, from its seeds in fuzz/corpus/<target>/.
#   scripts/fuzz.sh [SECONDS [MIN_EXECS]]
# SECONDS per target (default 180); a target that ran fewer than MIN_EXECS inputs (default
# 100000; 0 for none) fails the run, as does any crash, leak, sanitizer report or hang. New
# inputs go to build-fuzz/corpus/<target>/, never to the seeds; a failing input is kept as
# build-fuzz/crashes/<target>-*, to replay with build-fuzz/fuzz/fuzz_<target> FILE.
# Each target counts the inputs that got past its reader's first refusal into the code it is
# for (the PNG target: those the fast reader took, whose pixels were compared with libpng's);
# the report gives that count for the whole run and for the inputs it kept.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages

seconds="${1:-180}"
min_execs="${2:-100000}"
tree="$ROOT/build-fuzz"
targets=(save_slot text_file font_descriptor scene_data resource_data script_file settings_file
  plain_png)

cmake -S "$ROOT" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DSWINGMERE_FUZZ=ON -DSWINGMERE_TESTS=OFF -DSWINGMERE_BENCH=OFF \
  >/dev/null
cmake --build "$tree" --target fuzz -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$tree/crashes"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$tree/corpus/$t"
  # -timeout: one input that takes seconds is a hang; -rss_limit_mb: one that eats memory.
  "$tree/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$tree/crashes/$t-" \
    "$tree/corpus/$t" "$ROOT/fuzz/corpus/$t" >"$tree/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  status=0
  wait "${pids[$i]}" || status=$?
  execs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$tree/$t.log" | tail -n 1)"
  execs="${execs:-0}"
  reached="$(sed -n 's/^fuzz reach: \([0-9]*\) of .*/\1/p' "$tree/$t.log" | tail -n 1)"
  # The kept inputs, seeds included, run once more to count those that reach the code.
  kept="$("$tree/fuzz/fuzz_$t" -runs=0 "$tree/corpus/$t" "$ROOT/fuzz/corpus/$t" 2>&1 |
    sed -n 's/^fuzz reach: \([0-9]* of [0-9]*\) inputs.*/\1/p' | tail -n 1)"
  reach="${reached:-?} reached the code under test; of the kept inputs ${kept:-?}"
  if [ "$status" -ne 0 ]; then
    echo "fuzz $t: FAILED after $execs inputs (exit $status); log $tree/$t.log"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error|.*check failed|artifact_prefix|Test unit written)' \
      "$tree/$t.log" | head -n 20 || true
    failed=1
  elif [ "$execs" -lt "$min_execs" ]; then
    echo "fuzz $t: only $execs inputs in ${seconds}s (at least $min_execs wanted); $reach"
    failed=1
  else
    echo "fuzz $t: $execs inputs in ${seconds}s, clean; $reach"
  fi
done
exit "$failed"
