// Level 2's data: five scenes in a corridor, 30 items, 45 hit flags, six inspection windows, four
// three-dial locks, an order puzzle, a three-socket target and the snake target in scene 4.

#include "packages/level2/Level2.h"

namespace roomescape {

const LevelData& Level2::data() {
    static const LevelData d = [] {
        LevelData l;
        l.level = 2;
        l.spots = {5, 5, 6, 6, 4};
        l.items = 30;
        l.hits = 45;  // flags 42 to 45 are never set nor read
        l.autoCloseMs = 300;
        l.scrollStep = 340;
        // The gem on room 2's floor and the brass disc on room 4's, offered after the binder;
        // room 1's entry wires no buttons, the set-up that follows New or Continue does.
        l.lying = {{}, {}, {9}, {}, {20}, {}};
        l.offerBeforeBinder = false;
        l.scene1WiresButtons = false;
        // s4m6 is the only spot that starts closed: the snake target opens it once.
        l.complete = {{},
                      {0, 0, 0, 0, 0, 0},
                      {0, 0, 0, 0, 0, 0},
                      {0, 0, 0, 0, 0, 0, 0},
                      {0, 0, 0, 0, 0, 0, 1},
                      {0, 0, 0, 0, 0}};
        // The clue spots s2m3, s4m2 and s4m5 complete on the solved flag of the puzzle they
        // inform (lock A, the order puzzle, lock B), not on their own flag.
        l.completion = {
            {},
            {{}, {take(5)}, {take(4)}, {take(3)}, {take(1), take(2)}, {take(10)}},
            {{}, {take(15)}, {take(8)}, {hit(25)}, {take(7)}, {take(6)}},
            {{}, {take(13)}, {take(12)}, {take(17), take(18)}, {take(16)}, {take(19)}, {take(14)}},
            {{}, {hit(32)}, {hit(29)}, {take(25)}, {take(24)}, {hit(22)}, {hit(35)}},
            {{}, {take(23)}, {take(22)}, {take(21)}, {take(30)}}};
        // Row 6 of both arrow tables is a spare that no scene reads; it is part of the record.
        l.buttons = {{},           {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0},
                     {1, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}};
        l.navigation = {{},
                        {{"", "a2", "", ""}},
                        {{"a1", "a3", "", ""}},
                        {{"a2", "a4", "", ""}},
                        {{"a3", "a5", "", ""}},
                        {{"a4", "", "", ""}},
                        {{"", "", "", ""}}};
        l.windowItems = {0, 11, 25, 10, 23, 9, 1};
        // Items 11 and 1 never leave through their windows: dial locks C and D remove them.
        l.windowRules = {{},          {{1}, {0}},  {{0}, {28}}, {{0}, {27}},
                         {{0}, {29}}, {{0}, {26}}, {{1}, {0}}};
        l.completeKeys = {1, 2, 3, 4, 5};
        l.zoomCompleteKeys = {1, 2, 3, 4, 5};
        l.gameCompleteKey = true;
        l.constantKeys = {};
        return l;
    }();
    return d;
}

}  // namespace roomescape
