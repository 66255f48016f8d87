#pragma once
// Level 5: four rooms in a row. The tables are in Level5_data.cpp, each room's close-ups in its
// own file (Level5_scene<n>.cpp), the inspection windows in Level5_windows.cpp, and the two
// puzzles that need more than a few states in files of their own: the swap puzzle of room 2
// (Level5_swap.cpp) and the two wheels of room 3 (Level5_wheels.cpp).
//
// Every close-up is a spot `m<k>` of the room's container `Clip<n>`: frame 1 ("a1") is the spot
// in the room, frame 2 ("a2") the close-up, whose sub-clip `m<k>_1` is a state machine over its
// labels, and frame "a3" the spot in the room once its step is done. The close-ups of the shared
// kinds (use-and-reward, dial lock) are rows of the kit's tables; the others are written here,
// `Z_<k>_CLIP<n>_FUN_1` / `_FUN_2` being spot k of room n's room view and close-up and
// `Z_<k>_CLIP<n>_SUB_FUN_<s>` state "a<s>" of its sub-clip. Every target is a handler of the
// level's own that acts only while its item is selected and its flag is 0, and every script
// rebuilds its view from the hit and take flags alone.

#include <array>

#include "packages/framework/LevelContent.h"
#include "packages/framework/LevelData.h"

namespace roomescape {

class Level5 final : public LevelContent<Level5> {
  public:
    // The level's own data (Level5_data.cpp).
    static const LevelData& data();
    Level5(Shell& shell, platform::ClipRef levelClip);

    // Room 1's binder also binds the wheel on its wall.
    void ZOOM_SHOTS_FUN(int n) override;
    // Room 1 opens its closed spot 4 once, the first time it is entered after the wheel's
    // trigger (flag 15); flag 39 keeps it from doing so again.
    void sceneSpots(int n) override;

    // Each room's rows, in its own file, and the windows'.
    static const Rows room1, room2, room3, room4, windows;
    static const ExitDoor door;  // room 2 spot 3

    // The spots written by hand, as their binders store them.
    platform::ClipRef Z_2_CLIP1, Z_4_CLIP1, Z_WHEEL_CLIP1;
    platform::ClipRef Z_1_CLIP2, Z_2_CLIP2, Z_3_CLIP2, Z_4_CLIP2;
    platform::ClipRef Z_2_CLIP3, Z_5_CLIP3;
    platform::ClipRef Z_3_CLIP4, Z_4_CLIP4;

    // ---- room 1 (Level5_scene1.cpp) ----
    void Z_2_CLIP1_FUN_1();
    void Z_2_CLIP1_FUN_2();
    void Z_2_CLIP1_SUB_FUN_1();
    void Z_2_CLIP1_SUB_FUN_2();
    void Z_2_CLIP1_SUB_FUN_3();
    void Z_2_CLIP1_SUB_FUN_4();
    void HITFUN21(platform::Event& e);
    void Z_2_CLIP1_CLICK(platform::Event& e);
    void nexz2();
    void Z_4_CLIP1_FUN_1();
    void Z_4_CLIP1_FUN_2();
    void Z_4_CLIP1_SUB_FUN_1();
    // The wheel on the wall: not a spot, it takes no taps.
    void Z_WHEEL_FUN1();
    void Z_5_CLIP4_FUN_1();
    void Z_5_CLIP4_FUN_2();
    void Z_5_CLIP4_FUN_3();

    // ---- room 2 (Level5_scene2.cpp) ----
    void Z_1_CLIP2_FUN_1();
    void Z_1_CLIP2_FUN_2();
    void Z_1_CLIP2_SUB_FUN_1();
    void Z_1_CLIP2_SUB_FUN_2();
    void Z_1_CLIP2_SUB_FUN_3();
    void Z_1_CLIP2_CLICK(platform::Event& e);
    void Z_2_CLIP2_FUN_1();
    void Z_2_CLIP2_FUN_2();
    void Z_2_CLIP2_SUB_FUN_1();
    void Z_2_CLIP2_SUB_FUN_2();
    void Z_2_CLIP2_SUB_FUN_3();
    void Z_2_CLIP2_SUB_FUN_4();
    void Z_2_CLIP2_CLICK(platform::Event& e);
    void HITFUN22(platform::Event& e);
    void Z_3_CLIP2_FUN_1();
    void Z_3_CLIP2_FUN_2();
    void Z_3_CLIP2_SUB_FUN_1();
    void Z_3_CLIP2_SUB_FUN_2();
    void Z_3_CLIP2_SUB_FUN_3();
    void Z_3_CLIP2_SUB_FUN_4();
    void HITFUN32(platform::Event& e);
    void Z_3_CLIP2_CLICK(platform::Event& e);
    void nexz3();
    void Z_4_CLIP2_FUN_1();
    void Z_4_CLIP2_FUN_2();
    void Z_4_CLIP2_SUB_FUN_1();
    void Z_4_CLIP2_SUB_FUN_2();
    void Z_4_CLIP2_SUB_FUN_3();
    void Z_4_CLIP2_SUB_FUN_4();
    void HITFUN42(platform::Event& e);

