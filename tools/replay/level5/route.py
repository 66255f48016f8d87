"""Level 5's route: its four rooms in a row, in an order the level allows, from New to the exit
door. tools/replay/write_walkthroughs.py turns it into level 5's walkthrough and continue
replays.

Each room's continue script quits at the first place the route marks there: room 1 inside the
red box's lock, room 2 in the middle of the swap puzzle, room 3 between the cabinet's two
wheels, room 4 between the two uses of the oil can. CONTINUES adds one more: the app quits
after the exit door's crank has turned, before the door opens.
"""

from walkthrough import Level, dial_lock, read_window, unlock, use_spot, window_gives

LEVEL = Level(number=5, rooms=4, windows={7: 1, 12: 2, 10: 3, 15: 4}, slots_in_view=4,
              scroll_step=390, slot_pitch=97.5)

CONTINUES = [
    ("room2_door", 2, "after the crank's turn, before the door opens",
     "after the exit door's crank has turned and before the door opens"),
]

# The swap puzzle's shortest solution: tiles 1 and 3 (tile 1 fixed), 3 and 4 (tile 4 fixed),
# then 2 and 3 (both fixed).
SWAPS = ((1, 3), (3, 4), (2, 3))


def go(w, room):
    """Walks to `room`; the record's scene follows."""
    w.walk(room)
    w.say("expect state CFRAME %d" % room)


def swap(w, a, b):
    tiles = "%s/m" % w.sub(4)
    w.say("tap %s%d" % (tiles, a), "tap %s%d" % (tiles, b), "settle")


