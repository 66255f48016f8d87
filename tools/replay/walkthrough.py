"""What every level's walkthrough replays share: entering the level, New, quitting and
Continue in the middle of a room, walking between rooms, the inventory strip, the close-ups
and windows every level has (dial locks, use spots, pick-ups, windows that give or show
something, the exit door), and writing the scripts.

A level's route lives in tools/replay/level<n>/route.py. It defines

    LEVEL        a Level: what of the level the scripts depend on
    play(walk)   the level from New to its completion page, told to a Walk

and this module turns it into tests/replay/game/level<n>_walkthrough.replay (the whole level in
one go) and level<n>_continue_room<r>.replay for each room r (the same, with the app quit and
started again in the middle of room r, then Continue). The route marks the places where the
app may quit with `walk.restart_here(why)`; each continue script quits at the first one it
reaches in its room, so every room needs at least one; a route that lists further places in
CONTINUES, as (name, room, the reason given to restart_here, where), also gets a
level<n>_continue_<name>.replay for each, quitting at the first place of that reason in that
room. The route also marks, with
`walk.random_play_here(why)`, one place in each room where the monkey's random play starts: the
walk up to it is written as tests/replay/monkey/level<n>_room<r>.replay.

The Walk keeps track of the inventory as the game lays it out (newest item on top, the strip
back at the top after every pick-up), so it scrolls to an item before pressing its slot, as a
player would.
"""

import glob
import importlib.util
import os
import re
from fractions import Fraction

TOOL_DIR = os.path.dirname(os.path.realpath(__file__))
REPO = os.path.dirname(os.path.dirname(TOOL_DIR))
GAME_SCRIPTS = os.path.join(REPO, "tests", "replay", "game")
MONKEY_SCRIPTS = os.path.join(REPO, "tests", "replay", "monkey")
WRITER = "tools/replay/write_walkthroughs.py"

# The arrows in the order the level clip lists them; a walk tries them in this order.
ARROWS = ("LeftBtn", "RightBtn", "UpBtn", "DownBtn")

# The strip moves up only while it stands above this y, and always by a whole step.
STRIP_UP_LIMIT = 2690


class Level:
    """What of a level the scripts depend on.

    number         1..6: the L<n> button, the level clip StartGameMc/MainGameMc<n>
    rooms          how many rooms (scenes) the level has; one continue script each
    windows        {item: window}: the items whose slot opens an inspection window, and the
                   label a<window> that window shows
    arrows         {room: {arrow: room}}: where each arrow leads; by default a corridor walked
                   with LeftBtn and RightBtn
    closed         (room, arrow) pairs that start closed; the route opens them with
                   walk.arrow_opens() when the level does
    slots_in_view  how many slots the panel shows at once
    scroll_step    how far one tap on an inventory arrow moves the strip
    slot_pitch     the distance between two slots on the strip; by default the step shows the
                   next slots_in_view slots
    down_at        a stage point on the Down arrow, for taps that must not be checks
    """

    def __init__(self, number, rooms, windows, arrows=None, closed=(), slots_in_view=4,
                 scroll_step=340, slot_pitch=None, down_at=(525, 525)):
        self.number = number
        self.down_at = down_at
        self.rooms = rooms
        self.windows = dict(windows)
        self.arrows = arrows if arrows is not None else corridor(rooms)
        self.closed = frozenset(closed)
        self.slots_in_view = slots_in_view
        self.scroll_step = Fraction(scroll_step)
        self.slot_pitch = (Fraction(slot_pitch) if slot_pitch is not None
                           else self.scroll_step / slots_in_view)
        for room, arrow in self.closed:
            if arrow not in self.arrows.get(room, {}):
                raise ValueError("room %d has no %s to start closed" % (room, arrow))

    @property
    def path(self):
        return "StartGameMc/MainGameMc%d" % self.number

    def shows(self, page, index):
        """Whether the slot at `index` of the held list stands wholly in view with the strip
        scrolled `page` steps up."""
        top = page * self.scroll_step
        place = index * self.slot_pitch
        return top <= place and place + self.slot_pitch <= top + self.slots_in_view * self.slot_pitch

    @property
    def last_page(self):
        page = 0
        while page * self.scroll_step < STRIP_UP_LIMIT:
            page += 1
        return page


