#!/usr/bin/env bash
# Plays tests/play/walkthrough.script headless and writes a picture of the stage at each of its
# dump steps (D1.png, D2.png, ... as the script numbers them) and one of the menu's Reset panel
# (reset-panel.png), so anyone can look at the whole game without a window:
#   scripts/screenshots.sh [OUT_DIR [LANG...]]
# OUT_DIR defaults to build/screenshots, the languages to en es fr it ru (one folder each).
# Uses build/app/swingmere (or $SWINGMERE_BIN), building it first when it is missing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

out="${1:-$ROOT/build/screenshots}"
shift || true
langs=("$@")
[ ${#langs[@]} -eq 0 ] && langs=(en es fr it ru)

bin="${SWINGMERE_BIN:-$ROOT/build/app/swingmere}"
if [ ! -x "$bin" ]; then
  ensure_packages
  build_tree "$ROOT/build" Release -DSWINGMERE_TESTS=OFF -DSWINGMERE_BENCH=OFF
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for lang in "${langs[@]}"; do
  mkdir -p "$out/$lang"
  dir="$(cd "$out/$lang" && pwd)"
  # The walkthrough with a `shot` after every `dump`.
  awk -v dir="$dir" '{ print } /^[ \t]*dump([ \t]+[^ \t]+)?[ \t]*$/ { n++; print "shot " dir "/D" n ".png" }' \
    "$ROOT/tests/play/walkthrough.script" >"$work/shots-$lang.script"
  rm -rf "$work/data-$lang"
  env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --headless --lang "$lang" --script "$work/shots-$lang.script" \
    --dump "$dir/dumps.jsonl" --data-dir "$work/data-$lang" 2>"$dir/trace.txt"
  # The Reset panel, which the walkthrough never opens: a menu once a game has been started.
  printf 'wait 4910\nset objMap.load 1\ngoto menu\nwait 500\ntap newgame\nwait 600\nshot %s\n' \
    "$dir/reset-panel.png" >"$work/reset-$lang.script"
  rm -rf "$work/data-$lang"
  env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --headless --lang "$lang" --script "$work/reset-$lang.script" \
    --dump /dev/null --data-dir "$work/data-$lang" 2>/dev/null
  echo "$lang: $(ls "$dir"/*.png | wc -l) pictures in $dir"
done
