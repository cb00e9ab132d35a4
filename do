#!/usr/bin/env bash
# Vortanis developer commands:
#   ./do run    build a release build, create the demo game and start Vortanis in it
#   ./do test   build with sanitizers and run every test
#   ./do bench [OPTIONS]  build a release build and run the benchmarks, passing them OPTIONS
#   ./do fuzz [SECONDS]  build the fuzz targets with clang and run each for SECONDS (60)
#   ./do package  build a release build, make its Debian package with CPack and check it, and
#                 the Windows tools' zip
#   ./do windows  cross-build the command-line tools for Windows, run their tests under Wine and
#                 compare their output with the Linux build's
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-multimedia-dev libqt6opengl6-dev libgl-dev
          fonts-urw-base35 fonts-dejavu-core xvfb xauth poppler-utils
          libgtest-dev libgmock-dev libbenchmark-dev
          dpkg-dev)  # dpkg-shlibdeps finds the Debian package's dependencies
# Only ./do fuzz needs these: clang with libFuzzer and the sanitizer runtimes (clang 14
# and 15 crash on an array of strings initialised with {}).
FUZZ_PACKAGES=(clang-19 libclang-common-19-dev libclang-rt-19-dev)
# Only ./do package needs these: the Debian package's checks.
PACKAGE_PACKAGES=(lintian desktop-file-utils appstream groff-base zip unzip)
# Only ./do windows (and the zip of ./do package) needs these: the MinGW-w64 cross compiler
# (posix threads), Wine to run the tests and tools, GoogleTest's sources to build with it.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine wine64 googletest)