def corridor(rooms):
    """Rooms side by side: RightBtn to the next, LeftBtn to the one before."""
    arrows = {}
    for room in range(1, rooms + 1):
        arrows[room] = {}
        if room > 1:
            arrows[room]["LeftBtn"] = room - 1
        if room < rooms:
            arrows[room]["RightBtn"] = room + 1
    return arrows


def flag_set(n):
    """The check that the level's flag n is set."""
    return "expect state HIT_ARR[%d] 1" % n


class Cut(Exception):
    """The walk stops here: the place it was to be cut at."""


class Walk:
    def __init__(self, level, restart_in_room=None, dialog_in_lock=False, cut_in_room=None,
                 restart_why=None):
        self.level = level
        # With a reason, the walk quits at the restart place of that reason only.
        self.restart_why = restart_why
        self.cut_in_room = cut_in_room
        self.dialog_in_lock = dialog_in_lock
        self.dialog_opened = False
        self.lines = []
        self.held = []  # newest first, as the game's list
        self.page = 0  # how many steps the strip stands scrolled up
        self.room = 1
        self.closed = set(level.closed)
        self.restart_in_room = restart_in_room
        self.restarted = False
        self.completed = False

    # ---- output ----
    def say(self, *commands):
        self.lines.extend(commands)

    def note(self, text):
        self.lines.append("")
        self.lines.append("# " + text)

    # ---- the level select page, New and Continue ----
    def enter_level(self):
        self.say("base /", "settle", "tap play_btn", "tap next_btns")
        if self.level.number > 1:
            # Levels 2 to 6 open for the run by the rewarded video's dialog; a run starts with
            # them locked again.
            self.say("tap L%d" % self.level.number, "tap level_ad/levelYes", "settle",
                     "expect L%d frame 1" % self.level.number)
        self.say("tap L%d" % self.level.number,
                 "# the level object comes a frame after the game screen, its start page next",
                 "frames 2", "base " + self.level.path)

    def new_game(self):
        self.enter_level()
        self.say("tap play_btn", "settle", "expect /" + self.level.path + " label a1")

    def quits_here(self, why=None):
        return (self.restart_in_room == self.room and not self.restarted
                and (self.restart_why is None or why == self.restart_why))

    def restart_here(self, why, then=None):
        """Quits as the exit dialog's Yes would (saving), starts again and continues, when this
        walk is the one that quits in this room; says whether it did. Continue leads back to
        the room, or to the level clip's label `then` where the saved state leads elsewhere."""
        if not self.quits_here(why):
            return False
        self.restarted = True
        self.note("the app quits here (" + why + "), starts again, and the level continues")
        self.say("restart")
        self.enter_level()
        self.say("expect loadbtn frame 1", "tap loadbtn", "settle",
                 "expect /" + self.level.path + " label " + (then or "a" + str(self.room)))
        # The level clip is a new one: its strip stands at the top.
        self.page = 0
        return True

    def restart_in_view(self, why, k, label):
        """A restart place inside close-up k: Continue opens it again at its label a<label>."""
        if not self.restart_here(why):
            return False
        self.expect_view(k, label)
        return True

    def random_play_here(self, why):
        """Where the monkey's random play in this room starts: a walk to be cut in this room
        ends at the first of these it reaches there."""
        if self.cut_in_room == self.room:
            self.note("random play starts here: " + why)
            raise Cut()

    def dialog_during_wait(self):
        """In the walk that opens the exit dialog during the first dial lock's wait: Back, No,
        then two taps on Down at once. The dialog gives the solving tap's lock back, so the taps
        are lost and the lock opens as it would have."""
        if not self.dialog_in_lock or self.dialog_opened:
            return
        self.dialog_opened = True
        if self.lines[-1] == "settle":
            self.lines.pop()  # the solving tap's wait is still running
        self.note("Back and No during the lock's wait, then Down twice: the taps are lost")
        down = "tap %d %d" % self.level.down_at
        self.say("key back", "tap /ext_level/exNo", "expect locked", down, down, "settle")

    def expect_completed(self):
        """The completion page resets the level, so only what it shows is left to check."""
        self.completed = True
        self.say("expect /" + self.level.path + " label FinalPage",
                 "expect total_txt visible",
                 "expect slot LEVEL%d empty" % self.level.number,
                 "expect state GAME_Arr []")

    # ---- walking ----
    def arrow_opens(self, room, arrow):
        self.closed.discard((room, arrow))

    def arrow_closes(self, room, arrow):
        self.closed.add((room, arrow))

    def way(self, room):
        """The arrows of a shortest walk from here to `room` through the open arrows."""
        came = {self.room: None}
        queue = [self.room]
        while queue and room not in came:
            here = queue.pop(0)
            leads = self.level.arrows.get(here, {})
            for arrow in sorted(leads, key=ARROWS.index):
                there = leads[arrow]
                if (here, arrow) not in self.closed and there not in came:
                    came[there] = (here, arrow)
                    queue.append(there)
        if room not in came:
            raise ValueError("no open way from room %d to room %d" % (self.room, room))
        taps = []
        while came[room] is not None:
            room, arrow = came[room]
            taps.insert(0, arrow)
        return taps

    def walk(self, room):
        for arrow in self.way(room):
            self.say("tap " + arrow, "settle")
        self.room = room
        self.say("expect /" + self.level.path + " label a" + str(room),
                 "expect sizetxt text %d" % room)

    def spot(self, k):
        return "Clip%d/m%d" % (self.room, k)

    def sub(self, k):
        return "Clip%d/m%d/m%d_1" % (self.room, k, k)

    def open(self, k):
        self.say("tap " + self.spot(k), "settle")

    def hit(self, k, name="hitMc"):
        """Close-up k's use target: hitMc, or hitMc1 where it takes a second item."""
        return "%s/%s" % (self.sub(k), name)

    def click(self, k):
        """The tap on a close-up's own view that brings up what it holds."""
        self.say("tap %s/clickmc" % self.sub(k), "settle")

    def down(self):
        self.say("tap DownBtn", "settle")

    def take(self, k, *items):
        """Picks up what lies in close-up k, in that order, and leaves it with Down."""
        for item in items:
            self.pick(self.sub(k), item)
        self.down()

    def taps(self, path, n):
        for _ in range(n):
            self.say("tap " + path, "settle")

    # ---- the inventory ----
    def in_view(self, page):
        return any(self.level.shows(page, i) for i in range(len(self.held)))

    def scroll_to(self, item):
        index = self.held.index(item)
        pages = [p for p in range(self.level.last_page + 1) if self.level.shows(p, index)]
        if not pages:
            raise ValueError("item %d at place %d never comes wholly into view" % (item, index))
        want = min(pages, key=lambda p: (abs(p - self.page), p))
        while self.page < want:
            self.say("tap PAN_MC/Up_Arr", "settle")
            self.page += 1
        while self.page > want:
            self.say("tap PAN_MC/Down_Arr", "settle")
            self.page -= 1

    def select(self, item):
        self.scroll_to(item)
        self.say("tap PAN_MC/CONT_MC/md%d" % item)
        self.say("expect PAN_MC/CONT_MC/md%d frame 2" % item)

    def offer(self, item, target, settle=True):
        """Selects `item` and taps `target` with it; where the item goes is the caller's to say
        (used, leaves, or still held)."""
        self.select(item)
        self.say("tap " + target)
        if settle:
            self.say("settle")

    def used(self, item):
        self.held.remove(item)
        self.say("expect state OBJECTTAKE_ARR[%d][1] 1" % item)

    def use(self, item, target):
        self.offer(item, target)
        self.used(item)
        # The strip keeps its place when the list shrinks; the player scrolls back.
        while self.page > 0 and not self.in_view(self.page):
            self.say("tap PAN_MC/Down_Arr", "settle")
            self.page -= 1

    def use_saving_midway(self, item, target, why):
        """A use whose item leaves at the tap while its flag comes at the end of the animation:
        when this room is the one to quit in, the app quits in between, and Continue must still
        lead to the flag."""
        if not self.quits_here(why):
            self.use(item, target)
            return
        self.offer(item, target, settle=False)
        self.used(item)
        self.restart_here(why)
        self.say("settle")

    def use_on(self, item, k, hit="hitMc"):
        self.use(item, self.hit(k, hit))

    def pick(self, path, item):
        self.say("tap %s/obj%d_0" % (path, item), "settle")
        self.held.insert(0, item)
        self.page = 0
        self.say("expect state OBJECTTAKE_ARR[%d][1] 1" % item)

    def leaves(self, item):
        """An item the game removes by itself (a window's rule, a lock that takes it, the
        level's end)."""
        self.held.remove(item)

    def open_window(self, item):
        self.scroll_to(item)
        self.say("tap PAN_MC/CONT_MC/md%d" % item, "settle",
                 "expect InWind label a%d" % self.level.windows[item])

    def close_window(self):
        self.say("tap CloseBtn", "settle", "expect InWind label empty")

    def expect_flag(self, *ns):
        self.say(*(flag_set(n) for n in ns))

    def expect_view(self, k, label):
        """Close-up k's own view stands at its label a<label>."""
        self.say("expect %s label a%d" % (self.sub(k), label))

    def expect_held(self):
        self.say("expect state GAME_Arr " + "[" + ",".join(str(i) for i in self.held) + "]")


