// Level 5's data: four scenes in a row, 20 items in 30 slots, 40 hit flags, three dial locks, a
// swap puzzle, a two-wheel puzzle and four inspection windows.

#include "packages/level5/Level5.h"

namespace roomescape {

const LevelData& Level5::data() {
    static const LevelData d = [] {
        LevelData l;
        l.level = 5;
        l.spots = {6, 5, 5, 4};
        // Only items 1-4 and 6-21 are ever offered; slots 5 and 22-30 stay empty.
        l.items = 30;
        l.hits = 40;  // flags 34 and 40 are never set nor read
        l.autoCloseMs = 100;
        l.scrollStep = 390;
        // s1m4 starts closed: scene 1's entry opens it once s1m2's auto-close has set flag 15.
        l.complete = {
            {}, {0, 0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
        // s3m2 and s3m3 are the clue spots of locks B and A: they complete on the lock's solved
        // flag (6 and 7), so they stay open until the lock is.
        l.completion = {{},
                        {{}, {take(1)}, {hit(15)}, {take(2)}, {take(18)}, {take(3)}, {take(4)}},
                        {{}, {take(17)}, {take(15), take(20)}, {hit(36)}, {take(16)}, {take(6)}},
                        {{}, {take(7), take(8)}, {hit(6)}, {hit(7)}, {take(9)}, {take(10)}},
                        {{}, {take(11)}, {take(12)}, {take(13)}, {take(14)}}};
        // Rows 5 and 6 are spares that no scene reads; they are still saved and loaded.
        l.buttons = {{},           {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0},
                     {1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
        l.navigation = {{},
                        {{"", "a2", "", ""}},
                        {{"a1", "a3", "", ""}},
                        {{"a2", "a4", "", ""}},
                        {{"a3", "", "", ""}},
                        {{"", "", "", ""}},
                        {{"", "", "", ""}}};
        l.windowItems = {0, 7, 12, 10, 15};
        // Windows 1 and 2 never let their item go: items 7 and 12 leave when lock C is solved.
        l.windowRules = {{}, {{1}, {0}}, {{1}, {0}}, {{0}, {21}}, {{0}, {19}}};
        l.completeKeys = {1, 2, 3, 4};
        l.zoomCompleteKeys = {1, 2, 3, 4};
        l.gameCompleteKey = true;
        l.constantKeys = {};
        // Room 1's entry leaves the in-level buttons as the set-up wired them.
        l.scene1WiresButtons = false;
        return l;
    }();
    return d;
}

}  // namespace roomescape
