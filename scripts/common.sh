#!/usr/bin/env bash
# Shared by run.sh and test.sh: install what is missing, configure and build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Every Debian package the build, the asset generators and the tests need.
PACKAGES=(
  build-essential cmake ninja-build pkg-config git clang-format
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libbox2d-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev libpng-dev libmp3lame-dev fonts-dejavu-core fonts-dejavu-extra fonts-nanum
  libcli11-dev libinih-dev libdeflate-dev
  # the installed-game test checks the desktop entry with desktop-file-validate; cpack's Debian
  # package reads the types of the files it holds with file
  desktop-file-utils file
  # the virtual display scripts/bench.sh opens the game's window on
  xvfb
  # clang for its UBSan pass and the fuzz targets (libFuzzer is in libclang-rt-14-dev; llvm has
  # the symbolizer that names the lines of a sanitizer report).
  clang libclang-rt-14-dev llvm
)

# Install only the packages that are absent, so a prepared machine does no work.
ensure_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_tree DIR BUILD_TYPE [extra cmake args...]
build_tree() {
  local dir="$1" type="$2"
  shift 2
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
}
