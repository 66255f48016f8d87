// Level 4's save record: the Right arrows its doors open are rows a record may hold, one the
// level never writes is refused, and the record keeps its constant keys.

#include <string>

#include "tests/level4/level4_fixture.h"

namespace level4test {
namespace {

using roomescape::Record;
using Level4Record = Level4Test;

TEST_F(Level4Record, TheDoorsArrowRowsLoadAndNoOtherRowDoes) {
    // The row is the room's number, and right and target go into index 1 of that row, the Right
    // arrow's place in both arrays.
    struct Case {
        const char* what;
        int row;
        int right;
        const char* target;
        bool loads;
    };
    // Row and target are judged together: "a2" loads from row 1 but is refused from row 3, and row
    // 1 is refused once its target is "a1".
    const Case cases[] = {
        {"door 1 open", 1, 1, "a2", true},
        {"door 2 open", 2, 1, "a3", true},
        {"room 1's Right leading back to room 1", 1, 1, "a1", false},
        {"room 3 given a Right it never has", 3, 1, "a2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one level, so a record that loads changes the state the next case saves
        // from.
        Record r = level().saveRecord();
        r["BTN_Array"].list()[static_cast<std::size_t>(c.row)].list()[1] = c.right;
        r["Btn_Nav_Array"].list()[static_cast<std::size_t>(c.row)].list()[1] = c.target;
        // An empty result means the record was accepted; otherwise it holds the reason, which a
        // failing check prints.
        const auto problem = level().loadRecord(r);
        EXPECT_EQ(problem == std::nullopt, c.loads) << problem.value_or("loaded");
        // Acceptance alone would not show that the edited row reached the running level.
        if (c.loads) {
            EXPECT_EQ(level().BTN_Array[static_cast<std::size_t>(c.row)][1], 1);
        }
    }
}

TEST_F(Level4Record, HoldsItsTwentySixKeysWithTheirConstantValues) {
    const Record r = level().saveRecord();
    // With the 26 distinct names looked up below, this exact size also rules out an extra key.
    EXPECT_EQ(r.size(), 26u);
    for (const char* key : {"GME_TOPCOUNT",
                            "GME_ID",
                            "CFRAME",
                            "GAME_Arr",
                            "GAME_Total",
                            "ARROW_BTN_ARRAY",
                            "HITCOUNT",
                            "BTN_Array",
                            "Btn_Nav_Array",
                            "COMPLETE_ARR1",
                            "COMPLETE_ARR2",
                            "COMPLETE_ARR3",
                            "GME_IN_WIN_ARR",
                            "GME_IN_WIN_OBJ_ARR",
                            "OBJECTTAKE_ARR",
                            "HIT_ARR",
                            "HIT_CLIP",
                            "SAMEOBJHITVALArr",
                            "ZOOM_COMPLETE_ARR1",
                            "ZOOM_COMPLETE_ARR2",
                            "ZOOM_COMPLETE_ARR3",
                            "LEVEL_4_MHitArr",
                            "LEVEL_4_OBJ_HIT_ARR",
                            "TIMECNT",
                            "Score",
                            "GameComplete"}) {
        EXPECT_EQ(r.count(key), 1u) << key;
    }
    // Items start at index 1; these are the four gems the flower takes.
    EXPECT_EQ(r.at("LEVEL_4_OBJ_HIT_ARR"), (platform::Value::List{"", 14, 19, 30, 31}));
    // The index is the inspection window's number: item 28 opens window 1, 4 window 2 and 11
    // window 3.
    EXPECT_EQ(r.at("GME_IN_WIN_ARR"), (platform::Value::List{"", 28, 4, 11}));
}

}  // namespace
}  // namespace level4test
