// Room 1 of level 1: the use targets of the socket, the crate and the bag, the order puzzle of
// the button panel and the rotation puzzle of the puzzle box.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "packages/level1/Level1.h"
#include "platform/runtime/stage.h"
#include "tests/game/level_fixture.h"

namespace level1test {

using platform::ClipRef;
using Level1Test = gametest::LevelTest<roomescape::Level1, 1>;
namespace {

using platform::EventType;
using roomescape::LevelBase;

// The two using-declarations keep the base's room-and-spot overloads reachable. Without them the
// one-argument versions below would hide both names, and the calls `view(1, k)` and `spotArmed(1,
// k)` inside those versions would not compile.
class Level1Room1 : public Level1Test {
  protected:
    using Level1Test::spotArmed;
    using Level1Test::view;
    ClipRef view(int k) { return view(1, k); }
    bool spotArmed(int k) { return spotArmed(1, k); }
};

// ---------------------------------------------------------------------------------------------
// The socket, the crate and the bag

using Level1Room1Spots = Level1Room1;

// Flag 1, the input lock and the loss of item 19 are checked straight after the tap, before any
// time passes. Flag 7 and the closed spot belong to what follows by itself, so they are read after
// settle(). A spot clip stands on frame 1 when closed and on frame 2 when its close-up is open.
TEST_F(Level1Room1Spots, TheSocketTakesTheSwitchAndClosesByItselfOnce) {
    give(19);
    EXPECT_EQ(spot(1, 1)->child("m1_2")->currentLabel(), "a1");
    const ClipRef socket = open(1, 1);
    select(19);
    tap(socket->child("hitMc"));
    EXPECT_TRUE(flag(1));
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_FALSE(level().isHeld(19));
    settle();
    EXPECT_TRUE(flag(7));
    EXPECT_EQ(spot(1, 1)->currentFrame(), 1);
    // The room shows the socket done, as the spot no longer opens.
    EXPECT_EQ(spot(1, 1)->child("m1_2")->currentLabel(), "a2");
    EXPECT_EQ(level().GME_TOPCOUNT, 0);
    EXPECT_FALSE(lc("DownBtn")->visible());
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_FALSE(spotArmed(1));
    // The spot is disarmed by now, so a second tap has to leave it on frame 1.
    tap(spot(1, 1));
    settle();
    EXPECT_EQ(spot(1, 1)->currentFrame(), 1);
}

// Same self-closing pattern as the socket, with flag 4 set at the tap and flag 5 after the close.
// The difference is the reward: items 4 and 5 are picked up from the room's own view `m4_2`, while
// the spot itself is already disarmed.
TEST_F(Level1Room1Spots, TheCrateTakesTheCrowbarAndLeavesTwoItemsInTheRoom) {
    give(7);
    const ClipRef crate = open(1, 4);
    select(7);
    tap(crate->child("hitMc"));
    EXPECT_TRUE(flag(4));
    settle();
    EXPECT_TRUE(flag(5));
    EXPECT_EQ(spot(1, 4)->currentFrame(), 1);
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_FALSE(spotArmed(4));
    ClipRef lying = spot(1, 4)->child("m4_2");
    EXPECT_EQ(lying->currentLabel(), "a2");
    EXPECT_TRUE(offered(lying, 4));
    EXPECT_TRUE(offered(lying, 5));
    pickUp(lying, 4);
    pickUp(lying, 5);
    EXPECT_TRUE(level().isHeld(4));
    EXPECT_TRUE(level().isHeld(5));
    // Leaving and entering again makes the room draw itself from the saved state. The view is then
    // looked up afresh, and both picked-up items have to stay hidden in it.
    walkTo(2);
    walkTo(1);
    lying = spot(1, 4)->child("m4_2");
    EXPECT_EQ(lying->currentLabel(), "a2");
    EXPECT_FALSE(lying->child("obj4_0")->visible());
    EXPECT_FALSE(lying->child("obj5_0")->visible());
    EXPECT_FALSE(spotArmed(4));
}

// A continued game that saved the close-up open after its close had been done.
TEST_F(Level1Room1Spots, AReopenedCloseUpWithItsCloseDoneStaysOpenUntilDown) {
    // `done` is the flag set by using the item, `once` the flag that records the self-close: 1 and
    // 7 for the socket, 4 and 5 for the crate.
    struct Case {
        int spot, done, once;
    };
    for (const Case c : {Case{1, 1, 7}, Case{4, 4, 5}}) {
        SCOPED_TRACE(c.spot);
        level().setFlag(c.done);
        level().setFlag(c.once);
        // These two fields are written by hand to imitate a save with the close-up open: the
        // spot's number, and the index of its clip among the room's children. They have to be in
        // place before FRAME_FUN(1), which brings the room up from them.
        level().GME_TOPCOUNT = c.spot;
        level().GME_ID = level().container(1)->childIndex(spot(1, c.spot));
        level().FRAME_FUN(1);
        settle();
        // settle() has let any pending close run out, so frame 2 here shows that the once flag
        // held back a second self-close. Down still closes the view by hand.
        EXPECT_EQ(spot(1, c.spot)->currentFrame(), 2);
        EXPECT_EQ(view(c.spot)->currentLabel(), "a3");
        EXPECT_TRUE(lc("DownBtn")->visible());
        down();
        EXPECT_EQ(spot(1, c.spot)->currentFrame(), 1);
        EXPECT_FALSE(spotArmed(c.spot));
    }
}

// The bag has a cover view "a1" and an inner view reached through `clickmc`. After the zip is
// pulled the inner view rests on "a4". The first Down goes back to the cover, with its `zip` child
// now on "a2", and the second one leaves the close-up.
TEST_F(Level1Room1Spots, TheBagNeedsTwoDownsAfterTheZipPull) {
    give(18);
    const ClipRef bag = open(1, 5);
    EXPECT_EQ(bag->child("zip")->currentLabel(), "a1");
    tap(bag->child("clickmc"));
    settle();
    ASSERT_EQ(bag->currentLabel(), "a2");
    select(18);
    tap(bag->child("hitMc"));
    EXPECT_TRUE(flag(6));
    settle();
    EXPECT_EQ(bag->currentLabel(), "a4");
    EXPECT_FALSE(stage.inputLocked());
    pickUp(bag, 3);
    EXPECT_TRUE(level().isHeld(3));
    down();
    EXPECT_EQ(bag->currentLabel(), "a1");
    EXPECT_EQ(bag->child("zip")->currentLabel(), "a2");
    // Item 3 was taken inside, so its picture has to be gone from the cover too; the same is
    // checked in the room's view after the second Down.
    EXPECT_FALSE(bag->child("zip")->child("obj3_0")->visible());
    EXPECT_EQ(spot(1, 5)->currentFrame(), 2);
    down();
    EXPECT_EQ(spot(1, 5)->currentFrame(), 1);
    EXPECT_EQ(spot(1, 5)->child("m5_2")->currentLabel(), "a2");
    EXPECT_FALSE(spot(1, 5)->child("m5_2")->child("obj3_0")->visible());
}

// Each target is tried with nothing selected, then with a wrong item, and must not change. The
// right item is used last, which proves that the failed tries did not disarm the target.
TEST_F(Level1Room1Spots, AWrongOrMissingItemDoesNothing) {
    struct Case {
        int spot, item, doneFlag;
    };
    // Item 23 belongs to none of the three cases, whose own items are 19, 7 and 18.
    const int wrong = 23;
    for (const Case c : {Case{1, 19, 1}, Case{4, 7, 4}, Case{5, 18, 6}}) {
        SCOPED_TRACE(c.spot);
        give(c.item);
        give(wrong);
        const ClipRef v = open(1, c.spot);
        // The bag's target lies behind its cover, so the cover is opened first. That is also why
        // the label to compare with is read from the view afterwards and not fixed as "a1".
        if (c.spot == 5) {
            tap(v->child("clickmc"));
            settle();
        }
        const std::string state = v->currentLabel();
        tap(v->child("hitMc"));
        settle();
        select(wrong);
        tap(v->child("hitMc"));
        settle();
        EXPECT_EQ(v->currentLabel(), state);
        EXPECT_FALSE(flag(c.doneFlag));
        EXPECT_TRUE(level().isHeld(c.item));
        EXPECT_TRUE(level().isHeld(wrong));
        EXPECT_FALSE(stage.inputLocked());
        // The target still waits for its own item.
        select(c.item);
        tap(v->child("hitMc"));
        settle();
        EXPECT_TRUE(flag(c.doneFlag));
        // The number of Downs depends on the spot. The socket and the crate have closed by
        // themselves and stand on frame 1, so neither line acts; the bag is still open and needs
        // both. The next case then starts from a closed room.
        if (spot(1, c.spot)->currentFrame() == 2) down();
        if (spot(1, c.spot)->currentFrame() == 2) down();
    }
}

// The flags are set without playing, and the walk out and back makes the room read them. Item 1 is
// held, so its picture is hidden in the finished panel; items 2 and 3 are not held, so theirs
// still show. Flag 4 is unset, which leaves the crate on "a1".
TEST_F(Level1Room1Spots, TheRoomViewShowsWhatTheFlagsSay) {
    level().setFlag(2);
    level().setFlag(3);
    level().setFlag(6);
    give(1);
    walkTo(2);
    walkTo(1);
    const ClipRef panel = spot(1, 2)->child("m2_2");
    EXPECT_EQ(panel->currentLabel(), "a2");
    EXPECT_FALSE(panel->child("obj1_0")->visible());
    EXPECT_EQ(spot(1, 3)->child("m3_2")->currentLabel(), "a2");
    EXPECT_TRUE(spot(1, 3)->child("m3_2")->child("obj2_0")->visible());
    EXPECT_EQ(spot(1, 4)->child("m4_2")->currentLabel(), "a1");
    EXPECT_EQ(spot(1, 5)->child("m5_2")->currentLabel(), "a2");
    EXPECT_TRUE(spot(1, 5)->child("m5_2")->child("obj3_0")->visible());
}

// ---------------------------------------------------------------------------------------------
// The order puzzle of the button panel

class Level1Room1Order : public Level1Room1 {
  protected:
    // Red six times, green three times, blue four times.
    const std::vector<int> kAnswer = {1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3};

