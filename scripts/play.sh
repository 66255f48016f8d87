#!/usr/bin/env bash
# Sets up whatever is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default

bin=build/default/app
if [[ -x $bin/roomescape ]]; then
    exec "$bin/roomescape"
fi

echo "play: the window is not built yet."
# Meanwhile, show the game's art loading headless.
script=tests/replay/scripts/game_art.replay
if [[ -x $bin/roomescape-replay && -f $script ]]; then
    exec "$bin/roomescape-replay" "$script"
fi
