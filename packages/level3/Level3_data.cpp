// Level 3's data: three scenes in a row, 17 items, 22 hit flags, three inspection windows, a
// five-dial and a three-dial lock, the stick in scene 2, the hole in scene 3 and the exit door
// in scene 1.

#include "packages/level3/Level3.h"

namespace roomescape {

const LevelData& Level3::data() {
    static const LevelData d = [] {
        LevelData l;
        l.level = 3;
        l.spots = {6, 3, 5};
        l.items = 17;
        l.hits = 22;
        l.autoCloseMs = 100;
        l.scrollStep = 340;
        // The tin box lies in the shed, the pump handle in the cellar; both are offered after
        // the room's binder has run.
        l.lying = {{}, {}, {6}, {16}};
        l.offerBeforeBinder = false;
        l.complete = {{}, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}};
        // s1m5 (the exit door) and s3m4 (the hole) complete on the flag that starts their scene
        // view; the clue spots s2m3 and s3m3 on the solved flag of the lock they inform.
        l.completion = {{},
                        {{}, {take(13)}, {take(1)}, {take(3)}, {take(12)}, {hit(21)}, {take(5)}},
                        {{}, {take(9)}, {take(11)}, {hit(5)}},
                        {{}, {take(4)}, {take(15)}, {hit(12)}, {hit(19)}, {take(2)}}};
        l.buttons = {{}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}};
        l.navigation = {{}, {{"", "a2", "", ""}}, {{"a1", "a3", "", ""}}, {{"a2", "", "", ""}}};
        l.windowItems = {0, 6, 13, 9};
        l.windowRules = {{}, {{0}, {7}}, {{0}, {14}}, {{0}, {10}}};
        l.completeKeys = {1, 2, 3};
        l.zoomCompleteKeys = {1, 2, 3};
        l.gameCompleteKey = true;
        // Unlike level 1's, these lists are truly empty, without the index-0 text.
        l.constantKeys = {{"HITCOUNT", 0},
                          {"HIT_CLIP", platform::Value()},
                          {"SAMEOBJHITVALArr", platform::Value::List{}},
                          {"MHitArr", platform::Value::List{}},
                          {"OBJ_HIT_ARR", platform::Value::List{}}};
        return l;
    }();
    return d;
}

}  // namespace roomescape
