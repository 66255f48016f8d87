// Level 1's data: six scenes in a corridor, 25 items, 41 hit flags, three inspection windows.

#include "packages/level1/Level1.h"

namespace roomescape {

const LevelData& Level1::data() {
    static const LevelData d = [] {
        LevelData l;
        l.level = 1;
        l.spots = {5, 5, 6, 5, 4, 3};
        l.items = 25;
        l.hits = 41;
        l.autoCloseMs = 300;
        l.lying = {{}, {}, {}, {}, {}, {}, {21}};  // the tin box on room 6's floor
        l.sceneEntryDropsUseTarget = true;
        l.scrollStep = 340;
        // s4m1 is the only spot that starts closed: the projector opens it.
        l.complete = {{},
                      {0, 0, 0, 0, 0, 0},
                      {0, 0, 0, 0, 0, 0},
                      {0, 0, 0, 0, 0, 0, 0},
                      {0, 1, 0, 0, 0, 0},
                      {0, 0, 0, 0, 0},
                      {0, 0, 0, 0}};
        l.completion = {{},
                        {{}, {hit(1)}, {take(1)}, {take(2)}, {hit(4)}, {take(3)}},
                        {{}, {take(6)}, {take(7)}, {take(8)}, {take(10)}, {take(9)}},
                        {{}, {hit(34)}, {take(24)}, {hit(9)}, {hit(37)}, {hit(21)}, {take(25)}},
                        {{}, {hit(2)}, {take(11)}, {take(12)}, {take(13)}, {hit(12)}},
                        {{}, {take(14)}, {take(15)}, {take(16)}, {take(17)}},
                        {{}, {take(18)}, {take(19)}, {take(20)}}};
        l.buttons = {{},           {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0},
                     {1, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}};
        l.navigation = {{},
                        {{"", "a2", "", ""}},
                        {{"a1", "a3", "", ""}},
                        {{"a2", "a4", "", ""}},
                        {{"a3", "a5", "", ""}},
                        {{"a4", "a6", "", ""}},
                        {{"a5", "", "", ""}}};
        l.windowItems = {0, 21, 9, 15};
        l.windowRules = {{}, {{0}, {22}}, {{0}, {23}}, {{1}, {0}}};
        // The record keeps the completion of scenes 1 to 4 and the zoom lists of 1 to 5 only.
        l.completeKeys = {1, 2, 3, 4};
        l.zoomCompleteKeys = {1, 2, 3, 4, 5};
        l.gameCompleteKey = true;
        l.constantKeys = {{"MHitArr", platform::Value::List{""}},
                          {"OBJ_HIT_ARR", platform::Value::List{""}}};
        return l;
    }();
    return d;
}

}  // namespace roomescape
