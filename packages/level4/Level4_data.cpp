// Level 4's data: three rooms in a row behind two doors, 31 items, 50 hit flags, four dial locks,
// three inspection windows and a target in scene 3 that takes four items.

#include "packages/level4/Level4.h"

namespace roomescape {

const LevelData& Level4::data() {
    static const LevelData d = [] {
        LevelData l;
        l.level = 4;
        l.spots = {9, 11, 8};
        l.items = 31;
        l.hits = 50;  // flag 48 is never set nor read
        l.autoCloseMs = 100;
        l.scrollStep = 340;
        // Offered after the binder has run, as every entry of the three rooms does.
        l.lying = {{}, {1, 4, 6, 11}, {15}, {21}};
        l.offerBeforeBinder = false;
        // s1m3 waits for the chair to move; s2m6 opens s2m7, which in turn opens s2m8.
        l.complete = {{},
                      {0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
                      {0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0},
                      {0, 0, 0, 0, 0, 0, 0, 0, 0}};
        // The clue spots s1m4, s2m1, s2m8 and s2m10 complete on the solved flag of the lock they
        // inform, not on their own flag, so they stay open to look at until then.
        l.completion = {{},
                        {{},
                         {hit(1)},
                         {take(3)},
                         {take(7)},
                         {hit(10)},
                         {take(8)},
                         {hit(11)},
                         {take(10)},
                         {take(13), take(14)},
                         {hit(16)}},
                        {{},
                         {hit(20)},
                         {take(18)},
                         {take(19), take(20)},
                         {take(16)},
                         {take(22)},
                         {hit(24)},
                         {hit(25)},
                         {hit(28)},
                         {take(17)},
                         {hit(23)},
                         {hit(29)}},
                        {{},
                         {take(23)},
                         {take(24)},
                         {hit(40)},
                         {take(26)},
                         {take(27), take(28)},
                         {take(25)},
                         {take(30), take(31)},
                         {hit(46)}}};
        // Scene 1 starts with no arrow and scene 2 with Left only, although their Right targets
        // are set: the scene entries switch Right on once door 1 (flag 16) and door 2 (flag 30)
        // are open.
        l.buttons = {{}, {0, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}};
        l.navigation = {{}, {{"", "a2", "", ""}}, {{"a1", "a3", "", ""}}, {{"a2", "", "", ""}}};
        // Door 1 and door 2 switch on the Right arrows of rooms 1 and 2: a saved row may be
        // either.
        l.arrowWrites = {
            {}, {{{0, 1, 0, 0}, {"", "a2", "", ""}}}, {{{1, 1, 0, 0}, {"a1", "a3", "", ""}}}};
        l.windowItems = {0, 28, 4, 11};
        l.windowRules = {{}, {{0}, {29}}, {{0}, {5}}, {{0}, {12}}};
        l.completeKeys = {1, 2, 3};
        l.zoomCompleteKeys = {1, 2, 3};
        l.gameCompleteKey = true;
        // LEVEL_4_OBJ_HIT_ARR names the four items the s3m8 target takes; nothing reads it back.
        l.constantKeys = {{"HITCOUNT", 0},
                          {"HIT_CLIP", platform::Value()},
                          {"SAMEOBJHITVALArr", platform::Value::List{}},
                          {"LEVEL_4_MHitArr", platform::Value::List{"", 0, 0, 0, 0}},
                          {"LEVEL_4_OBJ_HIT_ARR", platform::Value::List{"", 14, 19, 30, 31}}};
        return l;
    }();
    return d;
}

}  // namespace roomescape
