"""Writes the replay scripts that play level 1 from New to its completion page:

    tests/replay/game/level1_walkthrough.replay   the whole level in one go
    tests/replay/game/level1_continue_room<n>.replay
                                                  the same, with the app quit and started again
                                                  in the middle of room n, then Continue

Run from the repository root: python3 tools/replay/level1_walkthrough.py

The script keeps track of the inventory as the game lays it out (newest item on top, four slots
in view, the strip back at the top after every pick-up), so it scrolls to an item before
pressing its slot, as a player would.
"""

import os

OUT = os.environ.get("REPLAY_OUT", "tests/replay/game")
LEVEL = "StartGameMc/MainGameMc1"
SLOTS_IN_VIEW = 4
WINDOW_OF = {21: 1, 9: 2, 15: 3}  # items whose slot opens an inspection window


class Walk:
    def __init__(self, restart_in_room=None):
        self.lines = []
        self.held = []  # newest first, as the game's list
        self.page = 0  # the strip's scroll position, in whole pages of four slots
        self.room = 1
        self.restart_in_room = restart_in_room
        self.restarted = False

    # ---- output ----
    def say(self, *commands):
        self.lines.extend(commands)

    def note(self, text):
        self.lines.append("")
        self.lines.append("# " + text)

    # ---- the level select page, New and Continue ----
    def enter_level(self):
        self.say("base /", "settle", "tap play_btn", "tap next_btns", "tap L1",
                 "# the level object comes a frame after the game screen, its start page next",
                 "frames 2", "base " + LEVEL)

    def new_game(self):
        self.enter_level()
        self.say("tap play_btn", "settle", "expect /" + LEVEL + " label a1")

    # Quits as the exit dialog's Yes would (saving), starts again and continues.
    def restart_here(self, why):
        if self.restart_in_room != self.room or self.restarted:
            return False
        self.restarted = True
        self.note("the app quits here (" + why + "), starts again, and the level continues")
        self.say("restart")
        self.enter_level()
        self.say("expect loadbtn frame 1", "tap loadbtn", "settle",
                 "expect /" + LEVEL + " label a" + str(self.room))
        # The level clip is a new one: its strip stands at the top.
        self.page = 0
        return True

    # ---- walking ----
    def walk(self, room):
        while self.room < room:
            self.say("tap RightBtn", "settle")
            self.room += 1
        while self.room > room:
            self.say("tap LeftBtn", "settle")
            self.room -= 1
        self.say("expect /" + LEVEL + " label a" + str(room), "expect sizetxt text %d" % room)

    def spot(self, k):
        return "Clip%d/m%d" % (self.room, k)

    def sub(self, k):
        return "Clip%d/m%d/m%d_1" % (self.room, k, k)

    def open(self, k):
        self.say("tap " + self.spot(k), "settle")

    def down(self):
        self.say("tap DownBtn", "settle")

    # ---- the inventory ----
    def scroll_to(self, item):
        want = self.held.index(item) // SLOTS_IN_VIEW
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

    def used(self, item):
        self.held.remove(item)
        self.say("expect state OBJECTTAKE_ARR[%d][1] 1" % item)

    def use(self, item, target):
        self.select(item)
        self.say("tap " + target, "settle")
        self.used(item)
        # The strip keeps its place when the list shrinks; the player scrolls back.
        while self.page * SLOTS_IN_VIEW >= max(len(self.held), 1):
            self.say("tap PAN_MC/Down_Arr", "settle")
            self.page -= 1

    # A use whose item leaves at the tap while its flag comes at the end of the animation: when
    # this room is the one to quit in, the app quits in between, and Continue must still lead
    # to the flag.
    def use_saving_midway(self, item, target, why):
        if self.restart_in_room != self.room or self.restarted:
            self.use(item, target)
            return
        self.select(item)
        self.say("tap " + target)
        self.used(item)
        self.restart_here(why)
        self.say("settle")

    def pick(self, path, item):
        self.say("tap %s/obj%d_0" % (path, item), "settle")
        self.held.insert(0, item)
        self.page = 0
        self.say("expect state OBJECTTAKE_ARR[%d][1] 1" % item)

    def leaves(self, item):
        """An item the game removes by itself (a window's rule, the up/down lock)."""
        self.held.remove(item)

    def open_window(self, item):
        self.scroll_to(item)
        self.say("tap PAN_MC/CONT_MC/md%d" % item, "settle",
                 "expect InWind label a%d" % WINDOW_OF[item])

    def close_window(self):
        self.say("tap CloseBtn", "settle", "expect InWind label empty")

    def taps(self, path, n):
        for _ in range(n):
            self.say("tap " + path, "settle")

    def expect_flag(self, n):
        self.say("expect state HIT_ARR[%d] 1" % n)

    def expect_held(self):
        self.say("expect state GAME_Arr " + "[" + ",".join(str(i) for i in self.held) + "]")


