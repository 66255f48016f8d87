"""Level 1's route: its six rooms in a corridor, in an order the level allows, from New to the
exit door. tools/replay/write_walkthroughs.py turns it into level 1's walkthrough and continue
replays.
"""

from walkthrough import Level, exit_door, read_window, unlock, use_spot, window_gives

LEVEL = Level(number=1, rooms=6, windows={21: 1, 9: 2, 15: 3}, slots_in_view=4, scroll_step=340)


def play(w):
    w.new_game()

    w.note("room 1, spot 3: one turn of the rotation puzzle, then its skip button; item 2")
    w.open(3)
    w.click(3)
    w.say("tap %s/r1" % w.sub(3), "settle")
    if w.restart_here("in the rotation puzzle"):
        w.click(3)
        w.say("tap %s/r1" % w.sub(3), "settle")
    w.say("tap %s/skipbtn" % w.sub(3), "settle")
    w.expect_flag(3)
    w.take(3, 2)

    w.note("room 3, spot 4: the clue of room 6's lock, seen by opening it")
    w.walk(3)
    w.open(4)
    w.expect_flag(20)
    w.down()

    w.note("room 6: the tin box lying there, the lock of spot 2 (5 4 2 7), item 2 at spot 3")
    w.walk(6)
    w.pick("Clip6", 21)
    unlock(w, 2, (5, 4, 2, 7), 19, flag=37, restart=True)
    use_spot(w, 3, 2, 20, flag=38)

    w.note("room 1, spot 1: the switch goes in; the close-up closes by itself")
    w.walk(1)
    w.open(1)
    w.use_on(19, 1)
    w.expect_flag(1)
    w.say("expect DownBtn hidden")

    w.note("room 3, spot 1: the lit panel shows the code of room 5's lock")
    w.walk(3)
    w.open(1)
    w.click(1)
    w.expect_flag(17)
    w.down()

    w.note("room 5, spot 3: its lock (4 5 7 2); item 16")
    w.walk(5)
    unlock(w, 3, (4, 5, 7, 2), 16, flag=34)

    w.note("room 3, spot 6: the knob; item 25")
    w.walk(3)
    use_spot(w, 6, 16, 25, flag=22)

    w.note("room 5, spot 1: the key card; item 14")
    w.walk(5)
    use_spot(w, 1, 25, 14, flag=31)

    w.note("room 4, spot 5: the lever shows the code of room 2's lock at spot 5")
    w.walk(4)
    w.open(5)
    w.use_saving_midway(14, w.hit(5), "during the animation after the lever")
    w.expect_flag(27)
    w.down()

    w.note("room 2: the lock of spot 5 (7 8 9 6), item 9; the slide goes into the projector")
    w.walk(2)
    unlock(w, 5, (7, 8, 9, 6), 9, flag=12)
    w.use(20, "Clip2/Projector/hitMc")
    w.expect_flag(13)
    w.say("expect Clip2/Projector label a3")

    w.random_play_here("the projector lit, the envelope held and its window not yet opened")
    w.note("the envelope's window: opened, its coin taken; the envelope is gone")
    window_gives(w, 9, 23, flag=40)

    w.note("room 4, spot 4: the coin; item 13")
    w.walk(4)
    use_spot(w, 4, 23, 13, flag=28)

    w.note("room 6, spot 1: the screwdriver; item 18")
    w.walk(6)
    w.random_play_here("the coin held, the screwdriver's spot not yet used")
    use_spot(w, 1, 13, 18, flag=36)

    w.note("room 1, spot 5: the zip pull opens the bag; item 3; two Downs")
    w.walk(1)
    w.open(5)
    w.click(5)
    w.use_on(18, 5)
    w.expect_flag(6)
    w.take(5, 3)
    w.expect_view(5, 1)
    w.down()

    w.note("room 4, spot 2: the wood block completes the sliding blocks; solved, item 11")
    w.walk(4)
    w.random_play_here("the wood block held, the sliding blocks not yet started")
    w.open(2)
    w.click(2)
    w.use_on(3, 2)
    w.expect_flag(25)
    w.expect_view(2, 4)
    solve_blocks(w)
    w.expect_flag(30)
    w.take(2, 11)

    w.note("room 5, spot 4: the magnet behind the sub-view; item 17")
    w.walk(5)
    w.random_play_here("the magnet held, its sub-view not yet opened")
    w.open(4)
    w.click(4)
    w.use_on(11, 4)
    w.expect_flag(35)
    w.take(4, 17)

    w.note("room 2, spot 3: the hook; item 8")
    w.walk(2)
    use_spot(w, 3, 17, 8, flag=10)

    w.note("room 3, spot 2: the scissors; item 24")
    w.walk(3)
    use_spot(w, 2, 8, 24, flag=18)

    w.note("room 2: the cable runs the projector to its end; room 4's spot 1 opens")
    w.walk(2)
    w.use(24, "Clip2/Projector/hitMc1")
    w.say("expect Clip2/Projector label a5")
    w.expect_flag(15)
    w.say("expect state COMPLETE_ARR4[1] 0")

    w.note("room 4, spot 1: the projected panel shows the order of room 1's buttons")
    w.walk(4)
    w.open(1)
    w.click(1)
    w.expect_flag(29)
    w.down()

    w.note("room 1, spot 2: red six times, green three times, blue four times; item 1")
    w.walk(1)
    w.open(2)
    w.click(2)
    for button, times in ((1, 6), (2, 3), (3, 4)):
        w.taps("%s/c%d" % (w.sub(2), button), times)
    w.expect_flag(2)
    w.take(2, 1)

    w.note("the tin box's window: the small key opens it; the bulb taken, the tin is gone")
    window_gives(w, 21, 22, flag=39, item=1)

    w.note("room 3, spot 3: the bulb lights the code of room 2's lock at spot 2")
    w.walk(3)
    w.open(3)
    w.use_saving_midway(22, w.hit(3), "during the animation after the bulb")
    w.expect_flag(19)
    w.down()

    w.note("room 2, spot 2: its lock (5 2 3 6); item 7")
    w.walk(2)
    unlock(w, 2, (5, 2, 3, 6), 7, flag=9, restart=True)

    w.note("room 1, spot 4: the crowbar opens the crate, which closes by itself; items 4 and 5")
    w.walk(1)
    w.random_play_here("the crowbar held, the crate still shut")
    w.open(4)
    w.use_on(7, 4)
    w.expect_flag(4)
    w.pick("Clip1/m4/m4_2", 4)
    w.pick("Clip1/m4/m4_2", 5)

    w.note("room 4, spot 3: the battery; item 12")
    w.walk(4)
    use_spot(w, 3, 4, 12, flag=26)

    w.note("room 5, spot 2: the crank, then the gear; item 15")
    w.walk(5)
    w.open(2)
    w.use_on(5, 2)
    w.expect_flag(32)
    w.restart_in_view("between the two uses of one close-up", 2, 3)
    w.use_on(12, 2, "hitMc1")
    w.expect_flag(33)
    w.take(2, 15)

    w.note("the note's window shows the up/down lock's code")
    read_window(w, 15, 41)

    w.note("room 2, spot 4: the up/down lock (6 7 8) takes the note; item 10")
    w.walk(2)
    w.open(4)
    w.click(4)
    for wheel, value in ((1, 6), (2, 7), (3, 8)):
        w.taps("%s/d%d" % (w.sub(4), wheel), value - UPDOWN_START[wheel])
    w.leaves(15)
    w.expect_flag(11)
    w.take(4, 10)

    w.note("room 2, spot 1: the fuse; item 6, the door key")
    use_spot(w, 1, 10, 6, flag=8)
    w.expect_held()
    w.say("expect state GAME_Arr [6]")

    w.note("room 3, spot 5: the door key; the close-up closes, the door opens, the level ends")
    w.walk(3)
    w.random_play_here("the door key held, the door still shut")
    w.open(5)
    exit_door(w, 5, 6)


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
