#!/usr/bin/env bash
# Runs each command-line tool's Linux build and its Windows build (under Wine) on the same
# game and compares what they give byte for byte: the standard output, the exit code, the
# messages on standard error (with the game's directory named GAME on both sides, and
# Windows' backslashes as slashes) and every file written (vtbackup's copy).
# Usage: compare_tools.sh LINUX_TOOLS WINDOWS_TOOLS GAME_DIR WORK_DIR
# (the tools directories hold vtmail/vtmail, ... and vtmail/vtmail.exe, ...).
set -euo pipefail
linux=$1 windows=$2 game=$3 work=$4
rm -rf "$work"
mkdir -p "$work"

# The runs, one a line: the directory to run in (within the game) and the arguments.
runs=(
  ". vtmail player1/MDATA1.DAT"
  ". vtmail player1/MESS1.DAT"
  "player2 vtmail MDATA2.DAT"
  ". vtmail player1/NOSUCH.DAT"
  ". vtfleet host/SHIP.HST"
  ". vtfleet host/NOSUCH.HST"
  "player1 vtbackup GEN1.DAT SHIP1.DAT backup/SHIP1-T???.DAT"
  "player1 vtbackup GEN1.DAT PDATA1.DAT PD1-T?.DAT"
  "player1 vtbackup NOSUCH.DAT SHIP1.DAT X?.DAT"
  ". vtexport --role 1 --what planets --format csv"
  ". vtexport --role 1 --what planets --format json"
  ". vtexport --role 1 --what bases --format csv"
  ". vtexport --role 2 --what ships --format json"
  ". vtexport --role 3 --what targets --format csv"
  ". vtexport --role 12 --what ships --format csv"
  ". vtmail"
  # The same game in a directory whose name is not ASCII, named on the command line.
  ". vtfleet Größe/host/SHIP.HST"
  ". vtfleet Größe/host/NOSUCH.HST"
  ". vtmail Größe\\PLAYER1\\mdata1.dat"
  ". vtbackup Größe/player1/GEN1.DAT Größe/player1/SHIP1.DAT Größe/player1/backup/S-T???.DAT"
  ". vtexport --role 1 --what ships --format csv Größe/VORTANIS.INI"
)

# Wine's own complaints (a missing 32-bit loader, no display) are not the tools' output.
wine_noise='^(it looks like wine32|multiarch needs|execute "dpkg|apt-get install wine32|[0-9a-f]{4}:(err|fixme|warn|trace):)'

run_side() {  # run_side SIDE N DIR TOOL ARGS...
  local side=$1 n=$2 dir=$3 tool=$4; shift 4
  local out=$work/$side/run$n
  mkdir -p "$out"
  local code=0
  if [ "$side" = linux ]; then
    # Output redirected to a file on Windows is a console of no UTF-8 code page: on Linux
    # that is the C locale, where the game's bytes go out as they are.
    (cd "$work/$side/game/$dir" && LC_ALL=C "$linux/$tool/$tool" "$@") >"$out/stdout" 2>"$out/stderr.all" || code=$?
    sed "s|$work/linux/game|GAME|g" "$out/stderr.all" >"$out/stderr"
  else
    (cd "$work/$side/game/$dir" && wine "$windows/$tool/$tool.exe" "$@") >"$out/stdout" 2>"$out/stderr.all" || code=$?
    # A directory named in a message is Wine's name of the same directory (Z:\...).
    grep -Ev "$wine_noise" "$out/stderr.all" | sed 's|\\|/|g' | sed "s|Z:$work/windows/game|GAME|g" \
      >"$out/stderr" || true
  fi
  rm "$out/stderr.all"
  echo "$code" >"$out/code"
}

for side in linux windows; do
  mkdir -p "$work/$side"
  cp -r "$game" "$work/$side/game"
  cp -r "$game" "$work/$side/game/Größe"
  mkdir -p "$work/$side/game/player1/backup" "$work/$side/game/Größe/player1/backup"
done

failed=0
for i in "${!runs[@]}"; do
  read -r -a words <<<"${runs[$i]}"
  for side in linux windows; do run_side "$side" "$i" "${words[@]}"; done
  if ! diff -r "$work/linux/run$i" "$work/windows/run$i" >/dev/null; then
    echo "differs: ${words[*]:1} (in ${words[0]})"
    diff -r "$work/linux/run$i" "$work/windows/run$i" | head -5 || true
    failed=1
  fi
done
# What the runs wrote into the game: vtbackup's copies, and nothing else.
if ! diff -r "$work/linux/game" "$work/windows/game"; then
  echo "the files the tools wrote differ"
  failed=1
fi
[ "$failed" -eq 0 ] && echo "Linux and Windows builds of the tools agree byte for byte on ${#runs[@]} runs."
exit "$failed"