# ---- the close-ups, in the order the level allows --------------------------------------------

def dial_lock(w, k, answer, restart=False):
    """A four-dial lock: its dials start at 1; the last tap that completes the code opens it.
    With `restart`, the app quits with the first dial set: the close-up opens again on
    Continue, at its first state, with the dials back at 1."""
    w.open(k)
    w.say("tap %s/clickmc" % w.sub(k), "settle")
    for d, value in enumerate(answer, start=1):
        w.taps("%s/c%d" % (w.sub(k), d), value - 1)
        if d == 1 and restart and w.restart_here("with a lock half set"):
            w.say("expect %s label a1" % w.sub(k), "tap %s/clickmc" % w.sub(k), "settle")
            w.taps("%s/c1" % w.sub(k), value - 1)
    w.say("expect %s label a4" % w.sub(k))


def use_spot(w, k, item, reward=None):
    """The three-state use target: the item on hitMc, then the reward lying in the close-up."""
    w.open(k)
    w.use(item, "%s/hitMc" % w.sub(k))
    if reward:
        w.pick(w.sub(k), reward)
    w.down()


def play(w):
    w.new_game()

    w.note("room 1, spot 3: one turn of the rotation puzzle, then its skip button; item 2")
    w.open(3)
    w.say("tap %s/clickmc" % w.sub(3), "settle")
    w.say("tap %s/r1" % w.sub(3), "settle")
    if w.restart_here("in the rotation puzzle"):
        w.say("tap %s/clickmc" % w.sub(3), "settle", "tap %s/r1" % w.sub(3), "settle")
    w.say("tap %s/skipbtn" % w.sub(3), "settle")
    w.expect_flag(3)
    w.pick(w.sub(3), 2)
    w.down()

    w.note("room 3, spot 4: the clue of room 6's lock, seen by opening it")
    w.walk(3)
    w.open(4)
    w.expect_flag(20)
    w.down()

    w.note("room 6: the tin box lying there, the lock of spot 2 (5 4 2 7), item 2 at spot 3")
    w.walk(6)
    w.pick("Clip6", 21)
    dial_lock(w, 2, (5, 4, 2, 7), restart=True)
    w.expect_flag(37)
    w.pick(w.sub(2), 19)
    w.down()
    use_spot(w, 3, 2, 20)
    w.expect_flag(38)

    w.note("room 1, spot 1: the switch goes in; the close-up closes by itself")
    w.walk(1)
    w.open(1)
    w.use(19, "%s/hitMc" % w.sub(1))
    w.expect_flag(1)
    w.say("expect DownBtn hidden")

    w.note("room 3, spot 1: the lit panel shows the code of room 5's lock")
    w.walk(3)
    w.open(1)
    w.say("tap %s/clickmc" % w.sub(1), "settle")
    w.expect_flag(17)
    w.down()

    w.note("room 5, spot 3: its lock (4 5 7 2); item 16")
    w.walk(5)
    dial_lock(w, 3, (4, 5, 7, 2))
    w.expect_flag(34)
    w.pick(w.sub(3), 16)
    w.down()

    w.note("room 3, spot 6: the knob; item 25")
    w.walk(3)
    use_spot(w, 6, 16, 25)
    w.expect_flag(22)

    w.note("room 5, spot 1: the key card; item 14")
    w.walk(5)
    use_spot(w, 1, 25, 14)
    w.expect_flag(31)

    w.note("room 4, spot 5: the lever shows the code of room 2's lock at spot 5")
    w.walk(4)
    w.open(5)
    w.use_saving_midway(14, "%s/hitMc" % w.sub(5), "during the animation after the lever")
    w.expect_flag(27)
    w.down()

    w.note("room 2: the lock of spot 5 (7 8 9 6), item 9; the slide goes into the projector")
    w.walk(2)
    dial_lock(w, 5, (7, 8, 9, 6))
    w.expect_flag(12)
    w.pick(w.sub(5), 9)
    w.down()
    w.use(20, "Clip2/Projector/hitMc")
    w.expect_flag(13)
    w.say("expect Clip2/Projector label a3")

    w.note("the envelope's window: opened, its coin taken; the envelope is gone")
    w.open_window(9)
    w.say("tap InWind/in_2/clickmc", "settle")
    w.expect_flag(40)
    w.pick("InWind/in_2", 23)
    w.leaves(9)
    w.close_window()
    w.expect_held()

    w.note("room 4, spot 4: the coin; item 13")
    w.walk(4)
    use_spot(w, 4, 23, 13)
    w.expect_flag(28)

    w.note("room 6, spot 1: the screwdriver; item 18")
    w.walk(6)
    use_spot(w, 1, 13, 18)
    w.expect_flag(36)

    w.note("room 1, spot 5: the zip pull opens the bag; item 3; two Downs")
    w.walk(1)
    w.open(5)
    w.say("tap %s/clickmc" % w.sub(5), "settle")
    w.use(18, "%s/hitMc" % w.sub(5))
    w.expect_flag(6)
    w.pick(w.sub(5), 3)
    w.down()
    w.say("expect %s label a1" % w.sub(5))
    w.down()

    w.note("room 4, spot 2: the wood block completes the sliding blocks; solved, item 11")
    w.walk(4)
    w.open(2)
    w.say("tap %s/clickmc" % w.sub(2), "settle")
    w.use(3, "%s/hitMc" % w.sub(2))
    w.expect_flag(25)
    w.say("expect %s label a4" % w.sub(2))
    solve_blocks(w)
    w.expect_flag(30)
    w.pick(w.sub(2), 11)
    w.down()

    w.note("room 5, spot 4: the magnet behind the sub-view; item 17")
    w.walk(5)
    w.open(4)
    w.say("tap %s/clickmc" % w.sub(4), "settle")
    w.use(11, "%s/hitMc" % w.sub(4))
    w.expect_flag(35)
    w.pick(w.sub(4), 17)
    w.down()

    w.note("room 2, spot 3: the hook; item 8")
    w.walk(2)
    use_spot(w, 3, 17, 8)
    w.expect_flag(10)

    w.note("room 3, spot 2: the scissors; item 24")
    w.walk(3)
    use_spot(w, 2, 8, 24)
    w.expect_flag(18)

    w.note("room 2: the cable runs the projector to its end; room 4's spot 1 opens")
    w.walk(2)
    w.use(24, "Clip2/Projector/hitMc1")
    w.say("expect Clip2/Projector label a5")
    w.expect_flag(15)
    w.say("expect state COMPLETE_ARR4[1] 0")

    w.note("room 4, spot 1: the projected panel shows the order of room 1's buttons")
    w.walk(4)
    w.open(1)
    w.say("tap %s/clickmc" % w.sub(1), "settle")
    w.expect_flag(29)
    w.down()

    w.note("room 1, spot 2: red six times, green three times, blue four times; item 1")
    w.walk(1)
    w.open(2)
    w.say("tap %s/clickmc" % w.sub(2), "settle")
    for button, times in ((1, 6), (2, 3), (3, 4)):
        w.taps("%s/c%d" % (w.sub(2), button), times)
    w.expect_flag(2)
    w.pick(w.sub(2), 1)
    w.down()

    w.note("the tin box's window: the small key opens it; the bulb taken, the tin is gone")
    w.open_window(21)
    w.select(1)
    w.say("tap InWind/in_1/hitMc", "settle")
    w.used(1)
    w.expect_flag(39)
    w.pick("InWind/in_1", 22)
    w.leaves(21)
    w.close_window()
    w.expect_held()

    w.note("room 3, spot 3: the bulb lights the code of room 2's lock at spot 2")
    w.walk(3)
    w.open(3)
    w.use_saving_midway(22, "%s/hitMc" % w.sub(3), "during the animation after the bulb")
    w.expect_flag(19)
    w.down()

    w.note("room 2, spot 2: its lock (5 2 3 6); item 7")
    w.walk(2)
    dial_lock(w, 2, (5, 2, 3, 6), restart=True)
    w.expect_flag(9)
    w.pick(w.sub(2), 7)
    w.down()

    w.note("room 1, spot 4: the crowbar opens the crate, which closes by itself; items 4 and 5")
    w.walk(1)
    w.open(4)
    w.use(7, "%s/hitMc" % w.sub(4))
    w.expect_flag(4)
    w.pick("Clip1/m4/m4_2", 4)
    w.pick("Clip1/m4/m4_2", 5)

    w.note("room 4, spot 3: the battery; item 12")
    w.walk(4)
    use_spot(w, 3, 4, 12)
    w.expect_flag(26)

    w.note("room 5, spot 2: the crank, then the gear; item 15")
    w.walk(5)
    w.open(2)
    w.use(5, "%s/hitMc" % w.sub(2))
    w.expect_flag(32)
    if w.restart_here("between the two uses of one close-up"):
        w.say("expect %s label a3" % w.sub(2))
    w.use(12, "%s/hitMc1" % w.sub(2))
    w.expect_flag(33)
    w.pick(w.sub(2), 15)
    w.down()

    w.note("the note's window shows the up/down lock's code")
    w.open_window(15)
    w.expect_flag(41)
    w.close_window()

    w.note("room 2, spot 4: the up/down lock (6 7 8) takes the note; item 10")
    w.walk(2)
    w.open(4)
    w.say("tap %s/clickmc" % w.sub(4), "settle")
    for wheel, value in ((1, 6), (2, 7), (3, 8)):
        w.taps("%s/d%d" % (w.sub(4), wheel), value - UPDOWN_START[wheel])
    w.leaves(15)
    w.expect_flag(11)
    w.pick(w.sub(4), 10)
    w.down()

    w.note("room 2, spot 1: the fuse; item 6, the door key")
    use_spot(w, 1, 10, 6)
    w.expect_flag(8)
    w.expect_held()
    w.say("expect state GAME_Arr [6]")

    w.note("room 3, spot 5: the door key; the close-up closes, the door opens, the level ends")
    w.walk(3)
    w.open(5)
    w.select(6)
    w.say("tap %s/hitMc" % w.sub(5))
    w.held.remove(6)
    # The close-up closes itself, the door opens and the end-of-level sequence runs; the
    # completion page resets the level, so only what it shows is left to check.
    w.say("settle")
    w.say("expect /" + LEVEL + " label FinalPage",
          "expect total_txt visible",
          "expect slot LEVEL1 empty",
          "expect state GAME_Arr []")


