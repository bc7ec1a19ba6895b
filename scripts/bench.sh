#!/usr/bin/env bash
# Installs what is missing, builds the release tree and runs every benchmark: the Google
# Benchmark suite, then the whole-process figures on a virtual display (Xvfb), so that the window
# is a real X11 window with SDL's own renderer and audio driver.
#   scripts/bench.sh [ANCHOR_BINARY]   another build's swingmere, for the walkthrough's ratio
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages
build_tree "$ROOT/build" Release

"$ROOT/build/bench/swingmere_bench"

anchor=()
[ $# -ge 1 ] && anchor=(--anchor-binary "$1")
# A display number no one else is likely to hold; the server goes when the script ends.
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1
DISPLAY="$display" "$ROOT/build/bench/swingmere_process_bench" --pairs 7 "${anchor[@]}"