    // The close-up has to be shut when this is called. A test that has gone back to the cover with
    // one Down taps `clickmc` itself instead.
    ClipRef openButtons() {
        const ClipRef panel = open(1, 2);
        tap(panel->child("clickmc"));
        settle();
        EXPECT_EQ(panel->currentLabel(), "a2");
        return panel;
    }
    // The wait after each tap is needed, because a tap locks input for 300 ms and the next one
    // would be lost during it. Tests that look at the state inside that wait tap the button
    // directly.
    void press(const ClipRef& panel, const std::vector<int>& buttons) {
        for (int k : buttons) {
            tap(panel->child("c" + std::to_string(k)));
            settle();
        }
    }
    // A button counts when it has both the hand cursor and a tap listener, so the result runs from
    // 0 to 3.
    int armedButtons(const ClipRef& panel) {
        int armed = 0;
        for (int k = 1; k <= 3; ++k) {
            const ClipRef b = panel->child("c" + std::to_string(k));
            armed += b->handCursor() && b->hasListeners(EventType::Tap);
        }
        return armed;
    }
};

// The clue flag 29 is set before the first tap. Twelve taps go through press() and the thirteenth
// is made by hand, so that the moment between the solving tap and the drawer's opening can be
// examined.
TEST_F(Level1Room1Order, TheAnswerAfterTheClueGivesTheSmallKey) {
    level().setFlag(29);
    const ClipRef panel = openButtons();
    std::vector<int> taps = kAnswer;
    taps.pop_back();
    press(panel, taps);
    EXPECT_FALSE(flag(2));
    tap(panel->child("c3"));
    EXPECT_TRUE(flag(2));
    EXPECT_EQ(armedButtons(panel), 0);
    // The drawer opens 300 ms after the solving tap: at 299 ms the view is still on "a2", and one
    // millisecond later it is on "a3".
    run(299);
    EXPECT_EQ(panel->currentLabel(), "a2");
    EXPECT_TRUE(stage.inputLocked());
    run(1);
    EXPECT_EQ(panel->currentLabel(), "a3");
    EXPECT_TRUE(stage.inputLocked());  // "a3" took the lock again
    // While "a3" runs there is no Down button to leave by; the view comes to rest on "a4" first.
    EXPECT_FALSE(level().DOWN_CLIP.isSet());
    settle();
    EXPECT_EQ(panel->currentLabel(), "a4");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_TRUE(offered(panel, 1));
    pickUp(panel, 1);
    EXPECT_TRUE(level().isHeld(1));
    down();
    EXPECT_EQ(spot(1, 2)->currentFrame(), 1);
    EXPECT_FALSE(spotArmed(2));
}

// The attempts share one level object, so each pass has to undo what it did before the next
// begins. An attempt fails when the thirteen taps, counted from the opening of the cover, are not
// the answer, or when the clue was not known as they were made.
TEST_F(Level1Room1Order, AttemptsThatFailDoNothing) {
    struct Case {
        const char* what;
        std::size_t clueAt;  // the clue is seen before this many taps
        std::vector<int> taps;
    };
    // The longest list has 26 taps, so no index reaches 1000 and the clue is not given.
    const std::size_t never = 1000;
    std::vector<int> oneWrong = kAnswer;
    // Index 7 is the eighth tap, the second of the three green ones. The length stays 13, so just
    // the value is wrong.
    oneWrong[7] = 3;
    std::vector<int> wrongFirst = {2};
    wrongFirst.insert(wrongFirst.end(), kAnswer.begin(), kAnswer.end());
    // One wrong tap, thirteen right ones and eight more make 22. This goes well beyond the
    // answer's length and checks that extra taps neither solve the puzzle nor disturb it.
    std::vector<int> farPastTheEnd = wrongFirst;
    farPastTheEnd.insert(farPastTheEnd.end(), {1, 2, 3, 1, 2, 3, 3, 3});
    // 26 taps, with the clue given before the fourteenth. The second half is a correct answer made
    // after the clue, but it does not start at the first tap of the attempt and so does not count.
    std::vector<int> twice = kAnswer;
    twice.insert(twice.end(), kAnswer.begin(), kAnswer.end());
    const Case cases[] = {
        {"the answer before the clue", never, kAnswer},
        {"one wrong tap among thirteen", 0, oneWrong},
        {"a wrong tap, then the answer", 0, wrongFirst},
        {"taps far past the answer's end", 0, farPastTheEnd},
        {"the answer, the clue, the answer again", kAnswer.size(), twice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ClipRef panel = openButtons();
        for (std::size_t i = 0; i < c.taps.size(); ++i) {
            if (i == c.clueAt) level().setFlag(29);
            press(panel, {c.taps[i]});
        }
        EXPECT_FALSE(flag(2));
        EXPECT_EQ(panel->currentLabel(), "a2");
        EXPECT_EQ(armedButtons(panel), 3);
        // The counter goes on past thirteen, up to 26 in the last case; it does not start over by
        // itself within an attempt.
        EXPECT_EQ(level().Z2_ORDER_PLAY.CLICK_COUNT, static_cast<int>(c.taps.size()));
        // The first Down returns to the cover and the second closes the close-up, as openButtons()
        // needs for the next case. The clue flag is then cleared directly, or it would carry over.
        down();
        down();
        level().HIT_ARR[29] = 0;
    }
}

// The leading 3 shifts the answer by one place and spoils the attempt. Going back to the cover and
// opening it again sets the counter to 0, after which the same thirteen taps succeed without
// leaving the close-up.
TEST_F(Level1Room1Order, DownAndTheCoverAgainStartANewAttempt) {
    level().setFlag(29);
    ClipRef panel = openButtons();
    press(panel, {3});
    press(panel, kAnswer);
    EXPECT_FALSE(flag(2));
    down();
    EXPECT_EQ(panel->currentLabel(), "a1");
    tap(panel->child("clickmc"));
    settle();
    EXPECT_EQ(level().Z2_ORDER_PLAY.CLICK_COUNT, 0);
    press(panel, kAnswer);
    EXPECT_TRUE(flag(2));
    EXPECT_EQ(panel->currentLabel(), "a4");
}

// No clue is given and three taps cannot complete the answer, so what is seen here is the plain
// response to a tap. The glow and the lock end together: both are on after the tap and off at 300
// ms.
TEST_F(Level1Room1Order, EveryTapGlowsWithInputLockedFor300Ms) {
    const ClipRef panel = openButtons();
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const ClipRef button = panel->child("c" + std::to_string(k));
        tap(button);
        ASSERT_TRUE(button->glow().has_value());
        EXPECT_EQ(*button->glow(), level().glow);
        EXPECT_EQ(button->glow()->color, (platform::Color{255, 255, 0, 255}));
        EXPECT_TRUE(stage.inputLocked());
        pokeAt(button);  // lost while the lock is on
        // One tap per pass is counted, so the count equals `k`. The extra poke, made while the
        // lock is on, must not raise it.
        EXPECT_EQ(level().Z2_ORDER_PLAY.CLICK_COUNT, k);
        run(299);
        EXPECT_TRUE(stage.inputLocked());
        run(1);
        EXPECT_FALSE(stage.inputLocked());
        EXPECT_FALSE(button->glow().has_value());
    }
}

// Back and No in the middle of the solving tap's wait give the lock back: Down cannot close the
// close-up before the drawer opens, so the drawer is never lost.
TEST_F(Level1Room1Order, TheExitDialogGivesBackTheSolvingTapsLock) {
    level().setFlag(29);
    const ClipRef panel = openButtons();
    press(panel, std::vector<int>(kAnswer.begin(), kAnswer.end() - 1));
    tap(panel->child("c3"));
    backAndNo();
    EXPECT_TRUE(stage.inputLocked());
    // The close-up staying on frame 2 shows that the Down press was lost.
    pokeAt(lc("DownBtn"));
    EXPECT_EQ(spot(1, 2)->currentFrame(), 2);
    settle();
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_EQ(panel->currentLabel(), "a4");
    EXPECT_TRUE(offered(panel, 1));
    // The key is left lying on purpose: after a Down the spot has to open again, straight on "a4",
    // with the key still on offer.
    down();
    const ClipRef again = open(1, 2);
    EXPECT_EQ(again->currentLabel(), "a4");
    EXPECT_TRUE(offered(again, 1));
}

// ---------------------------------------------------------------------------------------------
// The rotation puzzle of the puzzle box

// The puzzle as the box's lid shows it: two rings in ring order, tiles 4 and 7 on both.
using Faces = std::array<int, 25>;  // tile 1..24 -> face 1 (light) or 2 (dark)
// The lists hold 14 and 12 tiles; with 4 and 7 counted once that makes 24. Tile 4 is at index 3
// here and index 2 in the other ring, tile 7 at index 6 here and index 11 there. The order of a
// list is the direction of a turn.
const std::vector<int> kRing1 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
const std::vector<int> kRing2 = {15, 16, 4, 17, 18, 19, 20, 21, 22, 23, 24, 7};
// Index 0 is unused and stays 0. faces() and unpack() leave it 0 as well, so whole arrays can be
// compared with ==.
const Faces kStart = {0, 1, 2, 1, 1, 2, 1, 2, 1, 2, 1, 1, 1, 2, 1, 2, 2, 1, 2, 1, 1, 2, 1, 2, 1};

const std::vector<int>& ring(int k) {
    return k == 1 ? kRing1 : kRing2;
}

// Each place of the ring takes the face of the place `by` places before it.
Faces turned(const Faces& f, int k, std::size_t by = 1) {
    // For ring 1 and by = 1, place 0 reads index (0 + 14 - 1) % 14 = 13, so tile 1 takes the face
    // of tile 14. Adding the size first keeps the unsigned subtraction from wrapping, as long as
    // `by` is not larger than the ring. Reading from `f` and writing to `out` keeps a face from
    // being overwritten before it is read.
    const std::vector<int>& r = ring(k);
    Faces out = f;
    for (std::size_t i = 0; i < r.size(); ++i) {
        out[static_cast<std::size_t>(r[i])] =
            f[static_cast<std::size_t>(r[(i + r.size() - by) % r.size()])];
    }
    return out;
}
// The size less one forward is one place back: 13 places on ring 1, 11 on ring 2.
Faces turnedBack(const Faces& f, int k) {
    return turned(f, k, ring(k).size() - 1);
}

// The goal is tiles 1 to 14 light, which are exactly the tiles of ring 1, and tiles 15 to 24 dark.
bool solved(const Faces& f) {
    for (int n = 1; n <= 24; ++n) {
        if (f[static_cast<std::size_t>(n)] != (n <= 14 ? 1 : 2)) return false;
    }
    return true;
}

// The fewest turns from kStart to the goal, as the ring numbers to tap.
std::vector<int> shortestSolution() {
    // Bit n - 1 is set when tile n is dark, so a whole pattern becomes a number below 2^24 that
    // can index `by`. unpack() is the exact reverse, turning bit 0 into face 1 and bit 1 into face
    // 2.
    auto pack = [](const Faces& f) {
        std::uint32_t m = 0;
        for (int n = 1; n <= 24; ++n) {
            if (f[static_cast<std::size_t>(n)] == 2) m |= 1u << (n - 1);
        }
        return m;
    };
    auto unpack = [](std::uint32_t m) {
        Faces f{};
        for (int n = 1; n <= 24; ++n) f[static_cast<std::size_t>(n)] = (m >> (n - 1) & 1u) + 1;
        return f;
    };
    // by[state]: the ring whose turn first reached it; 3 for the start, 0 while unreached
    std::vector<std::uint8_t> by(std::size_t{1} << 24, 0);
    // A breadth-first search. Nothing is removed from the vector; `head` walks along it while new
    // states are added at the end. States therefore come up in order of their distance from the
    // start, and the first solved one has the fewest turns.
    std::vector<std::uint32_t> queue = {pack(kStart)};
    by[queue[0]] = 3;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::uint32_t s = queue[head];
        if (solved(unpack(s))) {
            std::vector<int> path;
            // Walks back from the goal: `by[at]` names the ring that led to this state, and
            // turning it back gives the state before, until the start's mark 3. Each step is put
            // at the front, so the path comes out in playing order.
            for (std::uint32_t at = s; by[at] != 3; at = pack(turnedBack(unpack(at), by[at]))) {
                path.insert(path.begin(), by[at]);
            }
            return path;
        }
        for (int k = 1; k <= 2; ++k) {
            const std::uint32_t t = pack(turned(unpack(s), k));
            // A state already reached was reached in no more turns, so its first entry is kept.
            // The start's mark is not 0 either, so the start is not entered again.
            if (by[t] != 0) continue;
            by[t] = static_cast<std::uint8_t>(k);
            queue.push_back(t);
        }
    }
    // An empty path means that the goal cannot be reached; the length check in the test would then
    // fail.
    return {};
}

class Level1Room1Rotation : public Level1Room1 {
  protected:
    ClipRef openRings() {
        const ClipRef box = open(1, 3);
        tap(box->child("clickmc"));
        settle();
        EXPECT_EQ(box->currentLabel(), "a2");
        return box;
    }
    // The tiles are the children `m1` to `m24`, and the frame of a tile is its face, 1 or 2.
    static ClipRef tile(const ClipRef& box, int n) { return box->child("m" + std::to_string(n)); }
    static Faces faces(const ClipRef& box) {
        Faces f{};
        for (int n = 1; n <= 24; ++n) f[static_cast<std::size_t>(n)] = tile(box, n)->currentFrame();
        return f;
    }
    using Places = std::array<platform::Point, 25>;
    static Places places(const ClipRef& box) {
        Places p{};
        for (int n = 1; n <= 24; ++n)
            p[static_cast<std::size_t>(n)] = {tile(box, n)->x(), tile(box, n)->y()};
        return p;
    }
    // Waits for the slide to end. A tap during it would be lost, since a turn holds the input lock
    // for 500 ms.
    void turn(const ClipRef& box, int k) {
        tap(box->child("r" + std::to_string(k)));
        settle();
    }
};

// Compares the game with turned() for both rings, including the same ring twice in a row and a
// change of ring, which carries faces across the shared tiles 4 and 7.
TEST_F(Level1Room1Rotation, ATurnCarriesTheFacesOfItsRingOnePlace) {
    const ClipRef box = openRings();
    ASSERT_EQ(faces(box), kStart);
    const Places home = places(box);
    for (int k : {1, 2, 2, 1}) {
        SCOPED_TRACE(k);
        const Faces before = faces(box);
        const ClipRef button = box->child("r" + std::to_string(k));
        tap(button);
        EXPECT_TRUE(stage.inputLocked());
        EXPECT_EQ(button->currentFrame(), 2);
        run(150);  // mid-slide: the ring's tiles move, no other tile does
        const Places mid = places(box);
        for (int n = 1; n <= 24; ++n) {
            const bool onRing = std::find(ring(k).begin(), ring(k).end(), n) != ring(k).end();
            const auto i = static_cast<std::size_t>(n);
            // A tile must have moved exactly when it is on the turning ring, so both a still ring
            // tile and a moving outside tile fail here.
            EXPECT_EQ(mid[i] == home[i], !onRing) << "tile " << n;
        }
        // 150 + 349 + 1 makes the full 500 ms, and the lock is tested on both sides of the last
        // millisecond.
        run(349);
        EXPECT_TRUE(stage.inputLocked());
        run(1);
        EXPECT_FALSE(stage.inputLocked());
        EXPECT_EQ(button->currentFrame(), 1);
        EXPECT_EQ(faces(box), turned(before, k));
        // The tiles are back at their own places once the slide is over. What has travelled is the
        // faces, held in the tiles' frames.
        EXPECT_EQ(places(box), home);
    }
}

// A ring comes back after as many turns as it has places, 14 or 12. The pattern must differ after
// each turn before that, so a ring that moved by more than one place, or not at all, would be
// noticed.
TEST_F(Level1Room1Rotation, AFullRoundOfARingRestoresThePattern) {
    const ClipRef box = openRings();
    for (const auto& [k, places] : {std::pair{1, 14}, std::pair{2, 12}}) {
        SCOPED_TRACE(k);
        for (int i = 1; i <= places; ++i) {
            turn(box, k);
            if (i < places) {
                EXPECT_NE(faces(box), kStart) << "after " << i;
            }
        }
        EXPECT_EQ(faces(box), kStart);
        EXPECT_EQ(box->currentLabel(), "a2");
    }
}

TEST_F(Level1Room1Rotation, TheShortestSolutionTakes21TurnsAndTheGameFollowsIt) {
    EXPECT_FALSE(solved(kStart));
    // Fourteen of the 24 tiles are right at the start: nine of the light ones and five of the dark
    // ones.
    int right = 0;
    for (int n = 1; n <= 24; ++n) right += kStart[static_cast<std::size_t>(n)] == (n <= 14 ? 1 : 2);
    EXPECT_EQ(right, 14);
    const std::vector<int> path = shortestSolution();
    // An assertion and not an expectation, because the steps below use `path.back()`, which needs
    // a path that is not empty.
    ASSERT_EQ(path.size(), 21u);

    const ClipRef box = openRings();
    Faces model = kStart;
    // Plays all turns but the last, 20 of 21, and compares the game with the model after each. A
    // mismatch stops the test at the turn where the two part.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        turn(box, path[i]);
        model = turned(model, path[i]);
        ASSERT_EQ(faces(box), model) << "after turn " << i + 1;
    }
    EXPECT_FALSE(flag(3));
    // The last turn ends the puzzle at once, with no further tap.
    tap(box->child("r" + std::to_string(path.back())));
    // 500 ms is just the length of the turn, so the flag and "a3" are read at the moment the slide
    // ends, before "a3" has played out.
    run(500);
    EXPECT_TRUE(flag(3));
    EXPECT_EQ(box->currentLabel(), "a3");
    EXPECT_FALSE(level().DOWN_CLIP.isSet());
    settle();
    EXPECT_EQ(box->currentLabel(), "a4");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_TRUE(offered(box, 2));
}

