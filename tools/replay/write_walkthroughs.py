"""Writes the walkthrough and continue replays of the levels named, or of every level that has a
route in tools/replay/level<n>/route.py:

    python3 tools/replay/write_walkthroughs.py [LEVEL...]

into tests/replay/game, or into the folder REPLAY_OUT names, and the monkey's prefixes (one per
room) into tests/replay/monkey, or into the folder REPLAY_MONKEY_OUT names.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the tree free of caches

import walkthrough  # noqa: E402


def main(argv):
    routes = walkthrough.routes()
    wanted = []
    for arg in argv:
        if not arg.isdigit() or int(arg) not in routes:
            have = ", ".join(str(n) for n in routes) or "none"
            print("no route for level %s (levels with a route: %s)" % (arg, have), file=sys.stderr)
            return 2
        wanted.append(int(arg))
    out_dir = os.environ.get("REPLAY_OUT", walkthrough.GAME_SCRIPTS)
    monkey_dir = os.environ.get("REPLAY_MONKEY_OUT", walkthrough.MONKEY_SCRIPTS)
    os.makedirs(monkey_dir, exist_ok=True)
    for n in wanted or routes:
        walkthrough.write(routes[n], out_dir)
        walkthrough.write(routes[n], monkey_dir, walkthrough.prefixes)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
