#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, runs the whole suite, then again under ASan and UBSan, once
# more under clang's UBSan, the engine's tests and the scripted runs under ThreadSanitizer, and runs each fuzz target
# for a few seconds.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages

run_suite() {
  local dir="$1"
  shift
  build_tree "$dir" "$@"
  run_tests "$dir"
}

run_tests() {
  local dir="$1"
  local log
  log="$(mktemp)"
  if ctest --test-dir "$dir" -j"$(nproc)" --output-on-failure "${CTEST_EXTRA[@]}" >"$log" 2>&1; then
    grep -E 'tests passed|tests failed' "$log" || true
    rm -f "$log"
  else
    cat "$log"
    rm -f "$log"
    return 1
  fi
}

# The house style is the .clang-format at the root; a file that drifts from it fails the run.
echo "== formatting"
(cd "$ROOT" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror)

echo "== plain build"
CTEST_EXTRA=()
run_suite "$ROOT/build" Release

echo "== AddressSanitizer + UndefinedBehaviorSanitizer"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Whole-game walkthroughs are covered by the plain pass; they are too slow here.
CTEST_EXTRA=(-LE slow)
run_suite "$ROOT/build-asan" Debug -DSWINGMERE_SANITIZE=ON -DSWINGMERE_BENCH=OFF

# Clang's UBSan also sees float-to-int overflow, which GCC's pass does not check.
echo "== clang UndefinedBehaviorSanitizer"
run_suite "$ROOT/build-ubsan" Debug -DCMAKE_CXX_COMPILER=clang++ -DSWINGMERE_UBSAN=ON \
  -DSWINGMERE_BENCH=OFF

# ThreadSanitizer over the engine's tests and the scripted runs, whose play tests drive the
# instrumented binary; a tree of only those targets, so the pass costs a few minutes. The SDL
# window runtime and the host that loads the game module are left out: their threads live in
# SDL and the system's display and audio libraries, which are not instrumented, so a report
# there would not be about our code.
echo "== ThreadSanitizer"
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
cmake -S "$ROOT" -B "$ROOT/build-tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DSWINGMERE_TSAN=ON -DSWINGMERE_BENCH=OFF >/dev/null
cmake --build "$ROOT/build-tsan" -j"$(nproc)" --target engine_tests play_tests swingmere
# The targets not built are listed as ..._NOT_BUILT.
CTEST_EXTRA=(-LE slow -E _NOT_BUILT)
run_tests "$ROOT/build-tsan"

# Long enough to catch a regression in a reader; scripts/fuzz.sh alone runs them longer.
echo "== fuzz targets"
"$ROOT/scripts/fuzz.sh" 5 0
