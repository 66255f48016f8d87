#!/usr/bin/env bash
# Idle CPU of the game window: the game runs on a virtual display, left on its play page with
# nothing animating, and the CPU time it uses over ten seconds is printed as a share of one core.
# Goal: under 2%.
#   bench/window_idle.sh build/default/app/roomescape
set -eu
game=${1:-build/default/app/roomescape}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
XDG_DATA_HOME=$data SDL_AUDIODRIVER=dummy xvfb-run -a bash -c '
  "$1" & pid=$!
  sleep 8  # past the loader animation and the advertisement that may follow it
  cpu() { awk "{print \$14 + \$15}" "/proc/$pid/stat"; }
  t0=$(cpu); sleep 10; t1=$(cpu)
  kill -TERM "$pid"; wait "$pid"
  hz=$(getconf CLK_TCK)
  awk -v d=$((t1 - t0)) -v hz="$hz" "BEGIN { printf \"idle window: %.2f%% of one core over 10 s\n\", 100 * d / hz / 10 }"
' _ "$game"
