"""Level 4's route: three rooms in a row behind two doors, from New to the exit door in room
3's stone flower. tools/replay/write_walkthroughs.py turns it into level 4's walkthrough and
continue replays.

Room 1 starts with no arrow; door 1 (spot 9) opens its Right arrow, door 2 (room 2 spot 11)
room 2's. The continue scripts quit inside a dial lock in rooms 1 and 2, with the stone flower
half filled in room 3, before and after each door, between the blind's crank and its winding,
and between the machine's two gears.
"""

from walkthrough import Level, exit_door, flag_set, unlock, use_spot, window_gives

LEVEL = Level(number=4, rooms=3, windows={28: 1, 4: 2, 11: 3}, slots_in_view=4,
              scroll_step=340, closed={(1, "RightBtn"), (2, "RightBtn")})

# (name, room, the reason its restart_here gives, what the script shows)
CONTINUES = (
    ("door1_before", 1, "before door 1 opens", "in room 1 before door 1 opens"),
    ("door1_after", 1, "after door 1 opened", "in room 1 after door 1 opened"),
    ("door2_before", 2, "before door 2 opens", "in room 2 before door 2 opens"),
    ("door2_after", 2, "after door 2 opened", "in room 2 after door 2 opened"),
    ("flower", 3, "with the stone flower half filled", "in room 3 with two gems set"),
    ("machine", 3, "between the machine's two gears", "in room 3 between the machine's gears"),
)


def arrows(w, room, row):
    w.say("expect state BTN_Array[%d] %s" % (room, row))