TEST_F(Level1Room1Rotation, SkipOnlyAnswersAfterATurn) {
    const ClipRef box = openRings();
    const ClipRef skip = box->child("skipbtn");
    EXPECT_FALSE(skip->visible());
    EXPECT_FALSE(skip->hasListeners(EventType::Tap));
    // The button is hidden and has no listener yet, so a touch at its place must change nothing.
    pokeAt(skip);
    settle();
    EXPECT_FALSE(flag(3));
    EXPECT_EQ(box->currentLabel(), "a2");

    // One turn is enough to bring the button up. Skipping then gives the same end as solving: flag
    // 3, "a4" and item 2.
    turn(box, 2);
    EXPECT_TRUE(skip->visible());
    tap(skip);
    EXPECT_TRUE(flag(3));
    settle();
    EXPECT_EQ(box->currentLabel(), "a4");
    pickUp(box, 2);
    EXPECT_TRUE(level().isHeld(2));
    down();
    EXPECT_EQ(spot(1, 3)->currentFrame(), 1);
    EXPECT_EQ(spot(1, 3)->child("m3_2")->currentLabel(), "a2");
    EXPECT_FALSE(spotArmed(3));
}

// Covers both ways back to the rings: one Down to the cover and in again, and two Downs out of the
// close-up and a new opening. Either way the turns made before are dropped and the skip button is
// hidden again.
TEST_F(Level1Room1Rotation, EveryEntryOfTheRingsStartsFromThePattern) {
    ClipRef box = openRings();
    turn(box, 1);
    turn(box, 2);
    ASSERT_NE(faces(box), kStart);
    down();
    EXPECT_EQ(box->currentLabel(), "a1");
    tap(box->child("clickmc"));
    settle();
    EXPECT_EQ(faces(box), kStart);
    EXPECT_FALSE(box->child("skipbtn")->visible());

    turn(box, 1);
    down();
    down();
    box = openRings();
    EXPECT_EQ(faces(box), kStart);
}

// Back and No give the turn's lock back: a second tap is lost, the turn ends on its own and lifts
// the lock, and Down during it does nothing.
TEST_F(Level1Room1Rotation, ATurnKeepsItsLockThroughTheExitDialog) {
    ClipRef box = openRings();
    const Places home = places(box);
    tap(box->child("r1"));
    // 100 ms is well inside the 500 ms slide, so the exit dialog comes up while the turn holds the
    // lock.
    run(100);
    backAndNo();
    EXPECT_TRUE(stage.inputLocked());
    pokeAt(box->child("r1"));
    pokeAt(lc("DownBtn"));
    settle();
    EXPECT_EQ(box->currentLabel(), "a2");
    EXPECT_EQ(faces(box), turned(kStart, 1));
    EXPECT_EQ(places(box), home);

    // Whatever takes the view away while the turn holds the lock, the turn's end lifts it.
    tap(box->child("r1"));
    // Called directly, because a press on the Down button would be lost while the lock is on.
    level().DOWN_SET_FUN();
    EXPECT_EQ(box->currentLabel(), "a1");
    run(500);
    EXPECT_FALSE(stage.inputLocked());
}

}  // namespace
}  // namespace level1test