install_missing() {  # install_missing [PACKAGE...]: the given ones, by default PACKAGES
  local wanted=("$@") missing=()
  [ $# -eq 0 ] && wanted=("${PACKAGES[@]}")
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

cores() { nproc 2>/dev/null || echo 2; }

fuzz_target() {  # fuzz_target PROGRAM SECONDS DIR: one libFuzzer run, its output in DIR/NAME
  local name out
  name=$(basename "$1" _fuzz)
  out=$3/$name
  mkdir -p "$out/corpus" "$out/findings"
  # The targets write their input into a temporary game directory and the game's safe
  # writes flush each file: in memory that costs nothing.
  if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
  "$1" -max_total_time="$2" -timeout=10 -print_final_stats=1 -artifact_prefix="$out/findings/" \
    "$out/corpus" "fuzz/corpus/$name" >"$out/log" 2>&1 || true
}

build() {  # build DIR TYPE [cmake options...]
  local dir=$1 type=$2; shift 2
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
  cmake --build "$dir" -j "$(cores)"
}

# The Windows build: the Qt-free libraries, the four tools and their tests, cross-compiled in
# build/windows; the tests run under Wine in a prefix of the build's own, prepared once.
windows_build() {  # windows_build DIR [cmake options...]
  local dir=$1; shift
  install_missing "${WINDOWS_PACKAGES[@]}"
  export WINEPREFIX=$PWD/build/windows/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  mkdir -p build/windows
  [ -f "$WINEPREFIX/system.reg" ] || wineboot --init >/dev/null 2>&1
  build "$dir" Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DVT_BENCH=OFF "$@"
}

# The zip of the Windows tools: the four programs, their manual pages as text and the
# README, with Windows line ends for the texts; its programs are tried under Wine from a
# directory that holds nothing else.
windows_zip() {
  local name=vortanis-tools-2.02-win64 stage=build/windows-tools/zip
  windows_build build/windows-tools -DVT_TESTS=OFF
  rm -rf "$stage" && mkdir -p "$stage/$name"
  for tool in vtmail vtbackup vtfleet vtexport; do
    cp "build/windows-tools/src/tools/$tool/$tool.exe" "$stage/$name/"
    x86_64-w64-mingw32-strip "$stage/$name/$tool.exe"  # the symbols are of no use to a user
    groff -man -Tutf8 -P-c -P-b -P-u "docs/man/$tool.1" 2>/dev/null | sed 's/$/\r/' >"$stage/$name/$tool.txt"
  done
  sed 's/$/\r/' packaging/windows/README.txt >"$stage/$name/README.txt"
  rm -f "build/windows-tools/$name.zip"
  (cd "$stage" && zip -q -X -r "../$name.zip" "$name")
  local empty
  empty=$(mktemp -d)
  unzip -q -j "build/windows-tools/$name.zip" '*.exe' -d "$empty"
  rm -rf build/windows-tools/demo-game
  build/release/src/demo/vtdemo build/windows-tools/demo-game >/dev/null
  local game=$PWD/build/windows-tools/demo-game
  (cd "$empty" && wine vtmail.exe >/dev/null 2>&1) && { echo "vtmail.exe without arguments did not fail" >&2; exit 1; }
  (cd "$empty" && wine vtmail.exe "$game/player1/MDATA1.DAT" | grep -q "List of incoming mail.")
  (cd "$empty" && wine vtfleet.exe "$game/host/SHIP.HST" >/dev/null)
  (cd "$game" && wine "$empty/vtexport.exe" --role 1 --what planets --format csv | grep -q "^wOwner,")
  (cd "$game/player1" && wine "$empty/vtbackup.exe" GEN1.DAT SHIP1.DAT "SHIP1-T?.DAT" && ls SHIP1-T*.DAT >/dev/null)
  rm -rf "$empty"
  echo "build/windows-tools/$name.zip: its programs run under Wine on their own."
}

case "${1:-}" in
  test)
    install_missing
    build build/test Debug -DVT_SANITIZE=ON -DVT_BENCH=OFF
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir build/test --output-on-failure -j "$(cores)"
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
  package)
    install_missing
    install_missing "${PACKAGE_PACKAGES[@]}"
    install_missing "${WINDOWS_PACKAGES[@]}"
    build build/release Release -DVT_TESTS=OFF -DVT_BENCH=OFF
    (cd build/release && cpack -G DEB)
    # The package, its desktop entry and its AppStream description pass Debian's checks.
    lintian --fail-on error,warning --tag-display-limit 0 build/release/vortanis_2.02_amd64.deb
    desktop-file-validate packaging/vortanis.desktop
    appstreamcli validate --no-net packaging/vortanis.metainfo.xml
    windows_zip
    ;;
  windows)
    install_missing
    windows_build build/windows
    # Under load Wine now and then fails to start a test's process at all (it ends at once,
    # with no output); such a test runs again, and a test that really fails fails each time.
    ctest --test-dir build/windows --output-on-failure -j "$(cores)" --repeat until-pass:3
    # The same tools built for Linux, without Qt, and the demo game they both read.
    build build/linux-tools Release -DVT_QT=OFF -DVT_TESTS=OFF -DVT_BENCH=OFF
    rm -rf build/windows/demo-game build/windows/demo-game-windows
    build/linux-tools/src/demo/vtdemo build/windows/demo-game >/dev/null
    # The demo game's builder gives the same game on both systems.
    wine build/windows/src/demo/vtdemo.exe build/windows/demo-game-windows >/dev/null 2>&1
    diff -r build/windows/demo-game build/windows/demo-game-windows
    tests/windows/compare_tools.sh "$PWD/build/linux-tools/src/tools" "$PWD/build/windows/src/tools" \
      "$PWD/build/windows/demo-game" "$PWD/build/windows/compare"
    ;;
  bench)
    install_missing
    build build/bench Release -DVT_TESTS=OFF -DVT_BENCH=ON
    for b in build/bench/bench/vt_bench_*; do [ -x "$b" ] && "$b" "${@:2}"; done
    ;;
  fuzz)
    seconds=${2:-60}
    install_missing
    install_missing "${FUZZ_PACKAGES[@]}"
    # Optimised a little for speed, assertions kept; only the fuzz targets are built.
    cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
      -DCMAKE_CXX_COMPILER=clang++-19 -DVT_FUZZ=ON -DVT_TESTS=OFF -DVT_BENCH=OFF >/dev/null
    cmake --build build/fuzz -j "$(cores)" --target vt_fuzz_all
    # New inputs and findings go to a scratch folder; the committed corpus is only read.
    # A finding is copied to fuzz/crashes/TARGET/ by hand once it is mended.
    runs=build/fuzz/runs
    rm -rf "$runs"
    # At most one target per core: the running ones are counted here, since a job list
    # read inside a pipe or a command substitution comes from a subshell and is empty.
    running=0
    for program in build/fuzz/fuzz/*_fuzz; do
      if [ "$running" -ge "$(cores)" ]; then
        wait -n || true
        running=$((running - 1))
      fi
      fuzz_target "$program" "$seconds" "$runs" &
      running=$((running + 1))
    done
    wait
    found=0
    for dir in "$runs"/*/; do
      name=$(basename "$dir")
      execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log")
      findings=$(find "$dir/findings" -type f | wc -l)
      echo "$name: ${execs:-?} executions, $findings findings"
      [ "$findings" -eq 0 ] || { found=1; ls "$dir/findings"; }
    done
    echo "Logs, new inputs and findings are in $runs."
    exit $found
    ;;
  *)
    echo "usage: ./do run | test | bench | fuzz [SECONDS] | package | windows" >&2
    exit 2
    ;;
esac
