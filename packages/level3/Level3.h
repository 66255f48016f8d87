#pragma once
// Level 3: a boathouse of three rooms in a row, the cabin, the boat shed and the cellar. The
// tables are in Level3_data.cpp, each room's rows and close-ups in its own file
// (Level3_scene<n>.cpp), and the inspection windows in Level3_windows.cpp.
//
// Every close-up is a spot `m<k>` of the room's container `Clip<n>`: frame 1 ("a1") is the spot
// in the room, frame 2 ("a2") the close-up, whose sub-clip `m<k>_1` is a state machine over its
// labels. The close-ups of the shared kinds (use-and-reward, dial lock) are rows of the kit's
// tables; the others are written here: `Z_<k>_CLIP<n>_FUN_1` / `_FUN_2` are spot k of room n's
// room view and close-up, `Z_<k>_CLIP<n>_SUB_FUN_<s>` state "a<s>" of its sub-clip. Every script
// rebuilds its view from the hit and take flags alone, so a room entered again, or a continued
// game, looks as the player left it.

#include "packages/framework/LevelContent.h"
#include "packages/framework/LevelData.h"

namespace roomescape {

class Level3 final : public LevelContent<Level3> {
  public:
    // The level's own data (Level3_data.cpp).
    static const LevelData& data();
    Level3(Shell& shell, platform::ClipRef levelClip);

    // The shed's binder also binds the fishing rod, the cellar's the flooded pit.
    void ZOOM_SHOTS_FUN(int n) override;

    // Each room's rows, in its own file, and the windows'.
    static const Rows room1, room2, room3, windows;
    static const ExitDoor door;  // room 1 spot 5

    // The spots written by hand, as their binders store them.
    platform::ClipRef Z_2_CLIP1, Z_5_CLIP1;
    platform::ClipRef Z_4_CLIP3;
    // The scene clips of the shed and the cellar.
    platform::ClipRef stick, hole;

    // ---- room 1, the cabin (Level3_scene1.cpp) ----
    void Z_2_CLIP1_FUN_1();
    void Z_2_CLIP1_FUN_2();
    void Z_2_CLIP1_SUB_FUN_1();
    void Z_2_CLIP1_SUB_FUN_2();
    void Z_2_CLIP1_SUB_FUN_3();
    void Z_2_CLIP1_CLICK(platform::Event& e);
    void Z_5_CLIP1_FUN_1();
    void Z_5_CLIP1_FUN_2();
    void Z_5_CLIP1_SUB_FUN_1();
    void Z_5_CLIP1_SUB_FUN_2();
    void Z_5_CLIP1_SUB_FUN_3();

    // ---- room 2, the boat shed, and its fishing rod (Level3_scene2.cpp) ----
    void stickFun();
    void stick_FUN_1();
    void stick_FUN_2();
    void stick_FUN_3();
    void stickhit(platform::Event& e);

    // ---- room 3, the cellar, its pump and the flooded pit (Level3_scene3.cpp) ----
    void Z_4_CLIP3_FUN_1();
    void Z_4_CLIP3_FUN_2();
    void Z_4_CLIP3_SUB_FUN_1();
    void Z_4_CLIP3_SUB_FUN_2();
    void Z_4_CLIP3_SUB_FUN_3();
    void Z_4_CLIP3_SUB_FUN_4();
    void Z_4_CLIP3_SUB_FUN_5();
    void holeFun();
    void hole_FUN_1();
    void hole_FUN_2();
    void hole_FUN_3();

    // ---- the inspection windows (Level3_windows.cpp) ----
    void IN_WIN_2_FUN_1();
    void IN_WIN_2_FUN_2();
    void IN_WIN_2_FUN_3();
    void Z_IN_WIN_CLIP_in_2_CLICK(platform::Event& e);
    void Z_IN_WIN_CLIP_in_2_CLICK1(platform::Event& e);
    void IN_WIN_3_FUN_1();
    void IN_WIN_3_FUN_2();
    void Z_IN_WIN_CLIP_in_3_CLICK(platform::Event& e);
};

}  // namespace roomescape
