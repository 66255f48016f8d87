#!/usr/bin/env bash
# A level played from New to its completion page by the replay program, five times: prints the
# virtual time the walkthrough lets pass, the wall time it takes and how many times faster than
# real time that is, as the program counts it (from its start to its end, the art read included)
# and as a whole process (exec and exit too). Goals: at least 5000 and 3000 times faster.
#   bench/level_replay.sh [LEVEL] [REPLAY_PROGRAM]
# LEVEL defaults to 1; "all" runs every level that has a walkthrough.
set -eu
level=${1:-1}
replay=${2:-build/default/app/roomescape-replay}
here=$(dirname "$0")
if [ "$level" = all ]; then
    for script in "$here"/../tests/replay/game/level[1-6]_walkthrough.replay; do
        n=${script##*/level}
        "$0" "${n%%_*}" "$replay"
    done
    exit 0
fi
case $level in
    [1-6]) ;;
    *) echo "level_replay.sh: no level $level" >&2; exit 2 ;;
esac
script=$here/../tests/replay/game/level${level}_walkthrough.replay
out=$(mktemp)
runs=$(mktemp)
trap 'rm -f "$out" "$runs"' EXIT
for run in 1 2 3 4 5; do
    # The shell's own clock: a `date` process on either side would be counted in the run.
    start=${EPOCHREALTIME/[.,]/}
    "$replay" "$script" >"$out" || true
    end=${EPOCHREALTIME/[.,]/}
    awk -v run="$run" -v level="$level" -v ns=$(((end - start) * 1000)) '
        /^time: virtual/ { gsub(",", ""); v = $3; w = $6 }
        /passed, .* failed/ { result = $0 }
        END {
            if (w == 0) w = 1
            p = ns / 1e6
            printf "level %s run %d: virtual %d ms, wall %.1f ms: %.0f times real time; process %.1f ms: %.0f times (%s)\n", level, run, v, w, v / w, p, v / p, result
        }' "$out" | tee -a "$runs"
done
# The figure to quote: the best of the five, by each count.
awk '{ gsub(":", ""); v = $6; w = $9; p = $16
       if (bw == "" || w < bw) bw = w
       if (bp == "" || p < bp) bp = p }
     END { printf "level %s best of 5: wall %.1f ms: %.0f times real time; " \
                  "process %.1f ms: %.0f times\n", $2, bw, v / bw, bp, v / bp }' "$runs"
