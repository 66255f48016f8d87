#!/usr/bin/env bash
# What the replay program costs before it plays anything, five times: each run is the mean wall
# time of 20 processes that stop at once (`--help`: shared libraries loaded, nothing read) and of
# 20 that play an empty script (the art loaded and checked too), beside an empty process for
# scale. Take the best run: the machine is shared.
#   bench/replay_start.sh build/default/app/roomescape-replay
set -eu
replay=${1:-build/default/app/roomescape-replay}
empty=$(mktemp --suffix=.replay)
trap 'rm -f "$empty"' EXIT
echo "# nothing to play" >"$empty"

# Mean milliseconds per process over 20 runs of the command.
mean_ms() {
    local start end
    start=$(date +%s%N)
    for _ in $(seq 20); do "$@" >/dev/null 2>&1 || true; done
    end=$(date +%s%N)
    awk -v ns=$((end - start)) 'BEGIN { printf "%.1f", ns / 20 / 1e6 }'
}

echo "$(ldd "$replay" 2>/dev/null | grep -c '=>') shared libraries"
for run in 1 2 3 4 5; do
    echo "run $run: --help $(mean_ms "$replay" --help) ms," \
         "empty script $(mean_ms "$replay" "$empty") ms," \
         "empty process $(mean_ms /bin/true) ms"
done
