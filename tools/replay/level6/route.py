"""Level 6's route: its three rooms in a row, in an order the level allows, from New to the
exit door. tools/replay/write_walkthroughs.py turns it into level 6's walkthrough and continue
replays.

The oil can (item 13) serves two targets: the cuckoo clock of room 1 first, the winch of room 3
second. Between the two uses its slot stays in the panel, still selected; the winch's end takes
it away.
"""

from walkthrough import Level, exit_door, flag_set, unlock, use_spot, window_gives

LEVEL = Level(number=6, rooms=3, windows={9: 1}, slots_in_view=4, scroll_step=340)

SLOT = "PAN_MC/CONT_MC/md%d"
# The arrows of the three rooms, which nothing in the level changes.
ARROW_ROWS = 'BTN_Array ["",[0,1,0,0],[1,1,0,0],[1,0,0,0]]'

# The quits beside each room's first one: (name, room, the reason given at the place, what the
# script shows).
CONTINUES = (
    ("room1_lock", 1, "with a lock half set", "in room 1 with the cupboard's dials half set"),
    ("room1_oil", 1, "with the oil can used once",
     "in room 1 with the clock oiled and the oil can still held"),
    ("room2_lock", 2, "with a lock half set",
     "in room 2 with the writing desk's dials half set, the oil can used once"),
    ("room3_lock", 3, "with a lock half set", "in room 3 with the post box's dials half set"),
)