def play(w):
    w.new_game()
    w.say("expect state CFRAME 1", "expect state COMPLETE_ARR1[4] 1",
          "expect Clip1/m4 label a1", "expect LeftBtn hidden", "expect RightBtn visible")

    w.note("room 2, spot 1: a tap on the letter box's flap; item 17")
    go(w, 2)
    w.random_play_here("nothing held yet, every spot of the workshop still to do")
    w.open(1)
    w.click(1)
    w.expect_flag(17)
    w.take(1, 17)
    w.say("expect Clip2/m1 label a3")

    w.note("room 4, spot 4: the coin in the machine's slot; item 14")
    go(w, 4)
    w.say("expect RightBtn hidden", "expect LeftBtn visible")
    w.open(4)
    w.click(4)
    w.use_on(17, 4)
    w.expect_flag(33)
    w.take(4, 14)
    w.say("expect DownBtn hidden", "expect Clip4/m4 label a3")

    w.note("room 3, spot 3: the battery lights the code of the red box")
    go(w, 3)
    use_spot(w, 3, 14, flag=4)
    w.say("expect Clip3/m3 label a3", "expect state COMPLETE_ARR3[3] 0")

    w.note("room 1, spot 3: the red box (6 3 7 10); item 2")
    go(w, 1)
    w.random_play_here("the red box's code seen, the box still shut")
    unlock(w, 3, (6, 3, 7, 10), 2, flag=7, restart=True)
    w.say("expect Clip1/m3 label a3", "expect state COMPLETE_ARR1[3] 1")

    w.note("room 4, spot 1: the screwdriver opens the vent; item 11")
    go(w, 4)
    use_spot(w, 1, 2, 11, flag=24)

    w.note("room 1, spot 1: the handle opens the cupboard; item 1")
    go(w, 1)
    use_spot(w, 1, 11, 1, flag=1)
    w.expect_held()

    w.note("room 2, spot 4: the small key opens the frame's glass; the swap puzzle; item 16")
    go(w, 2)
    w.open(4)
    w.use_on(1, 4)
    w.expect_flag(31)
    w.expect_view(4, 2)
    swap(w, *SWAPS[0])
    w.say("expect %s/m1 hidden" % w.sub(4), "expect %s/b1 frame 2" % w.sub(4))
    if w.restart_here("in the middle of the swap puzzle"):
        w.say("expect %s label a2" % w.sub(4), "expect %s/m1 visible" % w.sub(4),
              "expect %s/m1 frame 1" % w.sub(4))
        swap(w, *SWAPS[0])
    swap(w, *SWAPS[1])
    swap(w, *SWAPS[2])
    w.expect_flag(32)
    w.expect_view(4, 4)
    w.take(4, 16)

    w.note("room 3, spot 2: the film in the projector, then switched on: the blue box's code")
    go(w, 3)
    w.open(2)
    w.use_on(16, 2)
    w.expect_flag(11)
    w.click(2)
    w.expect_flag(12)
    w.expect_view(2, 5)
    w.down()

    w.note("room 1, spot 5: the blue box (3 2 4 7); item 3")
    go(w, 1)
    unlock(w, 5, (3, 2, 4, 7), 3, flag=6)

    w.note("room 2, spot 2: the blue key opens the toolbox's tray; items 15 and 20")
    go(w, 2)
    w.open(2)
    w.click(2)
    w.use_on(3, 2)
    w.expect_flag(2)
    w.pick(w.sub(2), 15)
    w.say("expect state COMPLETE_ARR2[2] 0")
    w.take(2, 20)
    w.say("expect state COMPLETE_ARR2[2] 1")

    w.note("room 3, spot 5: the wheel in the cabinet's socket, then its two wheels; item 10")
    go(w, 3)
    w.random_play_here("the wheel held, the cabinet still shut")
    w.open(5)
    w.click(5)
    w.use_on(20, 5)
    w.expect_flag(19)
    w.expect_view(5, 3)
    w.say("tap %s/r1" % w.sub(5), "settle")
    w.expect_flag(21)
    if w.restart_here("between the cabinet's two wheels"):
        w.say("expect %s label a3" % w.sub(5), "expect state HIT_ARR[20] 0")
    w.say("tap %s/r2" % w.sub(5), "settle")
    w.expect_flag(22, 20)
    w.take(5, 10)

    w.note("window 3: the tin box opens on the oil can; taking it spends the box")
    window_gives(w, 10, 21, flag=27)

    w.note("room 4, spot 3: the oil can frees the safe's handle, and stays held")
    go(w, 4)
    w.random_play_here("the oil can held, neither of its uses made")
    w.open(3)
    w.offer(21, w.hit(3))
    w.expect_flag(8)
    w.say("expect %s label a3" % w.sub(3), "expect PAN_MC/CONT_MC/md21 visible",
          "expect state HIT_ARR[29] 0")
    w.expect_held()
    w.down()
    w.say("expect Clip4/m3 label a4")
    if w.restart_here("between the two uses of the oil can"):
        w.say("expect Clip4/m3 label a4", "expect PAN_MC/CONT_MC/md21 visible")

    w.note("window 4: the oil can frees the clockwork and leaves; the clock hand spends it")
    w.open_window(15)
    w.offer(21, "InWind/in_4")
    w.expect_flag(28, 30)
    w.leaves(21)
    w.expect_held()
    w.pick("InWind/in_4", 19)
    w.leaves(15)
    w.close_window()
    w.expect_held()

    w.note("room 1, spot 2: the clock hand, then the clock wound; it closes by itself, the")
    w.note("wheel turns and the hatch opens")
    go(w, 1)
    w.say("expect state COMPLETE_ARR1[4] 1")
    w.open(2)
    w.use_on(19, 2)
    w.expect_flag(13)
    w.expect_view(2, 2)
    w.click(2)
    w.expect_flag(14, 15, 16, 39)
    w.say("expect DownBtn hidden", "expect Clip1/m2 label a3", "expect Clip1/wheel label a3",
          "expect state COMPLETE_ARR1[4] 0", "expect state COMPLETE_ARR1[2] 1",
          "expect state GME_TOPCOUNT 0")

    w.note("room 1, spot 4: the hatch; item 18")
    w.open(4)
    w.take(4, 18)
    w.say("expect Clip1/m4 label a3", "expect state COMPLETE_ARR1[4] 1")

    w.note("room 4, spot 3: the key card opens the safe; item 13")
    go(w, 4)
    w.open(3)
    w.expect_view(3, 3)
    w.use_on(18, 3)
    w.expect_flag(10)
    w.take(3, 13)

    w.note("room 2, spot 5: the crowbar lifts the floor tile; item 6")
    go(w, 2)
    use_spot(w, 5, 13, 6, flag=3)

    w.note("room 3, spot 1: the knob opens the drawer; items 7 and 8")
    go(w, 3)
    w.open(1)
    w.use_on(6, 1)
    w.expect_flag(23)
    w.take(1, 7, 8)

    w.note("room 4, spot 2: the bulb lights the dark shelf; item 12")
    go(w, 4)
    use_spot(w, 2, 8, 12, flag=18)

    w.note("windows 1 and 2: the two halves of the card, the green box's code")
    w.open_window(7)
    w.say("tap InWind/in_1/clickmc", "settle")
    w.expect_flag(25)
    w.close_window()
    read_window(w, 12, 26)

    w.note("room 1, spot 6: the green box (3 4 2 6) takes both halves of the card; item 4")
    go(w, 1)
    dial_lock(w, 6, (3, 4, 2, 6))
    w.expect_flag(9)
    w.leaves(7)
    w.leaves(12)
    w.expect_held()
    w.take(6, 4)

    w.note("room 3, spot 4: the fuse; item 9")
    go(w, 3)
    use_spot(w, 4, 4, 9, flag=5)
    w.say("expect state GAME_Arr [9]")

    w.note("room 2, spot 3: the crank in the exit door's lock, a tap, and the door opens")
    go(w, 2)
    w.say("expect state HIT_ARR[34] 0", "expect state HIT_ARR[40] 0",
          "expect state BTN_Array[2] [1,1,0,0]", "expect state Btn_Nav_Array[4] [\"a3\",0,0,0]")
    w.open(3)
    w.use_on(9, 3)
    w.expect_flag(35)
    w.expect_view(3, 2)
    w.say("tap %s/clickmc" % w.sub(3))
    if w.restart_here("after the crank's turn, before the door opens", then="FinalPage"):
        w.expect_completed()
        return
    w.say("expect locked", "settle")
    w.expect_completed()
    w.say("expect state HIT_ARR[38] 0", "expect state COMPLETE_ARR1 [\"\",0,0,0,1,0,0]",
          "expect state CFRAME 1", "expect state OBJECTTAKE_ARR[19] [\"\",0]")
