// The shell on the game's own art, where a replay script cannot see inside: handlers that stop
// listening, level objects replaced, the lock shared with the levels.

#include <gtest/gtest.h>

#include "packages/level1/Level1.h"
#include "packages/level4/Level4.h"
#include "packages/levels.h"
#include "tests/game/game_fixture.h"

namespace {

using platform::ClipRef;

class ShellTest : public ::testing::Test, public gametest::Game {
  protected:
    void SetUp() override { platform::Diagnostics::reset(); }
    void TearDown() override {
        // The main class goes first, so that complaints raised while it is destroyed are still
        // counted below.
        main.reset();
        EXPECT_EQ(platform::Diagnostics::count(), 0u) << platform::Diagnostics::last();
    }

    void settle() { gametest::settle(stage); }
    void tap(const ClipRef& c) { gametest::tapMiddle(stage, c); }
    ClipRef root() { return stage.root(); }
    void toLevelSelect() {
        settle();
        ASSERT_EQ(root()->currentLabel(), "a2");
        tap(root()->child("play_btn"));
        tap(root()->child("next_btns"));
        ASSERT_EQ(root()->currentLabel(), "a4");
    }
};

// The level table is all the shell knows of the levels: each row's level comes on its own clip,
// keeps its own save slot, and is the shell's Obj<n>.
TEST_F(ShellTest, EachRowOfTheLevelTableMakesItsLevelOnItsClipWithItsSlot) {
    toLevelSelect();
    // The rows come from the table itself, so a level added there is tested without a change here.
    for (const roomescape::LevelRow& row : roomescape::levelTable()) {
        const ClipRef button = root()->child("L" + std::to_string(row.number));
        // On frame 2 the button does not enter its level yet. A tap opens the level_ad dialog, and
        // Yes there unlocks the level, so the button can be tapped again below.
        if (button->currentFrame() == 2) {
            tap(button);
            tap(root()->child("level_ad")->child("levelYes"));
            settle();
        }
        tap(button);
        run(34);
        const roomescape::LevelBase* level = main->levelObject(row.number);
        ASSERT_NE(level, nullptr) << row.clip;
        EXPECT_EQ(level, main->Obj[static_cast<std::size_t>(row.number)].get());
        EXPECT_EQ(level->levelNumber(), row.number);
        EXPECT_EQ(level->GAME_LEVEL, root()->child("StartGameMc")->child(row.clip));
        EXPECT_EQ(level->LEVEL_SO->name(), row.slot);
        // Back to the level select page, where the next row's button is.
        main->Level_next();
    }
}

TEST_F(ShellTest, PlayAndNextStopListeningBeforeTheyMove) {
    settle();
    ClipRef play = root()->child("play_btn");
    tap(play);
    // The reference is kept from before the tap, so the button can still be asked after its page
    // has been left.
    EXPECT_FALSE(play->hasListeners(platform::EventType::Tap));
    EXPECT_EQ(root()->currentLabel(), "a3");
    ClipRef next = root()->child("next_btns");
    tap(next);
    EXPECT_FALSE(next->hasListeners(platform::EventType::Tap));
    EXPECT_EQ(root()->currentLabel(), "a4");
}

TEST_F(ShellTest, EnteringALevelMakesItsObjectOnTheNextFrameAndAgainReplacesIt) {
    toLevelSelect();
    tap(root()->child("L1"));
    EXPECT_EQ(root()->currentLabel(), "a5");
    EXPECT_EQ(main->Obj[1], nullptr);  // the level's frame script runs on the next frame
    run(34);
    ASSERT_NE(main->Obj[1], nullptr);
    // Once the level is entered again, this pointer serves only for comparison and must not be
    // followed, because the object it names has been replaced.
    const roomescape::LevelBase* first = main->Obj[1].get();
    EXPECT_EQ(first->GAME_LEVEL, root()->child("StartGameMc")->child("MainGameMc1"));
    EXPECT_EQ(first->GAME_LEVEL->currentLabel(), "StartPage");

    main->Level_next();  // back to the level select page, as the completion page's Next does
    tap(root()->child("L1"));
    run(34);
    ASSERT_NE(main->Obj[1], nullptr);
    EXPECT_NE(main->Obj[1].get(), first);
    // The lookup by position must give the new object too, not one kept from before.
    EXPECT_EQ(main->firstLevelObject(), main->Obj[1].get());
}

TEST_F(ShellTest, TheLevelsLockIsTheShellsLock) {
    toLevelSelect();
    tap(root()->child("L1"));
    run(34);
    ASSERT_NE(main->Obj[1], nullptr);
    // Locked twice but opened once below: the lock is a plain on or off and does not count its
    // calls.
    main->Obj[1]->DisabledFunc();
    main->Obj[1]->DisabledFunc();
    EXPECT_TRUE(stage.inputLocked());
    main->Main_EnabledFunc();
    EXPECT_FALSE(stage.inputLocked());
    // The same the other way round: the shell locks and the level opens.
    main->Main_DisabledFunc();
    main->Obj[1]->EnabledFunc();
    EXPECT_FALSE(stage.inputLocked());
}

TEST_F(ShellTest, LevelTablesHaveTheirLevelsSizes) {
    // Setting the number and jumping to the game screen skips the level select page, so the level
    // need not be unlocked there.
    main->LEVEL_NUM = 4;
    root()->gotoAndStop("a5");
    run(34);
    ASSERT_NE(main->Obj[4], nullptr);
    const auto& l = *main->Obj[4];
    // Index 0 holds no flag, so 51 entries give flags 1 to 50. In the same way the 32 entries
    // below go with a total of 31.
    EXPECT_EQ(l.HIT_ARR.size(), 51u);
    EXPECT_EQ(l.OBJECTTAKE_ARR.size(), 32u);
    EXPECT_EQ(l.GAME_Total, 31);
    ASSERT_EQ(l.COMPLETE_ARR.size(), 4u);
    EXPECT_EQ(l.COMPLETE_ARR[2].size(), 12u);
    EXPECT_EQ(l.GME_IN_WIN_ARR.size(), 4u);
    EXPECT_EQ(l.CFRAME, 1);
    EXPECT_EQ(l.TIMECNT, 480);
    EXPECT_EQ(l.Score, 0);
    EXPECT_TRUE(l.GAME_Arr.empty());
}

TEST_F(ShellTest, BackBeforeTheLoaderStartsQuits) {
    // Sent before the test lets any time pass, so the loader has not begun its wait. Later on the
    // same key opens the exit dialog instead.
    app.sendKey(platform::Key::Back);
    EXPECT_TRUE(app.quitRequested());
}

TEST_F(ShellTest, TheHintLinkOpensOnlyWithinTheHintTap) {
    main->LEVEL_NUM = 2;
    // Without the mark of a hint tap the call does nothing.
    main->HINT_CHECK_FUN();
    EXPECT_TRUE(links.opened().empty());
    main->HINT_PRESSED = true;
    main->HINT_CHECK_FUN();
    // One link for one tap: the call uses up the mark, so a further call would open nothing until
    // the next tap. The address follows LEVEL_NUM, here 2.
    ASSERT_EQ(links.opened().size(), 1u);
    EXPECT_NE(links.opened()[0].find("level-2"), std::string::npos);
    EXPECT_FALSE(main->HINT_PRESSED);
}

}  // namespace