# The up/down lock's wheels stand where the art puts them when the sub-view first opens.
UPDOWN_START = {1: 1, 2: 1, 3: 1}


def solve_blocks(w):
    """The sliding blocks from their start positions: filled in from the art."""
    for line in BLOCKS:
        w.say(line.replace("SUB", w.sub(2)))


# Each block to the corner across from it, every push held until the block stops against a
# wall or a block. The puzzle is solved as block 1 arrives, which locks input, so the pointer is
# let go with a tap beside the tray.
BLOCKS = []
for block, arrows in ((4, (1, 2, 3)), (3, (4, 3)), (2, (1, 2)), (1, (1, 4))):
    BLOCKS.append("tap SUB/b%d" % block)
    for arrow in arrows:
        BLOCKS += ["press SUB/r%d" % arrow, "wait 2500"]
        BLOCKS.append("release SUB/r%d" % arrow if (block, arrow) != (1, 4) else "tap 700 460")
BLOCKS.append("settle")


def write(name, walk, header):
    play(walk)
    text = "\n".join(["# " + l for l in header] + walk.lines) + "\n"
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)


if __name__ == "__main__":
    write("level1_walkthrough.replay", Walk(), [
        "Level 1 from New to its completion page, in an order the level allows: every item",
        "picked up and used, every puzzle solved, the flags and the inventory checked on the way.",
        "Written by tools/replay/level1_walkthrough.py.",
    ])
    for room in range(1, 7):
        write("level1_continue_room%d.replay" % room, Walk(restart_in_room=room), [
            "Level 1 played to its end with the app quit and started again in room %d," % room,
            "then Continue: the level goes on from the saved state and still finishes.",
            "Written by tools/replay/level1_walkthrough.py.",
        ])
