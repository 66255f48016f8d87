#!/usr/bin/env bash
# Level 1 played from New to its completion page by the replay program, five times: prints the
# virtual time the walkthrough lets pass, the wall time it takes and how many times faster than
# real time that is. Goal: at least 1000 times faster.
#   bench/level1_replay.sh build/default/app/roomescape-replay
set -eu
replay=${1:-build/default/app/roomescape-replay}
script=$(dirname "$0")/../tests/replay/game/level1_walkthrough.replay
for run in 1 2 3 4 5; do
    "$replay" "$script" | awk -v run="$run" '
        /^time: virtual/ { gsub(",", ""); v = $3; w = $6 }
        /passed, .* failed/ { result = $0 }
        END {
            if (w == 0) w = 1
            printf "run %d: virtual %d ms, wall %d ms: %.0f times real time (%s)\n", run, v, w, v / w, result
        }'
done