    // ---- the swap puzzle of room 2 spot 4 (Level5_swap.cpp) ----
    static constexpr std::array<int, 5> Z_24_CLIP_frmArr = {0, 1, 2, 3, 4};  // start frames
    static constexpr std::array<int, 5> Z_24_CLIP_target = {0, 3, 4, 2, 1};  // fixed frames
    // Every piece may swap with every other one (`Z_24_CLIP_nextArr`).
    static constexpr std::array<int, 4> Z_24_CLIP_nextArr = {1, 2, 3, 4};
    static constexpr int swapMs = 400;
    static constexpr int deselectMs = 50;
    static constexpr int solvedMs = 300;
    // A chosen piece's outline: pure yellow, blur 4 by 4, strength 2, outside the piece.
    const platform::Glow glow{{255, 255, 0, 255}, 1, 4, 4, 2, 1, false, false};
    void Z_24_CLIP_MoveFun1();
    void Z_24_CLIP_fun1(platform::Event& e);
    void Z_24_CLIP_endFun();
    void Z_24_CLIP_checkFun();
    platform::ClipRef Z_24_CLIP_temp;
    platform::ClipRef Z_24_CLIP_secondclip;
    int Z_24_CLIP_correctCount = 0;
    bool hit1 = false, hit2 = false, hit3 = false, hit4 = false;  // piece i is fixed
    bool& hitOf(int i) { return i == 1 ? hit1 : i == 2 ? hit2 : i == 3 ? hit3 : hit4; }
    bool swapping = false;  // a swap or a deselect holds the lock

    // ---- room 3 (Level5_scene3.cpp) and its two wheels (Level5_wheels.cpp) ----
    void Z_2_CLIP3_FUN_1();
    void Z_2_CLIP3_FUN_2();
    void Z_2_CLIP3_SUB_FUN_1();
    void Z_2_CLIP3_SUB_FUN_2();
    void Z_2_CLIP3_SUB_FUN_3();
    void Z_2_CLIP3_SUB_FUN_4();
    void Z_2_CLIP3_SUB_FUN_5();
    void HITFUN23(platform::Event& e);
    void Z_2_CLIP3_CLICK(platform::Event& e);
    void Z_5_CLIP3_FUN_1();
    void Z_5_CLIP3_FUN_2();
    void Z_5_CLIP3_SUB_FUN_1();
    void Z_5_CLIP3_SUB_FUN_2();
    void Z_5_CLIP3_SUB_FUN_3();
    void Z_5_CLIP3_SUB_FUN_4();
    void Z_5_CLIP3_SUB_FUN_5();
    void Z_5_CLIP3_CLICK(platform::Event& e);
    void HITFUN53(platform::Event& e);
    static constexpr std::array<double, 3> cliparr = {0, 0, 180};  // the wheels' start angles
    static constexpr int turnMs = 600;
    void on_rit(platform::Event& e);
    void completeTween();
    void check11();
    int turning = 0;  // wheel turns under way, each holding the lock

    // ---- room 4 (Level5_scene4.cpp) ----
    void Z_3_CLIP4_FUN_1();
    void Z_3_CLIP4_FUN_2();
    void Z_3_CLIP4_SUB_FUN_1();
    void Z_3_CLIP4_SUB_FUN_2();
    void Z_3_CLIP4_SUB_FUN_3();
    void Z_3_CLIP4_SUB_FUN_4();
    void Z_3_CLIP4_SUB_FUN_5();
    void HITFUN34(platform::Event& e);
    void HITFUN34_2(platform::Event& e);
    void Z_4_CLIP4_FUN_1();
    void Z_4_CLIP4_FUN_2();
    void Z_4_CLIP4_SUB_FUN_1();
    void Z_4_CLIP4_SUB_FUN_2();
    void Z_4_CLIP4_SUB_FUN_3();
    void Z_4_CLIP4_SUB_FUN_4();
    void Z_4_CLIP4_CLICK(platform::Event& e);
    void HITFUN44(platform::Event& e);

    // ---- the inspection windows (Level5_windows.cpp) ----
    void IN_WIN_1_FUN_1();
    void IN_WIN_1_FUN_2();
    void IN_WIN_1_FUN_3();
    void Z_IN_WIN_CLIP_in_1(platform::Event& e);
    void IN_WIN_2_FUN_1();
    void IN_WIN_3_FUN_1();
    void IN_WIN_3_FUN_2();
    void IN_WIN_3_FUN_3();
    void Z_IN_WIN_CLIP_in_3(platform::Event& e);
    void IN_WIN_4_FUN_1();
    void IN_WIN_4_FUN_2();
    void IN_WIN_4_FUN_3();
    void on_hit_in4(platform::Event& e);

    // ---- the shared-use item 21 (Level5_scene4.cpp) ----
    // The end state of either of its two uses (room 4 spot 3, latch flag 29; window 4, latch
    // flag 30): the second use removes it, the first shows its slot again.
    void item21Returns(int latch);

  private:
    // Whether item id is selected and the target's flag is still 0: a hand-written target's
    // whole test.
    bool accepts(int id, int targetFlag) const;
    // The sub-view habits of rooms 2 to 4: `clickmc` of the close-up opens it.
    void openSubView5(platform::Event& e, Tap handler);
};

}  // namespace roomescape
