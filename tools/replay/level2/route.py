"""Level 2's route: its five rooms in a corridor, in an order the level allows, from New to the
exit door. tools/replay/write_walkthroughs.py turns it into level 2's walkthrough and continue
replays.
"""

from walkthrough import Level, read_window, unlock, use_spot, window_gives

# The items whose slot opens an inspection window, and the window each opens.
LEVEL = Level(number=2, rooms=5, windows={11: 1, 25: 2, 10: 3, 23: 4, 9: 5, 1: 6},
              slots_in_view=4, scroll_step=340)

# The quits beyond the first of each room: (name, room, the reason, what the script shows).
CONTINUES = [
    ("room2_sockets2", 2, "with two gems in the pedestal", "with two of the pedestal's gems in"),
    ("room2_order", 2, "in the order puzzle", "in the middle of the button panel's series"),
    ("room4_snake", 4, "while the snake plays", "while the snake leaves for its nest"),
]


def tap_spot(w, k, reward):
    """A close-up whose one tap gives its reward."""
    w.open(k)
    w.click(k)
    w.take(k, reward)


def order_series(w, buttons):
    for b in buttons:
        w.say("tap %s/c%d" % (w.sub(4), b), "settle")


def play(w):
    w.new_game()
    w.say("expect LeftBtn hidden", "expect RightBtn visible", "expect state CFRAME 1")

    w.note("room 1, spot 5: a tap on the bookcase; the diary (item 10)")
    tap_spot(w, 5, 10)
    w.expect_flag(10)

    w.note("room 2: the clay pot on the floor; the drawer (battery) and the sofa (knife)")
    w.walk(2)
    w.say("expect LeftBtn visible", "expect RightBtn visible", "expect state CFRAME 2")
    w.pick("Clip2", 9)
    w.say("expect Clip2/obj9_0 hidden")
    tap_spot(w, 2, 8)
    w.expect_flag(1)
    tap_spot(w, 5, 6)
    w.expect_flag(15)
    w.note("the button panel before its fuse: the cover opens on an empty fuse holder")
    w.open(4)
    w.click(4)
    w.expect_view(4, 2)
    w.down()
    w.expect_view(4, 1)
    w.down()

    w.note("room 1: the battery starts the clock (small key); the knife opens the parcel")
    w.walk(1)
    use_spot(w, 1, 8, 5, flag=2)
    w.open(4)
    w.use_on(6, 4)
    w.expect_flag(16)
    w.take(4, 1)
    w.say("expect Clip1/m4 label a3", "expect Clip1/m4/obj1_0 hidden",
          "expect Clip1/m4/obj2_0 visible", "expect state COMPLETE_ARR1[4] 0")
    w.open(4)
    w.take(4, 2)
    w.say("expect state COMPLETE_ARR1[4] 1")
    w.note("the photo's window: the code of the iron box")
    read_window(w, 1, 31)

    w.note("room 3: the coat (tiny key), the screwdriver on the panel, the small key on the chest")
    w.walk(3)
    tap_spot(w, 5, 19)
    w.expect_flag(11)
    use_spot(w, 6, 2, 14, flag=17)
    w.open(3)
    w.use_on(5, 3)
    w.expect_flag(3)
    w.pick(w.sub(3), 11)
    w.expect_view(3, 3)
    w.restart_here("with the letter taken and the chest's inner box not yet seen")
    w.down()
    w.say("expect Clip3/m3 label a4")
    w.random_play_here("the letter held, the chest's inner box waiting for the gear")

    w.note("the diary's window: the tiny key opens it on a coin; the letter's: lock C's code")
    window_gives(w, 10, 27, item=19, anywhere=True)
    w.expect_flag(12)
    read_window(w, 11, 5)

    w.note("room 4: the blue gem on the floor; lock C (2 8 3) takes the letter; the drain")
    w.walk(4)
    w.say("expect state COMPLETE_ARR4[6] 1", "expect Clip4/m7 label a1")
    w.pick("Clip4", 20)
    if w.quits_here("inside lock C"):
        w.open(3)
        w.click(3)
        w.taps("%s/c1" % w.sub(3), 1)
        w.restart_here("inside lock C")
        w.expect_view(3, 1)
        w.down()
    unlock(w, 3, (2, 8, 3), 25, flag=6)
    w.leaves(11)  # the lock took the letter as it opened
    w.expect_held()
    use_spot(w, 4, 14, 24, flag=18)

    w.note("room 5: the cushion (winding key), the trowel in the flower bed, the coin")
    w.walk(5)
    w.say("expect LeftBtn visible", "expect RightBtn hidden", "expect state CFRAME 5")
    tap_spot(w, 2, 22)
    w.expect_flag(7)
    w.restart_here("with the winding key just found")
    w.random_play_here("the winding key held, the flower bed not yet dug")
    use_spot(w, 1, 24, 23, flag=19)
    use_spot(w, 3, 27, 21, flag=13)

    w.note("the music box's window gives the picture; the wooden box's, a bulb")
    window_gives(w, 25, 28, item=22, anywhere=True)
    w.expect_flag(8)
    window_gives(w, 23, 29, flag=20)

    w.note("room 4: the picture in the frame, the bulb in the lantern; both stay open")
    w.walk(4)
    use_spot(w, 2, 28, flag=9)
    use_spot(w, 5, 29, flag=21)
    w.say("expect state COMPLETE_ARR4[2] 0", "expect state COMPLETE_ARR4[5] 0",
          "expect Clip4/m5 label a3")

    w.note("room 3: the pliers cut the grate's wire; the green gem")
    w.walk(3)
    use_spot(w, 4, 21, 16, flag=14)

    w.note("room 1: lock B (4 1 5) with the lantern's code; the hammer")
    w.walk(1)
    unlock(w, 3, (4, 1, 5), 3, flag=22, restart=True)
    w.random_play_here("the hammer held, lock A still waiting for its code")

    w.note("the clay pot's window: the hammer breaks it on a chisel")
    window_gives(w, 9, 26, item=3, anywhere=True)
    w.expect_flag(23)

    w.note("room 3: the chisel prises out the red gem")
    w.walk(3)
    use_spot(w, 2, 26, 12, flag=24)

    w.note("room 2: the three gems in the pedestal, one at a time; it shows lock A's code")
    w.walk(2)
    w.open(3)
    w.use_on(16, 3)
    w.expect_flag(39)
    w.say("expect %s/s2 frame 2" % w.sub(3), "expect %s/s1 frame 1" % w.sub(3))
    w.restart_here("with one gem in the pedestal")
    w.random_play_here("one gem in the pedestal, two to go")
    w.down()
    w.say("expect Clip2/m3/s2 frame 2", "expect Clip2/m3/s3 frame 1")
    w.open(3)
    w.use_on(20, 3)
    w.expect_flag(40)
    w.restart_here("with two gems in the pedestal")
    w.use_on(12, 3)
    w.expect_flag(38, 41)
    w.expect_view(3, 3)
    w.down()
    w.say("expect Clip2/m3 label a3", "expect state COMPLETE_ARR2[3] 0")

    w.note("room 1: lock A (5 6 2) with the pedestal's code; the crank")
    w.walk(1)
    unlock(w, 2, (5, 6, 2), 4, flag=25)

    w.note("room 2: the crank winds up the oil can; the pedestal is done with")
    w.walk(2)
    w.say("expect state COMPLETE_ARR2[3] 1")
    use_spot(w, 1, 4, 15, flag=26)

    w.note("room 3: the oil frees the machine's drawer; the fuse")
    w.walk(3)
    use_spot(w, 1, 15, 13, flag=27)

    w.note("room 2: the fuse lights the button panel; a wrong series, then A B C D; the gear")
    w.walk(2)
    w.open(4)
    w.click(4)
    w.use_on(13, 4)
    w.expect_flag(28)
    w.expect_view(4, 4)
    order_series(w, (1, 2, 4, 3))
    w.say("expect state HIT_ARR[29] 0")
    order_series(w, (1, 2))
    if not w.restart_in_view("in the order puzzle", 4, 4):
        order_series(w, (5, 6))
    order_series(w, (1, 2, 3, 4))
    w.expect_flag(29)
    w.expect_view(4, 6)
    w.take(4, 7)

    w.note("room 3: the chest again: the gear opens its inner box; the torch and the egg")
    w.walk(3)
    w.open(3)
    w.expect_view(3, 4)
    w.use_on(7, 3)
    w.expect_flag(4)
    w.take(3, 17, 18)
    w.say("expect Clip3/m3 label a3", "expect state COMPLETE_ARR3[3] 1")

    w.note("room 5: the torch finds the flute in the cupboard")
    w.walk(5)
    use_spot(w, 4, 17, 30, flag=30)
    w.say("expect state COMPLETE_ARR5 [\"\",1,1,1,1]")

    w.note("room 4: the egg before the flute changes nothing; the flute wakes the snake")
    w.walk(4)
    w.say("expect state COMPLETE_ARR4[2] 1", "expect state COMPLETE_ARR4[5] 1")
    w.offer(18, "Clip4/m8/hitMc")
    w.say("expect state HIT_ARR[33] 0", "expect state OBJECTTAKE_ARR[18][1] 1")
    use_spot(w, 1, 30, flag=32)
    w.say("expect Clip4/m1/snake visible", "expect state COMPLETE_ARR4[1] 1")
    w.random_play_here("the snake awake, the egg held, lock D still out of reach")
    w.note("the egg in the nest lures the snake away: the iron box opens at once")
    w.offer(18, "Clip4/m8/hitMc", settle=False)
    w.used(18)
    w.expect_flag(33)
    if not w.restart_here("while the snake plays"):
        w.say("settle")
    w.expect_flag(34)
    w.say("expect Clip4/m8 label a3", "expect state COMPLETE_ARR4[6] 0", "expect unlocked")

    w.note("room 4, spot 6: lock D (1 3 2) takes the photo; the close-up closes and the door opens")
    w.open(6)
    w.click(6)
    w.taps("%s/c2" % w.sub(6), 2)
    w.say("tap %s/c3" % w.sub(6))
    w.leaves(1)
    w.say("wait 150", "expect locked", "expect state HIT_ARR[35] 1",
          "expect state GAME_Arr []", "wait 700", "expect locked",
          "expect state HIT_ARR[36] 1", "expect state HIT_ARR[37] 1",
          "expect LeftBtn hidden", "expect RightBtn hidden", "expect DownBtn hidden",
          "settle")
    w.expect_completed()
    w.say("expect state HIT_ARR[37] 0", "expect state COMPLETE_ARR4 [\"\",0,0,0,0,0,1]",
          "expect state CFRAME 1", "expect state OBJECTTAKE_ARR[1] [\"\", 0]",
          "expect unlocked")
