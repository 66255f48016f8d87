"""Level 3's route: the cabin, the boat shed and the cellar in a row, in an order the level
allows, from New to the exit door. tools/replay/write_walkthroughs.py turns it into level 3's
walkthrough and continue replays.
"""

from walkthrough import Level, unlock, use_spot, window_gives

LEVEL = Level(number=3, rooms=3, windows={6: 1, 13: 2, 9: 3}, slots_in_view=4, scroll_step=340)

# The places to quit at besides the first of each room: (name, room, why, where).
CONTINUES = (
    ("room2_lock", 2, "with a lock half set", "in the shed's tool locker with one dial set"),
    ("room3_pump", 3, "between the pump's two stages", "between the two stages of the pump"),
    ("room1_door", 1, "while the door opens", "while the exit door opens"),
    ("room1_clock", 1, "while the clock winds", "while the cabin's wall clock winds"),
    ("room3_lock", 3, "with a lock half set", "in the cellar's ship's locker with one dial set"),
)

SHIP_CODE = (5, 3, 4, 3, 6)   # the cellar's ship's locker, read by the shed's lantern
TOOLS_CODE = (4, 3, 6)        # the shed's tool locker, read in the cellar's slide viewer


def play(w):
    w.new_game()
    w.say("expect state CFRAME 1", "expect state GAME_Arr []", "expect LeftBtn hidden",
          "expect RightBtn visible")

    w.note("cabin, spot 2: the coat's pocket holds the screwdriver")
    w.open(2)
    w.click(2)
    w.expect_flag(1)
    w.restart_in_view("with the coat searched and its screwdriver still in the pocket", 2, 3)
    w.take(2, 1)
    w.say("expect state COMPLETE_ARR1[2] 1")

    w.note("cellar, spot 5: the screwdriver opens the air vent; the scissors")
    w.walk(3)
    w.say("expect state CFRAME 3", "expect RightBtn hidden", "expect LeftBtn visible")
    w.open(5)
    w.use_saving_midway(1, w.hit(5), "while the vent's screws turn")
    w.expect_flag(2)
    w.take(5, 2)

    w.note("cabin, spot 3: the scissors cut the parcel's string; the battery")
    w.walk(1)
    use_spot(w, 3, 2, 3, flag=3)

    w.note("shed, spot 3: the battery lights the lantern and shows the ship's locker's code")
    w.walk(2)
    w.say("expect state CFRAME 2")
    w.pick("Clip2", 6)
    w.open(3)
    w.use_on(3, 3)
    w.expect_flag(4)
    w.expect_view(3, 3)
    w.down()
    w.say("expect state COMPLETE_ARR2[3] 0")

    w.note("cellar, spot 1: the ship's locker (5 3 4 3 6); the crank")
    w.walk(3)
    unlock(w, 1, SHIP_CODE, 4, flag=5, restart=True)
    w.say("expect state COMPLETE_ARR3[1] 1")

    w.note("cabin, spot 6: the crank winds the wall clock; the small key")
    w.walk(1)
    w.random_play_here("the crank held, the clock not yet wound")
    w.open(6)
    w.use_saving_midway(4, w.hit(6), "while the clock winds")
    w.expect_flag(6)
    w.take(6, 5)

    w.note("the tin box's window: the small key opens it; the magnet taken, the tin is gone")
    window_gives(w, 6, 7, flag=7, item=5)

    w.note("shed: the magnet on the fishing rod's line fishes the iron key out of the barrel")
    w.walk(2)
    w.random_play_here("the magnet held, the fishing rod's line still bare")
    w.use_saving_midway(7, "Clip2/stick/hitMc", "while the line dips into the barrel")
    w.expect_flag(8)
    w.say("expect Clip2/stick label a3")
    w.pick("Clip2/stick", 8)

    w.note("shed, spot 1: the iron key opens the iron box; the envelope")
    use_spot(w, 1, 8, 9, flag=9)

    w.note("the envelope's window: opened, its slide taken; the envelope is gone")
    window_gives(w, 9, 10, flag=10)

    w.note("cellar, spot 3: the slide in the viewer shows the tool locker's code")
    w.walk(3)
    w.open(3)
    w.use_on(10, 3)
    w.expect_flag(11)
    w.expect_view(3, 3)
    w.down()

    w.note("shed, spot 2: the tool locker (4 3 6); the gear")
    w.walk(2)
    unlock(w, 2, TOOLS_CODE, 11, flag=12, restart=True)
    w.say("expect state COMPLETE_ARR2[2] 1", "expect state COMPLETE_ARR2[3] 1")

    w.note("cabin, spot 4: the gear sets the music box playing; the knob")
    w.walk(1)
    use_spot(w, 4, 11, 12, flag=13)

    w.note("cabin, spot 1: the knob opens the cupboard; the purse")
    use_spot(w, 1, 12, 13, flag=14)

    w.note("the purse's window: the clasp, then the pocket; the key card taken, the purse is gone")
    w.open_window(13)
    w.say("tap InWind/in_2/clickmc", "settle")
    w.expect_flag(15)
    w.say("expect InWind/in_2 label a2")
    w.close_window()
    w.open_window(13)
    w.say("expect InWind/in_2 label a2")
    w.say("tap InWind/in_2/clickmc1", "settle")
    w.expect_flag(16)
    w.pick("InWind/in_2", 14)
    w.leaves(13)
    w.close_window()
    w.expect_held()

    w.note("cellar, spot 2: the key card opens the card safe; the hose")
    w.walk(3)
    # The slide viewer closes once the tool locker it informs is open.
    w.say("expect state COMPLETE_ARR3[3] 1")
    use_spot(w, 2, 14, 15, flag=17)

    w.note("cellar, spot 4: the hose, then the pump handle lying on the floor; the pit drains")
    w.pick("Clip3", 16)
    w.open(4)
    w.use_on(15, 4)
    w.expect_flag(18)
    w.expect_view(4, 3)
    w.restart_in_view("between the pump's two stages", 4, 3)
    w.random_play_here("the hose on the pump, its handle held")
    w.use_on(16, 4, "hitMc1")
    # The close-up closes by itself and the pit drains in the cellar.
    w.expect_flag(19, 20)
    w.say("expect state GME_TOPCOUNT 0", "expect DownBtn hidden", "expect Clip3/hole label a3",
          "expect state COMPLETE_ARR3[4] 1")
    w.pick("Clip3/hole", 17)
    w.expect_held()
    w.say("expect state GAME_Arr [17]")

    w.note("cabin, spot 5: the door key; the close-up closes, the door opens, the level ends")
    w.walk(1)
    w.random_play_here("the door key held, the exit door still shut")
    w.open(5)
    w.offer(17, w.hit(5), settle=False)
    w.leaves(17)
    # The close-up closes itself, the door opens and the end-of-level sequence runs.
    if w.quits_here("while the door opens"):
        w.say("wait 700", "expect state HIT_ARR[22] 1", "expect /%s label a1" % LEVEL.path,
              "expect locked")
        # The door had opened: Continue leads straight to the completion page.
        w.restart_here("while the door opens", then="FinalPage")
    else:
        w.say("settle")
    w.expect_completed()
    w.say("expect state HIT_ARR [\"\"%s]" % (",0" * 22),
          "expect state COMPLETE_ARR1 [\"\",0,0,0,0,0,0]",
          "expect state COMPLETE_ARR2 [\"\",0,0,0]",
          "expect state COMPLETE_ARR3 [\"\",0,0,0,0,0]",
          "expect state CFRAME 1", "expect state GME_TOPCOUNT 0",
          "expect state OBJECTTAKE_ARR[17] [\"\", 0]")
