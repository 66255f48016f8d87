#!/usr/bin/env bash
# Starts the game window on a virtual display, lets it run, closes it as a window manager would
# (SDL turns SIGTERM into a quit), and checks that it leaves cleanly.
set -u
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export XDG_DATA_HOME=$data SDL_AUDIODRIVER=dummy
# No session bus runs beside a virtual display: looking for one held SDL's start for seconds,
# and a SIGTERM before SDL has set its handler ends the game at once.
export DBUS_SESSION_BUS_ADDRESS=disabled:
# The display libraries SDL loads (the session bus, the GL stack) keep memory to the end of the
# process; our own code's leaks are the unit tests' business, so leak checks are off here.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  "$1" & pid=$!
  # Up once it takes SIGTERM (bit 15 of the signals it catches, in hex), then a few seconds of
  # running.
  for _ in $(seq 300); do
    caught=$(awk "/^SigCgt:/ { print \$2 }" "/proc/$pid/status" 2>/dev/null) || break
    [ -n "$caught" ] && (( 16#$caught & 0x4000 )) && break
    sleep 0.1
  done
  sleep 3
  if ! kill -0 "$pid" 2>/dev/null; then wait "$pid"; echo "the game stopped by itself: $?"; exit 1; fi
  kill -TERM "$pid"
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then echo "the game did not close"; kill -KILL "$pid"; exit 1; fi
  wait "$pid"; rc=$?
  echo "the game closed with status $rc"
  exit "$rc"
' _ "$game"
