// Each level's own data against the sizes it declares: every table has one row per scene, spot,
// item, hit flag or window, every reference points inside its table, and the save record holds
// the level's number of keys.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "packages/framework/LevelData.h"
#include "packages/level2/Level2.h"
#include "packages/level3/Level3.h"
#include "packages/level4/Level4.h"
#include "packages/level5/Level5.h"
#include "packages/level6/Level6.h"
#include "platform/runtime/diagnostics.h"

namespace {

using roomescape::FlagRef;
using roomescape::LevelData;

// The sizes the shared code and the level's content rely on.
struct LevelCase {
    // Borrowed from the level, not copied, so the checks read the very tables the game uses.
    const LevelData& data;
    // Scene 1 first; the length is also the number of scenes, so {5, 5, 6, 6, 4} declares five.
    std::vector<int> spots;
    int items;
    int hits;
    int windows;
    std::size_t arrowRows;  // spare rows included
    std::size_t keys;       // keys of the save record
};

// Keys that the sum in expectRecordKeys counts for each level alike, on top of those its own
// tables list.
constexpr std::size_t kCommonKeys = 14;

// Scenes and spots count from 1, so row 0 and column 0 are unused, while d.spots itself counts
// from 0. Level 2's first scene has 5 spots: complete[1] must have 6 entries, and the outer table
// 6 rows for 5 scenes. The two size assertions come first because the loop indexes by scene.
void expectOneRowPerSpot(const LevelData& d) {
    ASSERT_EQ(d.complete.size(), d.spots.size() + 1);
    ASSERT_EQ(d.completion.size(), d.spots.size() + 1);
    for (int s = 1; s <= d.scenes(); ++s) {
        SCOPED_TRACE("scene " + std::to_string(s));
        const auto spots = static_cast<std::size_t>(d.spots[static_cast<std::size_t>(s - 1)]);
        EXPECT_EQ(d.complete[static_cast<std::size_t>(s)].size(), spots + 1);
        EXPECT_EQ(d.completion[static_cast<std::size_t>(s)].size(), spots + 1);
        for (int v : d.complete[static_cast<std::size_t>(s)]) EXPECT_TRUE(v == 0 || v == 1);
    }
}

// The kind of a reference decides its limit: on level 2 a hit may go up to 45 but an item only to
// 30. An empty list passes.
void expectCompletionInRange(const LevelData& d) {
    for (std::size_t s = 1; s < d.completion.size(); ++s) {
        for (std::size_t k = 1; k < d.completion[s].size(); ++k) {
            for (const FlagRef& f : d.completion[s][k]) {
                SCOPED_TRACE("scene " + std::to_string(s) + " spot " + std::to_string(k));
                const int last = f.kind == FlagRef::Kind::Hit ? d.hits : d.items;
                EXPECT_GE(f.index, 1);
                EXPECT_LE(f.index, last);
            }
        }
    }
}

// Rows beyond the last scene are spares; every shown arrow leads to an existing scene.
void expectArrowsLeadToScenes(const LevelData& d) {
    // The loop below walks the rows of navigation and reads buttons at the same index, so unequal
    // sizes must stop the check here.
    ASSERT_EQ(d.buttons.size(), d.navigation.size());
    ASSERT_GE(d.buttons.size(), d.spots.size() + 1);
    // The empty label stands for no target. It is accepted here for a hidden arrow and refused
    // below for a shown one.
    std::set<std::string> labels{""};
    for (int s = 1; s <= d.scenes(); ++s) labels.insert("a" + std::to_string(s));
    for (std::size_t r = 1; r < d.navigation.size(); ++r) {
        for (std::size_t a = 0; a < 4; ++a) {
            SCOPED_TRACE("row " + std::to_string(r) + " arrow " + std::to_string(a));
            const std::string& target = d.navigation[r][a];
            EXPECT_EQ(labels.count(target), 1u) << target;
            EXPECT_TRUE(d.buttons[r][a] == 0 || d.buttons[r][a] == 1);
            if (d.buttons[r][a] == 1) {
                EXPECT_NE(target, "");
            }
            // Level 5 has 4 scenes and 6 arrow rows, so rows 5 and 6 must keep all four arrows
            // hidden.
            if (r > d.spots.size()) {
                EXPECT_EQ(d.buttons[r][a], 0);
            }
        }
    }
}

void expectWindowsInRange(const LevelData& d) {
    ASSERT_EQ(d.windowRules.size(), d.windowItems.size());
    std::set<int> shown;
    for (std::size_t w = 1; w < d.windowItems.size(); ++w) {
        SCOPED_TRACE("window " + std::to_string(w));
        EXPECT_GE(d.windowItems[w], 1);
        EXPECT_LE(d.windowItems[w], d.items);
        EXPECT_TRUE(shown.insert(d.windowItems[w]).second) << "item shown by two windows";
        const auto& rule = d.windowRules[w];
        // Kinds and refs are parallel lists, read with one index below.
        ASSERT_EQ(rule.kinds.size(), rule.refs.size());
        for (std::size_t i = 0; i < rule.kinds.size(); ++i) {
            // A condition of kind 1 names no item and must carry 0; one of kind 0 must name an
            // item of the level.
            if (rule.kinds[i] == 1) {
                EXPECT_EQ(rule.refs[i], 0);
            } else {
                EXPECT_EQ(rule.kinds[i], 0);
                EXPECT_GE(rule.refs[i], 1);
                EXPECT_LE(rule.refs[i], d.items);
            }
        }
    }
}

// Level 2 declares 25 keys, so its own tables must add 11 to the common 14. A constant name listed
// twice would be counted twice, hence the check on names.
void expectRecordKeys(const LevelData& d, std::size_t keys) {
    for (int n : d.completeKeys) EXPECT_TRUE(n >= 1 && n <= d.scenes()) << n;
    for (int n : d.zoomCompleteKeys) EXPECT_TRUE(n >= 1 && n <= d.scenes()) << n;
    std::set<std::string> names;
    for (const auto& [name, value] : d.constantKeys) EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_EQ(kCommonKeys + d.completeKeys.size() + d.zoomCompleteKeys.size() +
                  (d.gameCompleteKey ? 1u : 0u) + d.constantKeys.size(),
              keys);
}

TEST(LevelData, TablesMatchTheLevelsSizes) {
    platform::Diagnostics::reset();
    const LevelCase cases[] = {
        {roomescape::Level2::data(), {5, 5, 6, 6, 4}, 30, 45, 6, 6, 25},
        {roomescape::Level3::data(), {6, 3, 5}, 17, 22, 3, 3, 26},
        {roomescape::Level4::data(), {9, 11, 8}, 31, 50, 3, 3, 26},
        {roomescape::Level5::data(), {6, 5, 5, 4}, 30, 40, 4, 6, 23},
        {roomescape::Level6::data(), {8, 10, 6}, 20, 33, 1, 3, 27},
    };
    // An ASSERT that fails in a helper leaves only that helper; the other checks and levels still
    // run.
    for (const LevelCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.data.level));
        EXPECT_EQ(c.data.spots, c.spots);
        EXPECT_EQ(c.data.items, c.items);
        EXPECT_EQ(c.data.hits, c.hits);
        EXPECT_EQ(c.data.windows(), c.windows);
        EXPECT_EQ(c.data.buttons.size(), c.arrowRows + 1);
        expectOneRowPerSpot(c.data);
        expectCompletionInRange(c.data);
        expectArrowsLeadToScenes(c.data);
        expectWindowsInRange(c.data);
        expectRecordKeys(c.data, c.keys);
    }
    EXPECT_EQ(platform::Diagnostics::count(), 0u);
}

}  // namespace
