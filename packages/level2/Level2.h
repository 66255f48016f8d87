#pragma once
// Level 2: a corridor of five rooms. The tables are in Level2_data.cpp, and each room's rows and
// close-ups in its own file (Level2_scene<n>.cpp), the inspection windows in Level2_windows.cpp.
//
// Every close-up is a spot `m<k>` of the room's container `Clip<n>`: frame "a1" is the spot in
// the room before its action, "a2" the close-up with its sub-clip `m<k>_1`, and "a3" the spot in
// the room once done, where the mirrors of its rewards lie until they are taken. Every use
// target of this level is a handler of its own that acts only while its item is selected and
// its flag is clear; the kit's rows carry the handler's name. The close-ups that no row kind
// covers are written here, named by one pattern: `Z_<k>_CLIP<n>_FUN_1` / `_FUN_2` are spot k
// of room n's room view and close-up, and `Z_<k>_CLIP<n>_SUB_FUN_<s>` is state "a<s>" of its
// sub-clip.

#include "packages/framework/LevelContent.h"
#include "packages/framework/LevelData.h"
#include "packages/framework/multi_target.h"

namespace roomescape {

class Level2 final : public LevelContent<Level2> {
  public:
    // The level's own data (Level2_data.cpp).
    static const LevelData& data();
    Level2(Shell& shell, platform::ClipRef levelClip);

    // Room 4's binder also binds the exit door `m7` and the snake target `m8`, in this order.
    void ZOOM_SHOTS_FUN(int n) override;

    // Each room's rows, in its own file, and the windows'.
    static const Rows room1, room2, room3, room4, room5, windows;
    static const MultiTarget sockets;   // room 2 spot 3 (`HITFUN32`, `check_fun`)
    static const OrderPuzzle Z4_ORDER;  // room 2 spot 4
    static const ExitDoor door;         // room 4, `m7`

    // `Z4_ORDER_COUNT`, `Z4_CLICK_COUNT`, `Z4_ORDER_CLIP`: never saved.
    OrderPlay Z4_ORDER_PLAY;

    // The spots written by hand, as their binders store them, and room 4's two scene clips.
    platform::ClipRef Z_3_CLIP2, Z_4_CLIP2;
    platform::ClipRef Z_3_CLIP3;
    platform::ClipRef Z_7_CLIP4, Z_8_CLIP4;

    // ---- room 2 (Level2_scene2.cpp) ----
    void Z_3_CLIP2_FUN_1();
    void Z_3_CLIP2_FUN_2();
    void Z_3_CLIP2_SUB_FUN_1();
    void Z_3_CLIP2_SUB_FUN_2();
    void Z_3_CLIP2_SUB_FUN_3();
    void Z_4_CLIP2_FUN_1();
    void Z_4_CLIP2_FUN_2();
    void Z_4_CLIP2_SUB_FUN_1();
    void Z_4_CLIP2_SUB_FUN_2();
    void Z_4_CLIP2_SUB_FUN_3();
    void Z_4_CLIP2_SUB_FUN_4();
    void Z_4_CLIP2_SUB_FUN_5();
    void Z_4_CLIP2_SUB_FUN_6();
    void Z_4_CLIP2_CLICK(platform::Event& e);
    void HITFUN42(platform::Event& e);

    // ---- room 3 (Level2_scene3.cpp) ----
    void Z_3_CLIP3_FUN_1();
    void Z_3_CLIP3_FUN_2();
    void Z_3_CLIP3_SUB_FUN_1();
    void Z_3_CLIP3_SUB_FUN_2();
    void Z_3_CLIP3_SUB_FUN_3();
    void Z_3_CLIP3_SUB_FUN_4();
    void Z_3_CLIP3_SUB_FUN_5();
    void Z_3_CLIP3_SUB_FUN_6();
    void HITFUN33_1(platform::Event& e);
    void HITFUN33_2(platform::Event& e);

    // ---- room 4: the snake's nest and lock D's close (Level2_scene4.cpp) ----
    void SNAKE_FUN4();
    void Z_8_CLIP4_FUN_1();
    void Z_8_CLIP4_FUN_2();
    void Z_8_CLIP4_FUN_3();
    void HITFUN64(platform::Event& e);
    void nex1();  // starts lock D's auto-close

    // ---- the inspection windows that only need looking at (Level2_windows.cpp) ----
    void IN_WIN_1_FUN_1();
    void IN_WIN_6_FUN_1();
};

}  // namespace roomescape