# ---- the close-ups and windows every level has ----------------------------------------------

def dial_lock(w, k, answer, start=1, restart=False):
    """A dial lock c1, c2, ... behind its close-up's view: its dials stand at `start`; the last
    tap that completes the code opens it. With `restart`, the app quits with the first dial
    set: the close-up opens again on Continue, at its first state, with the dials back at
    `start`."""
    w.open(k)
    w.click(k)
    for d, value in enumerate(answer, start=1):
        w.taps("%s/c%d" % (w.sub(k), d), value - start)
        if d == 1 and restart and w.restart_here("with a lock half set"):
            w.expect_view(k, 1)
            w.click(k)
            w.taps("%s/c1" % w.sub(k), value - start)
    w.dialog_during_wait()
    w.expect_view(k, 4)


def unlock(w, k, answer, *rewards, flag, restart=False):
    """A dial lock that opens on what it keeps: its flag set, the rewards taken, then Down."""
    dial_lock(w, k, answer, restart=restart)
    w.expect_flag(flag)
    w.take(k, *rewards)


def use_spot(w, k, item, *rewards, flag):
    """The three-state use target: the item on hitMc, then the rewards lying in the close-up;
    back in the room, its flag is set."""
    w.open(k)
    w.use_on(item, k)
    w.take(k, *rewards)
    w.expect_flag(flag)