def play(w):
    w.new_game()
    w.say("expect state CFRAME 1", "expect state COMPLETE_ARR1 [\"\",0,0,0,0,0,0,0,0]",
          "expect state COMPLETE_ARR2 [\"\",0,0,0,0,0,0,0,0,0,0]",
          "expect state COMPLETE_ARR3 [\"\",0,0,0,0,0,0]", "expect state GAME_Arr []",
          "expect state " + ARROW_ROWS, "expect LeftBtn hidden", "expect RightBtn visible")

    w.note("room 1, spot 1: the calendar's page turns on the first half of the chest's code")
    w.open(1)
    w.click(1)
    w.expect_flag(1)
    w.expect_view(1, 3)
    w.down()
    w.say("expect Clip1/m1/m1_2 label a2")

    w.note("room 3, spot 4: the wall chart, the sideboard's code, read by looking")
    w.walk(3)
    w.say("expect state CFRAME 3")
    w.say("expect LeftBtn visible", "expect RightBtn hidden")
    w.open(4)
    w.expect_flag(27)
    w.down()
    w.say("expect state COMPLETE_ARR3[4] 0")

    w.note("room 3, spot 3: the umbrellas pulled out; the crowbar (item 11)")
    w.random_play_here("nothing held yet, the umbrella stand still full")
    w.open(3)
    w.click(3)
    w.expect_flag(26)
    w.take(3, 11)

    w.note("room 2: the fuse on the floor; the sideboard's lock (6 2 5) gives the gear (item 5)")
    w.walk(2)
    w.say("expect state CFRAME 2")
    w.random_play_here("the crowbar held, the fuse still on the floor")
    w.pick("Clip2", 15)
    w.say("expect Clip2/obj15_0 hidden")
    unlock(w, 1, (6, 2, 5), 5, flag=12)

    w.note("room 2, spot 8: the crowbar prises the trapdoor up on the tin box (item 9)")
    use_spot(w, 8, 11, 9, flag=20)

    w.note("the tin box's window: its lid lifts on the oil can; the box is spent")
    window_gives(w, 9, 13, flag=33)

    w.note("room 1, spot 4: the lathe takes the fuse, then the gear; the crank (item 2)")
    w.walk(1)
    w.open(4)
    w.use_on(15, 4)
    w.expect_flag(4)
    w.expect_view(4, 3)
    w.restart_in_view("between the lathe's two items", 4, 3)
    w.say("tap " + w.hit(4), "settle", "expect %s label a3" % w.sub(4),
          "expect state HIT_ARR[5] 0")
    w.use_on(5, 4)
    w.expect_flag(5)
    w.take(4, 2)
    w.say("expect Clip1/m4/m4_2 label a3")

    w.note("room 2, spot 6: the crank winds the music box; played, it gives the coin (item 17)")
    w.walk(2)
    w.open(6)
    w.use_on(2, 6)
    w.expect_flag(17)
    w.say("expect state HIT_ARR[18] 0")
    w.restart_in_view("between the music box's winding and its tune", 6, 3)
    w.click(6)
    w.expect_flag(18)
    w.take(6, 17)

    w.note("room 2, spot 4: the coin in the coin bank; the small key (item 7)")
    use_spot(w, 4, 17, 7, flag=15)

    w.note("room 1, spot 2: the small key opens the drawer on the pendulum (item 1)")
    w.walk(1)
    w.random_play_here("the small key held, the oil can not yet used")
    use_spot(w, 2, 7, 1, flag=2)

    w.note("room 1, spot 7: the pendulum, then the oil can, which stays held and selected")
    w.open(7)
    w.use_on(1, 7)
    w.expect_flag(8)
    w.say("tap " + w.hit(7), "settle", "expect state HIT_ARR[9] 0")
    w.offer(13, w.hit(7))
    w.expect_flag(9)
    w.say("expect state HIT_ARR[11] 0", "expect %s label a5" % w.sub(7),
          "expect " + SLOT % 13 + " visible", "expect " + SLOT % 13 + " frame 2")
    w.expect_held()
    if w.restart_here("with the oil can used once"):
        # The close-up opens again at its end: the can is shown, held, for the winch.
        w.say("expect %s label a5" % w.sub(7), "expect " + SLOT % 13 + " visible",
              "expect state HIT_ARR[11] 0")
        w.expect_held()
    w.down()
    w.say("expect Clip1/m7/m7_2 label a3")

    w.note("room 2, spot 3: the writing desk's lock (5 4 1), its code in the clock; the lever")
    w.walk(2)
    unlock(w, 3, (5, 4, 1), 6, flag=14, restart=True)

    w.note("room 3, spot 1: the lever, then the oil can again; the can is used up, the magnet")
    w.walk(3)
    w.say("expect state COMPLETE_ARR3[4] 1", "expect state COMPLETE_ARR3[1] 0")
    w.open(1)
    w.use_on(6, 1)
    w.expect_flag(23)
    w.restart_in_view("between the winch's two items, the oil can used once", 1, 3)
    w.offer(13, w.hit(1))
    w.leaves(13)
    w.expect_flag(10, 25)
    w.say("expect state HIT_ARR[11] 0", "expect state OBJECTTAKE_ARR[13][1] 1")
    w.expect_held()
    w.take(1, 16)
    w.say("expect Clip3/m1/m1_2 label a3")

    w.note("room 2, spot 7: the magnet fishes the cupboard's code out of the tank")
    w.walk(2)
    use_spot(w, 7, 16, flag=19)

    w.note("room 1, spot 5: the cupboard's lock (6 2 4); the slide (item 3)")
    w.walk(1)
    w.say("expect state COMPLETE_ARR1[7] 1")
    unlock(w, 5, (6, 2, 4), 3, flag=6, restart=True)

    w.note("room 2, spot 2: the slide viewer shows the post box's code")
    w.walk(2)
    use_spot(w, 2, 3, flag=13)

    w.note("room 3, spot 5: the post box's lock (2 4); the film roll (item 12)")
    w.walk(3)
    unlock(w, 5, (2, 4), 12, flag=28, restart=True)

    w.note("room 2, spot 9: the projector shows the last digit of the chest's code")
    w.walk(2)
    use_spot(w, 9, 12, flag=21)

    w.note("room 3, spot 2: the chest's lock (5 7 6); the screwdriver (item 14)")
    w.walk(3)
    w.random_play_here("both halves of the chest's code found, the chest still shut")
    unlock(w, 2, (5, 7, 6), 14, flag=24)

    w.note("room 1, spot 3: the screwdriver takes the portrait down; the safe's code")
    w.walk(1)
    w.say("expect state COMPLETE_ARR1[1] 1")
    use_spot(w, 3, 14, flag=3)

    w.note("room 2, spot 10: the safe's lock (7 2 9); the knob (item 10)")
    w.walk(2)
    w.say("expect state COMPLETE_ARR2[9] 1")
    unlock(w, 10, (7, 2, 9), 10, flag=22)

    w.note("room 2, spot 5: the knob opens the cabinet on the bulb (item 8)")
    use_spot(w, 5, 10, 8, flag=16)

    w.note("room 1, spot 8: the bulb lights the strongbox's code; its lock (5 1 5 1), the key")
    w.walk(1)
    use_spot(w, 8, 8, flag=32)
    unlock(w, 6, (5, 1, 5, 1), 4, flag=7)
    w.say("expect state GAME_Arr [4]", "expect state COMPLETE_ARR1 [\"\",1,1,1,1,1,1,1,1]",
          "expect state COMPLETE_ARR2 [\"\",1,1,1,1,1,1,1,1,1,1]")

    w.note("room 3, spot 6: the door key; the close-up closes, the door opens, the level ends")
    w.walk(3)
    w.say("expect state CFRAME 3", "expect state " + ARROW_ROWS)
    w.open(6)
    exit_door(w, 6, 4, checks=("expect locked", flag_set(29)))
    w.say("expect state HIT_ARR " + "[\"\"" + ",0" * 33 + "]",
          "expect state COMPLETE_ARR3 [\"\",0,0,0,0,0,0]",
          "expect state CFRAME 1", "expect state GME_TOPCOUNT 0",
          "expect state OBJECTTAKE_ARR[4][1] 0")
