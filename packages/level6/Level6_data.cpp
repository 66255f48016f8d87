// Level 6's data: three scenes in a row, 17 items in 20 slots, 33 hit flags, seven dial locks, one
// inspection window and item 13, which two targets share.

#include "packages/level6/Level6.h"

namespace roomescape {

const LevelData& Level6::data() {
    static const LevelData d = [] {
        LevelData l;
        l.level = 6;
        l.spots = {8, 10, 6};
        l.items = 20;  // slots 18-20 never fill
        l.hits = 33;
        l.autoCloseMs = 300;
        l.lying = {{}, {}, {15}, {}};  // the fuse on room 2's floor, offered before the binder
        l.offerBeforeBinder = true;
        l.sceneEntryDropsUseTarget = true;
        l.scrollStep = 340;
        l.complete = {{},
                      {0, 0, 0, 0, 0, 0, 0, 0, 0},
                      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                      {0, 0, 0, 0, 0, 0, 0}};
        // Clue spots complete on the solved flag of the lock they inform, not on their own flag:
        // s1m1 and s2m9 both wait for the s3m2 lock (flag 24), s1m3 for s2m10 (22), s1m7 for
        // s2m3 (14), s1m8 for s1m6 (7), s2m2 for s3m5 (28), s2m7 for s1m5 (6), s3m4 for s2m1 (12).
        l.completion = {{},
                        {{},
                         {hit(24)},
                         {take(1)},
                         {hit(22)},
                         {take(2)},
                         {take(3)},
                         {take(4)},
                         {hit(14)},
                         {hit(7)}},
                        {{},
                         {take(5)},
                         {hit(28)},
                         {take(6)},
                         {take(7)},
                         {take(8)},
                         {take(17)},
                         {hit(6)},
                         {take(9)},
                         {hit(24)},
                         {take(10)}},
                        {{}, {take(16)}, {take(14)}, {take(11)}, {hit(12)}, {take(12)}, {hit(29)}}};
        l.buttons = {{}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}};
        l.navigation = {{}, {{"", "a2", "", ""}}, {{"a1", "a3", "", ""}}, {{"a2", "", "", ""}}};
        l.windowItems = {0, 9};
        l.windowRules = {{}, {{0}, {13}}};
        l.completeKeys = {1, 2, 3};
        l.zoomCompleteKeys = {1, 2, 3};
        // The only level whose record has no GameComplete.
        l.gameCompleteKey = false;
        l.constantKeys = {{"Folwercount", 0},
                          {"HITCOUNT", 0},
                          {"HIT_CLIP", platform::Value()},
                          {"SAMEOBJHITVALArr", platform::Value::List{""}},
                          {"MHitArr", platform::Value::List{""}},
                          {"pot_CLICK_ARR", platform::Value::List{""}},
                          {"OBJ_HIT_ARR", platform::Value::List{""}}};
        return l;
    }();
    return d;
}

}  // namespace roomescape