def read_window(w, shown, flag):
    """A window that only shows something: opening it sets its flag."""
    w.open_window(shown)
    w.expect_flag(flag)
    w.close_window()


def window_gives(w, shown, reward, flag=None, item=None, anywhere=False, check_held=True):
    """The window of the item `shown` gives `reward`, and taking it spends the item shown. The
    reward comes out on a tap on the window's clickmc, or on `item` used on its hitMc (with
    `anywhere`, on the window itself); `flag` is set before the reward is taken."""
    inner = "InWind/in_%d" % w.level.windows[shown]
    w.open_window(shown)
    if item is None:
        w.say("tap %s/clickmc" % inner, "settle")
    else:
        w.use(item, inner if anywhere else inner + "/hitMc")
    if flag is not None:
        w.expect_flag(flag)
    w.pick(inner, reward)
    w.leaves(shown)
    w.close_window()
    if check_held:
        w.expect_held()


def exit_door(w, k, item, checks=()):
    """The last use, in the open close-up k: the item goes in, the close-up closes itself, the
    door opens and the end-of-level sequence runs; `checks` are said as soon as the item is in."""
    w.offer(item, w.hit(k), settle=False)
    w.leaves(item)
    w.say(*checks)
    w.say("settle")
    w.expect_completed()


# ---- the routes and the files -----------------------------------------------------------------