def play(w):
    w.new_game()
    w.say("expect state CFRAME 1", "expect LeftBtn hidden", "expect RightBtn hidden")
    arrows(w, 1, "[0,0,0,0]")
    w.say("expect state COMPLETE_ARR1[3] 1")

    w.note("room 1: the crowbar, the jar, the oil can and the music box lie on the floor")
    for item in (1, 4, 6, 11):
        w.pick("Clip1", item)
    w.expect_held()

    w.note("spot 1: the crowbar prises the clamp off; the close-up closes, the barrel bursts")
    w.open(1)
    w.use_on(1, 1)
    w.expect_flag(1, 2, 3)
    w.say("expect DownBtn hidden", "expect Clip1/barel label a3")
    w.pick("Clip1/barel", 2)
    w.random_play_here("the hammer held, the crate still shut")

    w.note("spot 2: the hammer opens the crate; the rag")
    use_spot(w, 2, 2, 3, flag=4)

    w.note("the jar's window: the rag, then the oil can; the wheel taken, the jar is gone")
    w.open_window(4)
    w.use(3, "InWind/in_2/hitMc")
    w.expect_flag(5)
    w.say("expect InWind/in_2 label a3")
    w.use(6, "InWind/in_2/hitMc1")
    w.expect_flag(6)
    w.pick("InWind/in_2", 5)
    w.leaves(4)
    w.close_window()
    w.expect_held()

    w.note("the chair takes the wheel and rolls aside: the cupboard opens at once")
    w.use(5, "Clip1/Chair/hitMc")
    w.expect_flag(7)
    w.say("expect Clip1/Chair label a2", "expect state COMPLETE_ARR1[3] 0")

    w.note("spot 3: the torch in the cupboard")
    w.open(3)
    w.take(3, 7)
    w.say("expect state COMPLETE_ARR1[3] 1")

    w.note("spot 4: the cover pulled aside, the torch lights the chest's code")
    w.open(4)
    w.click(4)
    w.expect_flag(8)
    w.use_on(7, 4)
    w.expect_flag(9)
    w.expect_view(4, 5)
    w.down()

    w.note("spot 5: the chest's lock (7 3 4 6); the seed bag")
    unlock(w, 5, (7, 3, 4, 6), 8, flag=10, restart=True)
    w.say("expect state COMPLETE_ARR1[4] 1", "expect state COMPLETE_ARR1[5] 1")

    w.note("spot 6: the seeds sown, the close-up closes; the plant knocks the magnet down")
    w.open(6)
    w.use_on(8, 6)
    w.expect_flag(11, 12)
    w.say("expect Clip1/m6/m6_2 label a3")
    w.pick("Clip1/m6/m6_2", 9)

    w.note("spot 7: the magnet draws the coin out of the clock")
    use_spot(w, 7, 9, 10, flag=13)

    w.note("the music box's window: the coin plays it; the little key taken, the box is gone")
    window_gives(w, 11, 12, flag=14, item=10, check_held=False)

    w.note("spot 8: the little key opens the strongbox; the door key and the blue gem")
    w.open(8)
    w.use_on(12, 8)
    w.expect_flag(15)
    w.take(8, 13, 14)
    w.expect_held()
    w.say("expect state GAME_Arr [14,13]")
    w.restart_here("before door 1 opens")

    w.note("spot 9: the door key; the close-up closes, door 1 opens with the Right arrow")
    w.open(9)
    w.use_on(13, 9)
    w.expect_flag(16, 17, 18)
    arrows(w, 1, "[0,1,0,0]")
    w.say("expect RightBtn visible", "expect LeftBtn hidden", "expect Clip1/door1 label a3")
    w.arrow_opens(1, "RightBtn")
    w.restart_here("after door 1 opened")
    w.say("expect RightBtn visible")

    w.note("room 2: only Left shows until door 2 opens; the magnifier lies on the floor")
    w.walk(2)
    w.say("expect state CFRAME 2", "expect LeftBtn visible", "expect RightBtn hidden")
    arrows(w, 2, "[1,0,0,0]")
    w.say("expect state COMPLETE_ARR2[7] 1", "expect state COMPLETE_ARR2[8] 1",
          "expect Clip2/m8/green hidden")
    w.pick("Clip2", 15)

    w.note("spot 1: the magnifier reads the blue box's code on the map")
    w.open(1)
    w.use_on(15, 1)
    w.expect_flag(19)
    w.down()

    w.note("spot 4: the blue box's lock (6 5 2 4); the screwdriver")
    unlock(w, 4, (6, 5, 2, 4), 16, flag=20, restart=True)
    w.say("expect state COMPLETE_ARR2[1] 1")
    w.random_play_here("the screwdriver held, the vent still shut")

    w.note("spot 9: the screwdriver opens the vent; the bulb")
    use_spot(w, 9, 16, 17, flag=21)

    w.note("spot 10: the bulb lights the desk lamp and the red cabinet's code")
    w.open(10)
    w.use_on(17, 10)
    w.expect_flag(22)
    w.down()

    w.note("spot 2: the red cabinet's lock (1 5 3 6); the fuse")
    unlock(w, 2, (1, 5, 3, 6), 18, flag=23)
    w.say("expect state COMPLETE_ARR2[10] 1")

    w.note("spot 6: the curtain pulled aside; the fuse box is armed before the close-up closes")
    w.open(6)
    w.click(6)
    w.expect_flag(24)
    w.say("expect state COMPLETE_ARR2[7] 0")
    w.down()

    w.note("spot 7: the fuse lights the screen; the close-up closes and the screen's spot opens")
    w.open(7)
    w.use_on(18, 7)
    w.expect_flag(25, 27)
    w.say("expect DownBtn hidden", "expect Clip2/m8/green visible",
          "expect state COMPLETE_ARR2[8] 0")

    w.note("spot 8: looking at the screen is the green locker's clue")
    w.open(8)
    w.expect_flag(26)
    w.down()

    w.note("spot 3: the green locker's lock (5 4 2 3); the red gem and the brass key")
    unlock(w, 3, (5, 4, 2, 3), 19, 20, flag=28)
    w.say("expect state COMPLETE_ARR2[8] 1")
    w.expect_held()
    w.restart_here("before door 2 opens")

    w.note("spot 11: the brass key; the close-up closes, door 2 opens with the Right arrow")
    w.open(11)
    w.use_on(20, 11)
    w.expect_flag(29, 30, 31)
    arrows(w, 2, "[1,1,0,0]")
    w.say("expect RightBtn visible", "expect Clip2/door2 label a3")
    w.arrow_opens(2, "RightBtn")
    w.restart_here("after door 2 opened")
    w.say("expect RightBtn visible")

    w.note("room 3: only Left; the battery lies on the floor; the toy robot back in room 2")
    w.walk(3)
    w.say("expect state CFRAME 3", "expect LeftBtn visible", "expect RightBtn hidden")
    arrows(w, 3, "[1,0,0,0]")
    w.pick("Clip3", 21)
    w.walk(2)
    use_spot(w, 5, 21, 22, flag=49)
    w.walk(3)

    w.note("spot 1: the pliers cut the crate's wire; the crank")
    use_spot(w, 1, 22, 23, flag=32)

    w.note("spot 2: the crank on the blind's spindle, then a tap winds it up; the scissors")
    w.open(2)
    w.use_saving_midway(23, w.hit(2), "between the crank and the blind")
    w.expect_flag(33)
    w.expect_view(2, 2)
    w.click(2)
    w.expect_flag(34)
    w.take(2, 24)

    w.note("spots 6, 4 and 5: the scissors open the parcel, the spanner the hatch, the shovel "
           "digs the sand box")
    use_spot(w, 6, 24, 25, flag=35)
    use_spot(w, 4, 25, 26, flag=36)
    w.open(5)
    w.use_on(26, 5)
    w.expect_flag(37)
    w.take(5, 27, 28)

    w.note("the egg's window: a tap cracks it; the small gear taken, the egg is gone")
    window_gives(w, 28, 29, flag=38, check_held=False)

    w.note("spot 3: the big gear, then the small gear; the machine runs and closes by itself")
    w.say("expect state COMPLETE_ARR3[7] 0")
    w.open(3)
    w.use_on(27, 3)
    w.expect_flag(39)
    w.restart_in_view("between the machine's two gears", 3, 3)
    w.use_on(29, 3, "hitMc1")
    w.expect_flag(40, 50)
    w.say("expect DownBtn hidden")

    w.note("spot 7: the cabinet plays open once; the green and the yellow gem")
    w.open(7)
    w.expect_flag(41)
    w.expect_view(7, 3)
    w.take(7, 30, 31)
    w.expect_held()
    w.random_play_here("the four gems held, the stone flower still empty")

    w.note("spot 8: the stone flower takes the gems in any order, one a tap")
    w.open(8)
    w.use_on(19, 8)
    w.expect_flag(43)
    w.say("expect %s/s19 frame 2" % w.sub(8), "expect %s/s14 frame 1" % w.sub(8))
    w.use_on(30, 8)
    w.expect_flag(44)
    if w.restart_here("with the stone flower half filled"):
        w.say("expect %s label a1" % w.sub(8), "expect %s/s19 frame 2" % w.sub(8),
              "expect %s/s30 frame 2" % w.sub(8), "expect %s/s31 frame 1" % w.sub(8))
    w.use_on(14, 8)
    w.expect_flag(42)
    w.say("expect state HIT_ARR[46] 0")
    w.expect_held()

    w.note("the last gem: the close-up closes, the exit door opens and the level ends")
    exit_door(w, 8, 31, checks=(flag_set(45), flag_set(46), "expect locked"))
    w.say("expect state HIT_ARR[47] 0", "expect state CFRAME 1",
          "expect state BTN_Array [\"\",[0,0,0,0],[1,0,0,0],[1,0,0,0]]")
