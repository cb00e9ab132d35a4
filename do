#!/usr/bin/env bash
# Vortanis developer commands:
#   ./do run    build a release build, create the demo game and start Vortanis in it
#   ./do test   build with sanitizers and run every test
#   ./do bench  build a release build and run the benchmarks
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-multimedia-dev libqt6opengl6-dev libgl-dev
          fonts-urw-base35 fonts-dejavu-core xvfb xauth
          libgtest-dev libgmock-dev libbenchmark-dev)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs() { nproc 2>/dev/null || echo 2; }

build() {  # build DIR TYPE [cmake options...]
  local dir=$1 type=$2; shift 2
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
  cmake --build "$dir" -j "$(jobs)"
}

case "${1:-}" in
  test)
    install_missing
    build build/test Debug -DVT_SANITIZE=ON -DVT_BENCH=OFF
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir build/test --output-on-failure -j "$(jobs)"
    # Every package the build used must be one that install_missing puts on a fresh machine.
    closure=../shared/tools/check-install-closure
    if [ -x "$closure" ]; then "$closure" build/test; fi
    ;;
  run)
    install_missing
    build build/release Release -DVT_TESTS=OFF -DVT_BENCH=OFF
    rm -rf build/demo-game
    build/release/src/demo/vtdemo build/demo-game
    cd build/demo-game
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
      exec ../release/src/shell/vortanis
    fi
    ../release/src/shell/vortanis --export-map ../demo-map.png
    echo "No display here: the map of the demo game is in build/demo-map.png"
    ;;
  bench)
    install_missing
    build build/bench Release -DVT_TESTS=OFF -DVT_BENCH=ON
    for b in build/bench/bench/vt_bench_*; do [ -x "$b" ] && "$b"; done
    ;;
  *)
    echo "usage: ./do run | test | bench" >&2
    exit 2
    ;;
esac
