#pragma once
// Level 6: three rooms in a row, seven dial locks, three targets that take two items each and
// the oil can (item 13), which two of those targets share. The tables are in Level6_data.cpp,
// each room's close-ups in its own file (Level6_scene<n>.cpp), the inspection window in
// Level6_windows.cpp.
//
// Every close-up is a spot `m<k>` of the room's container `Clip<n>`: frame 1 ("a1") is the spot
// in the room, frame 2 ("a2") the close-up, whose sub-clip `m<k>_1` is a state machine over its
// labels. Dial locks and one-item targets are rows of the kit's tables; the two-item targets are
// rows of this level's own table; the rest is written here, one state per function. Every
// script rebuilds its view from the hit and take flags alone, so a room entered again, or a
// continued game, looks as the player left it.

#include "packages/framework/LevelContent.h"
#include "packages/framework/LevelData.h"

namespace roomescape {

class Level6 final : public LevelContent<Level6> {
  public:
    // The level's own data (Level6_data.cpp).
    static const LevelData& data();
    Level6(Shell& shell, platform::ClipRef levelClip);

    // A close-up that takes two items on the same `hitMc`, one after the other: "a1" waits for
    // the first, "a2" is its use, "a3" waits for the second (the first item's handler no longer
    // answers), "a4" is its use and "a5" the end. Its room view shows "a1", "a2" after the first
    // use and "a3" after the second. With `guard`, the second item is the shared oil can: its
    // slot is only hidden at the use, and the end state gives it back or, once both of its
    // targets have had it, takes it away.
    struct TwoStage {
        const char* name;  // the spot's field, `Z_<k>_CLIP<n>`
        int scene;
        int spot;
        int first;       // the first item
        int firstFlag;   // set by its use
        int second;      // the second item
        int secondFlag;  // set by its use
        int guard = 0;   // the shared item's once-flag at this target; 0: not the shared item
        Items reward = {};
    };
    // The shared oil can and the flags of its two uses.
    static constexpr int kSharedItem = 13;
    static constexpr int kSharedUses[2] = {9, 10};

    // Each room's rows, in its own file, and the window's.
    static const Rows room1, room2, room3, windows;
    static const TwoStage twoStages[3];
    static const ExitDoor door;  // room 3 spot 6

    // The spots written by hand, as their binders store them.
    platform::ClipRef Z_1_CLIP1;
    platform::ClipRef Z_6_CLIP2;
    platform::ClipRef Z_3_CLIP3, Z_4_CLIP3, Z_6_CLIP3;

    // ---- room 1 (Level6_scene1.cpp): the calendar, read with a tap ----
    void Z_1_CLIP1_FUN_1();
    void Z_1_CLIP1_FUN_2();
    void Z_1_CLIP1_SUB_FUN_1();
    void Z_1_CLIP1_SUB_FUN_2();
    void Z_1_CLIP1_SUB_FUN_3();
    void Z_1_CLIP1_CLICK(platform::Event& e);

    // ---- room 2 (Level6_scene2.cpp): the music box, wound then played ----
    void Z_6_CLIP2_FUN_1();
    void Z_6_CLIP2_FUN_2();
    void Z_6_CLIP2_SUB_FUN_1();
    void Z_6_CLIP2_SUB_FUN_2();
    void Z_6_CLIP2_SUB_FUN_3();
    void Z_6_CLIP2_SUB_FUN_4();
    void Z_6_CLIP2_SUB_FUN_5();
    void Z_6_CLIP2_CLICK(platform::Event& e);

    // ---- room 3 (Level6_scene3.cpp): the vase, the wall chart, the exit ----
    void Z_3_CLIP3_FUN_1();
    void Z_3_CLIP3_FUN_2();
    void Z_3_CLIP3_SUB_FUN_1();
    void Z_3_CLIP3_SUB_FUN_2();
    void Z_3_CLIP3_SUB_FUN_3();
    void Z_3_CLIP3_CLICK(platform::Event& e);
    void Z_4_CLIP3_FUN_1();
    void Z_4_CLIP3_FUN_2();
    void Z_4_CLIP3_SUB_FUN_1();
    void Z_6_CLIP3_FUN_1();
    void Z_6_CLIP3_FUN_2();
    void Z_6_CLIP3_SUB_FUN_1();
    void Z_6_CLIP3_SUB_FUN_2();
    void Z_6_CLIP3_SUB_FUN_3();

    // ---- the inspection window (Level6_windows.cpp): the tin box ----
    void IN_WIN_1_FUN_1();
    void IN_WIN_1_FUN_2();
    void IN_WIN_1_FUN_3();
    void Z_IN_WIN_CLIP_CLICK(platform::Event& e);

  private:
    // The two-item targets (Level6_two_stage.cpp).
    void addTwoStage(const TwoStage& row);
    void showTwoStageInScene(const TwoStage& row);
    States twoStageStates(const TwoStage& row);
    // The end of a shared-use target: the oil can comes back to the panel, or leaves it once
    // both of its targets have had it.
    void sharedItemRule(int guard);
};

}  // namespace roomescape
