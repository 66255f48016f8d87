// The level save record: built from the fields by one function, read back by one validating
// function, for every level.

#include <gtest/gtest.h>

#include <functional>

#include "packages/framework/LevelBase.h"
#include "tests/game/game_fixture.h"

namespace {

using platform::Value;
using roomescape::LevelBase;
using roomescape::Record;
using List = Value::List;

// One row per level: its number and the exact number of keys its whole record must have. The count
// is written out by hand because it differs between levels and must not come from the code under
// test.
struct LevelCase {
    int level;
    std::size_t keys;
};

// GoogleTest builds a new fixture object for each test and level, but the diagnostics are reached
// through static calls and outlive it, so they are reset here before each run.
class SaveTest : public ::testing::TestWithParam<LevelCase>, public gametest::Game {
  protected:
    void SetUp() override { platform::Diagnostics::reset(); }
    // A level object on its level clip, as the game screen makes it.
    LevelBase& enter() {
        // The number is set before the jump to "a5" because it decides which level's object the
        // game screen makes. The object comes with the next frame, hence the 34 ms (34'000
        // microseconds) before the lookup.
        main->LEVEL_NUM = GetParam().level;
        stage.root()->gotoAndStop("a5");
        stage.scheduler().advanceTo(clock.now() + 34'000);
        LevelBase* l = main->levelObject(GetParam().level);
        EXPECT_NE(l, nullptr);
        return *l;
    }
};

TEST_P(SaveTest, TheRecordHoldsTheLevelsKeySet) {
    LevelBase& l = enter();
    const Record r = l.saveRecord();
    // The exact size catches a key gained or lost that the list below does not name. For level 1
    // that is 26 keys, of which the list names 14.
    EXPECT_EQ(r.size(), GetParam().keys);
    for (const char* k : {"GME_TOPCOUNT", "GME_ID", "CFRAME", "GAME_Arr", "GAME_Total",
                          "ARROW_BTN_ARRAY", "BTN_Array", "Btn_Nav_Array", "GME_IN_WIN_ARR",
                          "GME_IN_WIN_OBJ_ARR", "OBJECTTAKE_ARR", "HIT_ARR", "TIMECNT", "Score"}) {
        EXPECT_TRUE(r.count(k)) << k;
    }
    // Level 6 is the one level whose record must not have this key.
    EXPECT_EQ(r.count("GameComplete"), GetParam().level == 6 ? 0u : 1u);
    // Index 0 holds an empty text and no flag, so flags count from 1.
    EXPECT_EQ(r.at("HIT_ARR")[0], Value(""));
    // The field takes a plain number per object, but the record stores a pair with that number
    // second. An object not yet taken is therefore {"", 0}.
    EXPECT_EQ(r.at("OBJECTTAKE_ARR")[1], Value(List{"", 0}));
}

// A record of one key, as a state check asks for it, is that key of the whole record.
TEST_P(SaveTest, OneKeyOfTheRecordIsThatKeyOfTheWholeRecord) {
    LevelBase& l = enter();
    // Two fields leave their starting values, so that a one-key record built from defaults would
    // not match.
    l.HIT_ARR[2] = 1;
    l.GAME_Arr = {3};
    const Record whole = l.saveRecord();
    for (const auto& [key, value] : whole) {
        // Whole records are compared, so a call that returned a second key as well would fail too.
        EXPECT_EQ(l.saveRecord(key), (Record{{key, value}})) << key;
    }
    EXPECT_TRUE(l.saveRecord("NO_SUCH_KEY").empty());
}

TEST_P(SaveTest, ResetEqualsAFreshObjectAndSaveThenLoadGivesTheSameFields) {
    LevelBase& l = enter();
    // Taken before any field changes, as the state that the reset must bring back.
    const Record fresh = l.saveRecord();
    // Play a little: flags, a held item, a scene, an open close-up, the counters.
    l.HIT_ARR[2] = 1;
    // The mark for object 3 goes with the held id 3 below: a record that holds an id not marked as
    // taken is refused.
    l.OBJECTTAKE_ARR[3] = 1;
    l.GAME_Arr = {3};
    l.CFRAME = 2;
    l.GME_TOPCOUNT = 1;
    l.GME_ID = 4;
    l.TIMECNT = 123;
    // The largest score a record may hold; 2147483648 is among the refused ones in the next test.
    l.Score = 2147483647;
    const Record played = l.saveRecord();
    // loadRecord returns a value only when it refuses a record, so nullopt means it was accepted.
    EXPECT_EQ(l.loadRecord(played), std::nullopt);
    EXPECT_EQ(l.saveRecord(), played);
    l.RESET_FUN();
    // The countdown and the score are set by hand to their starting values, so the comparison does
    // not depend on RESET_FUN for them.
    l.TIMECNT = 480;
    l.Score = 0;
    l.ARROW_BTN_ARRAY = {{}, {}, {}, {}};  // the fresh object had built its arrows
    EXPECT_EQ(l.saveRecord(), fresh);
}

// Every stored text here is refused, by the slot's reader or by the level's, and leaves the
// fields as they were.
TEST_P(SaveTest, ARecordThatIsNotWholeOrNotReachableChangesNothing) {
    LevelBase& l = enter();
    const Record good = l.saveRecord();
    const std::string text = platform::Storage::serialise(good);
    // Each fault starts from its own copy of the good record, so faults do not add up from one
    // case to the next.
    const auto spoilt = [&](const std::function<void(Record&)>& spoil) {
        Record r = good;
        spoil(r);
        return platform::Storage::serialise(r);
    };
    // The declared return type matters: without List& the lambda would return a copy, and the
    // edits in the cases below would not reach the record.
    const auto arrows = [](Record& r, std::size_t row) -> List& {
        return r["BTN_Array"].list()[row].list();
    };
    const auto labels = [](Record& r, std::size_t row) -> List& {
        return r["Btn_Nav_Array"].list()[row].list();
    };
    const std::vector<std::pair<const char*, std::string>> faults = {
        {"a key missing", spoilt([](Record& r) { r.erase("HIT_ARR"); })},
        {"a key unknown", spoilt([](Record& r) { r["Extra"] = 1; })},
        {"a list too short", spoilt([](Record& r) { r["HIT_ARR"].list().pop_back(); })},
        {"a text for a number", spoilt([](Record& r) { r["TIMECNT"] = "480"; })},
        {"CFRAME 0", spoilt([](Record& r) { r["CFRAME"] = 0; })},
        {"CFRAME 99", spoilt([](Record& r) { r["CFRAME"] = 99; })},
        {"an id twice", spoilt([](Record& r) {
             r["GAME_Arr"] = List{1, 1};
             // Object 1 is marked as taken so that the repeated id is the only thing wrong.
             // Otherwise the record could be refused for an id not taken, which is another case.
             r["OBJECTTAKE_ARR"].list()[1] = List{"", 1};
         })},
        {"an id not taken", spoilt([](Record& r) { r["GAME_Arr"] = List{2}; })},
        {"a flag of 2", spoilt([](Record& r) { r["HIT_ARR"].list()[1] = 2; })},
        {"a negative score", spoilt([](Record& r) { r["Score"] = -1; })},
        {"a score past 32 bits", spoilt([](Record& r) { r["Score"] = std::int64_t{2147483648}; })},
        {"an open spot beyond the scene's", spoilt([](Record& r) { r["GME_TOPCOUNT"] = 40; })},
        {"a finished game", spoilt([](Record& r) { r["GameComplete"] = true; })},
        // Arrows: well formed, but not a row the level ever holds.
        {"every arrow off", spoilt([](Record& r) {
             for (std::size_t i = 1; i < r["BTN_Array"].size(); ++i)
                 r["BTN_Array"].list()[i] = List{0, 0, 0, 0};
         })},
        {"an arrow the level never opens", spoilt([&](Record& r) {
             // The arrow and its label are both filled in, so the row agrees with itself and can
             // be refused only by comparing it with the rows the level can hold.
             arrows(r, 1)[3] = 1;
             labels(r, 1)[3] = "a2";
         })},
        {"an arrow to another scene", spoilt([&](Record& r) { labels(r, 1)[1] = "a1"; })},
        {"a label that is no scene", spoilt([&](Record& r) { labels(r, 1)[1] = "a99"; })},
        {"a scene's label with a leading 0", spoilt([&](Record& r) { labels(r, 1)[1] = "a02"; })},
        // The text itself.
        {"junk after a NUL byte", text + std::string("\0junk", 5)},
        {"a second record after the first", text + text},
        {"a record padded past 1 MB", text + std::string(platform::Storage::kMaxRecordBytes, ' ')},
    };
    // The unspoilt text must pass both readers first, or the refusals below would prove nothing.
    const auto unspoilt = platform::Storage::parse(text, nullptr);
    ASSERT_TRUE(unspoilt);
    ASSERT_EQ(l.loadRecord(*unspoilt), std::nullopt);
    // From here the fields differ from the good record, so a refusal that had already copied some
    // fields, or had reset them, would show.
    l.HIT_ARR[1] = 1;
    const Record before = l.saveRecord();
    for (const auto& [what, stored] : faults) {
        SCOPED_TRACE(what);
        // Either reader may refuse. Text that does not parse never reaches the level; text that
        // does must be refused by loadRecord.
        if (const auto r = platform::Storage::parse(stored, nullptr)) {
            EXPECT_NE(l.loadRecord(*r), std::nullopt);
        }
        EXPECT_EQ(l.saveRecord(), before);
    }
}

// A row the level's own content writes (a door that opens an arrow) is taken back; a row it
// never writes is still refused.
TEST_P(SaveTest, ARowTheLevelWritesIsTakenBack) {
    LevelBase& l = enter();
    // A copy of the level's data, so the row added below belongs to the second object alone.
    roomescape::LevelData data = l.data();
    roomescape::ArrowRow opened{data.buttons[1], data.navigation[1]};
    opened.buttons[2] = 1;
    opened.navigation[2] = "a2";
    // The outer index is the scene: nothing for index 0, and for scene 1 the one row with its
    // third arrow open to "a2".
    data.arrowWrites = {{}, {opened}};
    LevelBase writer(*main, l.GAME_LEVEL, data);
    Record r = writer.saveRecord();
    r["BTN_Array"].list()[1].list()[2] = 1;
    r["Btn_Nav_Array"].list()[1].list()[2] = "a2";
    EXPECT_EQ(writer.loadRecord(r), std::nullopt);
    EXPECT_EQ(writer.BTN_Array[1], opened.buttons);
    EXPECT_EQ(writer.Btn_Nav_Array[1], opened.navigation);

    // The arrow is still on and only its label differs from the written row. Arrow and label are
    // matched as one row, so this is refused.
    r["Btn_Nav_Array"].list()[1].list()[2] = "a1";
    EXPECT_NE(writer.loadRecord(r), std::nullopt);
}

TEST_P(SaveTest, StartPageLoadsARecordAndOffersContinue) {
    // The same slot the level opens by this name, so what the level saves can be seen through this
    // reference.
    platform::Slot& slot = storage.open("LEVEL" + std::to_string(GetParam().level));
    {
        // The block keeps this reference from being used further down, where entering again
        // replaces the level object.
        LevelBase& l = enter();
        frames(1);  // the start page runs
        l.HIT_ARR[1] = 1;
        l.TIMECNT = 300;
        l.SAVE_FUN();
    }
    ASSERT_GT(slot.size(), 0u);
    main->Level_next();
    LevelBase& again = enter();
    EXPECT_EQ(again.HIT_ARR[1], 0);  // not before the start page
    frames(1);
    EXPECT_EQ(again.HIT_ARR[1], 1);
    EXPECT_EQ(again.TIMECNT, 300);
    // Frame 1 of the button offers Continue; frame 2 is the state without it.
    EXPECT_EQ(again.GAME_LEVEL->child("loadbtn")->currentFrame(), 1);
    EXPECT_EQ(platform::Diagnostics::count(), 0u) << platform::Diagnostics::last();
}

TEST_P(SaveTest, AFinishedLevelLoadsItsRecordButOffersNoContinueAndNewClearsTheSlot) {
    const int k = GetParam().level;
    platform::Slot& slot = storage.open("LEVEL" + std::to_string(k));
    {
        LevelBase& l = enter();
        frames(1);
        l.HIT_ARR[1] = 1;
        l.SAVE_FUN();
    }
    main->GAME_LEVEL_END[static_cast<std::size_t>(k)] = true;  // finished in this run
    main->Level_next();
    LevelBase& again = enter();
    frames(1);
    EXPECT_EQ(again.HIT_ARR[1], 1);  // loaded all the same
    platform::ClipRef load = again.GAME_LEVEL->child("loadbtn");
    EXPECT_EQ(load->currentFrame(), 2);
    EXPECT_FALSE(load->hasListeners(platform::EventType::Tap));

    // The handler is called directly with an empty event, so only its own work is tested and not
    // the button.
    platform::Event tap;
    again.PLAYBTN_FUN(tap);
    EXPECT_EQ(slot.size(), 0u);  // cleared before the reset
    EXPECT_EQ(again.HIT_ARR[1], 0);
    // Starting anew also takes back the finished mark, not just the saved record.
    EXPECT_FALSE(main->GAME_LEVEL_END[static_cast<std::size_t>(k)]);
    EXPECT_EQ(again.GAME_LEVEL->currentLabel(), "a1");
    EXPECT_TRUE(main->GAME_STARTED);
}

TEST_P(SaveTest, NothingIsSavedBeforeTheStartPageHasRun) {
    platform::Slot& slot = storage.open("LEVEL" + std::to_string(GetParam().level));
    LevelBase& l = enter();
    l.SAVE_FUN();  // the level object was made this very frame
    EXPECT_EQ(slot.size(), 0u);
    frames(1);
    l.SAVE_FUN();  // an empty slot on the start page writes the initial state
    EXPECT_GT(slot.size(), 0u);
    EXPECT_EQ(*slot.get("CFRAME"), Value(1));
}

TEST_P(SaveTest, ABadRecordIsAnEmptySlotKeptAside) {
    const std::string name = "LEVEL" + std::to_string(GetParam().level);
    // Well-formed text with one key of the many required, written straight to the storage before
    // the level opens its slot.
    storage.files[name] = R"({"CFRAME": 1})";
    std::vector<std::string> logged;
    // The sink holds a reference to the local list, so the old one must be put back before this
    // test returns.
    auto old = platform::setLogSink([&](std::string_view l) { logged.emplace_back(l); });
    LevelBase& l = enter();
    frames(1);
    platform::setLogSink(std::move(old));
    EXPECT_EQ(l.GAME_LEVEL->child("loadbtn")->currentFrame(), 2);
    EXPECT_EQ(storage.open(name).size(), 0u);
    EXPECT_TRUE(storage.files.count(name + ".bad"));
    // The refusal is reported once, not once per missing key.
    EXPECT_EQ(logged.size(), 1u);
}

// The last argument names the runs Level1 to Level6, so a failure shows its level.
INSTANTIATE_TEST_SUITE_P(Levels, SaveTest,
                         ::testing::Values(LevelCase{1, 26}, LevelCase{2, 25}, LevelCase{3, 26},
                                           LevelCase{4, 26}, LevelCase{5, 23}, LevelCase{6, 27}),
                         [](const auto& p) { return "Level" + std::to_string(p.param.level); });

}  // namespace