def routes():
    """{level number: route module} for every level that has a route."""
    found = {}
    for path in glob.glob(os.path.join(TOOL_DIR, "level*", "route.py")):
        match = re.fullmatch(r"level([1-9][0-9]*)", os.path.basename(os.path.dirname(path)))
        if not match:
            continue
        spec = importlib.util.spec_from_file_location("level%s_route" % match[1], path)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        if module.LEVEL.number != int(match[1]):
            raise ValueError("%s describes level %d" % (path, module.LEVEL.number))
        found[module.LEVEL.number] = module
    return dict(sorted(found.items()))


def played(route, restart_in_room=None, dialog_in_lock=False, restart_why=None):
    w = Walk(route.LEVEL, restart_in_room, dialog_in_lock, restart_why=restart_why)
    route.play(w)
    n = route.LEVEL.number
    if not w.completed:
        raise ValueError("level %d's route does not reach the completion page" % n)
    if restart_in_room is not None and not w.restarted:
        raise ValueError("level %d's route never quits in room %d" % (n, restart_in_room))
    if dialog_in_lock and not w.dialog_opened:
        raise ValueError("level %d's route solves no dial lock" % n)
    return w.lines


def cut(route, room):
    """The walk from New to the route's first `random_play_here` in `room`."""
    w = Walk(route.LEVEL, cut_in_room=room)
    try:
        route.play(w)
    except Cut:
        return w.lines
    raise ValueError("level %d's route marks no place for random play in room %d"
                     % (route.LEVEL.number, room))


def prefixes(route):
    """[(file name, text)]: one script per room that leaves the level in that room, at the place
    the route marks for random play there, for the monkey to start from."""
    n = route.LEVEL.number
    out = []
    for room in range(1, route.LEVEL.rooms + 1):
        header = [
            "Level %d played from New into room %d, to the place the route marks for random" % (n, room),
            "play there: where the monkey's run in that room starts.",
            "Written by %s from tools/replay/level%d/route.py." % (WRITER, n),
        ]
        out.append(("level%d_room%d.replay" % (n, room),
                    "\n".join(["# " + l for l in header] + cut(route, room)) + "\n"))
    return out


def scripts(route):
    """[(file name, text)]: the walkthrough, one continue script per room, and the walkthrough
    with the exit dialog opened and closed in a dial lock's wait."""
    n = route.LEVEL.number
    written_by = "Written by %s from tools/replay/level%d/route.py." % (WRITER, n)
    out = [("level%d_walkthrough.replay" % n, [
        "Level %d from New to its completion page, in an order the level allows: every item" % n,
        "picked up and used, every puzzle solved, the flags and the inventory checked on the way.",
        written_by,
    ], played(route))]
    for room in range(1, route.LEVEL.rooms + 1):
        out.append(("level%d_continue_room%d.replay" % (n, room), [
            "Level %d played to its end with the app quit and started again in room %d," % (n, room),
            "then Continue: the level goes on from the saved state and still finishes.",
            written_by,
        ], played(route, room)))
    # A route may quit at more places than the first of each room: CONTINUES lists them as
    # (name, room, the reason its restart_here gives, what the script shows).
    for name, room, why, what in getattr(route, "CONTINUES", ()):
        out.append(("level%d_continue_%s.replay" % (n, name), [
            "Level %d played to its end with the app quit and started again %s," % (n, what),
            "then Continue: the level goes on from the saved state and still finishes.",
            written_by,
        ], played(route, room, restart_why=why)))
    out.append(("level%d_exit_dialog.replay" % n, [
        "Level %d played to its end with Back, No and Down in the wait of its first dial lock:" % n,
        "the exit dialog gives the game back its lock, so the lock still opens.",
        written_by,
    ], played(route, dialog_in_lock=True)))
    return [(name, "\n".join(["# " + l for l in header] + lines) + "\n")
            for name, header, lines in out]


def write(route, out_dir, texts=scripts):
    """Writes the level's scripts (or its prefixes, with texts=prefixes) into out_dir; returns
    their file names."""
    names = []
    for name, text in texts(route):
        with open(os.path.join(out_dir, name), "w", newline="\n") as f:
            f.write(text)
        names.append(name)
    return names
