#!/usr/bin/env bash
# Installs what is missing, builds (Release) and starts the game: a window where a display
# exists, headless otherwise.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages
build_tree "$ROOT/build" Release -DSWINGMERE_TESTS=OFF -DSWINGMERE_BENCH=OFF
exec "$ROOT/build/app/swingmere" "$@"
