#pragma once
// Level 4: three rooms in a row behind two doors. The tables are in Level4_data.cpp, each
// room's rows and its own states in Level4_scene<n>.cpp, the inspection windows in
// Level4_windows.cpp.
//
// Room 1 starts with no arrow at all: its way out is door 1, which opens once the chain of its
// nine spots, its barrel and its chair has given the key (item 13). Room 2's way on is door 2,
// at the end of its three dial locks; room 3 holds the target that takes four items (14, 19, 30
// and 31) and, in the scene view of that spot, the exit door.
//
// The close-ups of the shared kinds (use-and-reward, dial lock) are rows of the kit's tables;
// the others are written here by one pattern: `Z_<k>_CLIP<n>_FUN_1` / `_FUN_2` are spot k of
// room n's scene view and close-up, `Z_<k>_CLIP<n>_SUB_FUN_<s>` state "a<s>" of its close-up
// sub-clip, `_SUB2_FUN_<s>` of its scene-view state clip. Every script rebuilds its view from
// the hit and take flags alone, so a room entered again, or a continued game, looks as the
// player left it.

#include "packages/framework/LevelContent.h"
#include "packages/framework/LevelData.h"
#include "packages/framework/multi_target.h"

namespace roomescape {

class Level4 final : public LevelContent<Level4> {
  public:
    // The level's own data (level4/Level4_data.cpp).
    static const LevelData& data();
    Level4(Shell& shell, platform::ClipRef levelClip);

    // Room 1's binder also binds the barrel, the chair and door 1; room 2's binds door 2.
    void ZOOM_SHOTS_FUN(int n) override;
    // The Right arrows of rooms 1 and 2 open with their doors, and stay open.
    void sceneArrows(int n) override;

    static const Rows room1, room2, room3, windows;
    static const ExitDoor exitDoor;   // room 3 spot 8's scene view
    static const MultiTarget flower;  // room 3 spot 8's close-up

    // ---- room 1 (Level4_scene1.cpp) ----
    platform::ClipRef Z_1_CLIP1, Z_3_CLIP1, Z_4_CLIP1, Z_6_CLIP1, Z_9_CLIP1;
    platform::ClipRef barel, Chair, door1;

    void Z_1_CLIP1_FUN_1();
    void Z_1_CLIP1_FUN_2();
    void Z_1_CLIP1_SUB2_FUN_1();
    void Z_1_CLIP1_SUB2_FUN_2();
    void Z_1_CLIP1_SUB2_FUN_3();
    void Z_1_CLIP1_SUB_FUN_1();
    void Z_1_CLIP1_SUB_FUN_2();
    void Z_1_CLIP1_SUB_FUN_3();
    void Z_3_CLIP1_FUN_1();
    void Z_3_CLIP1_FUN_2();
    void Z_3_CLIP1_SUB_FUN_1();
    void Z_4_CLIP1_FUN_1();
    void Z_4_CLIP1_FUN_2();
    void Z_4_CLIP1_SUB_FUN_1();
    void Z_4_CLIP1_SUB_FUN_2();
    void Z_4_CLIP1_SUB_FUN_3();
    void Z_4_CLIP1_SUB_FUN_4();
    void Z_4_CLIP1_SUB_FUN_5();
    void Z_4_CLIP1_CLICK(platform::Event& e);
    void Z_6_CLIP1_FUN_1();
    void Z_6_CLIP1_FUN_2();
    void Z_6_CLIP1_SUB2_FUN_1();
    void Z_6_CLIP1_SUB2_FUN_2();
    void Z_6_CLIP1_SUB2_FUN_3();
    void Z_6_CLIP1_SUB_FUN_1();
    void Z_6_CLIP1_SUB_FUN_2();
    void Z_6_CLIP1_SUB_FUN_3();
    void Z_9_CLIP1_FUN_1();
    void Z_9_CLIP1_FUN_2();
    void Z_9_CLIP1_SUB_FUN_1();
    void Z_9_CLIP1_SUB_FUN_2();
    void Z_9_CLIP1_SUB_FUN_3();

    void barelFun();
    void barel_FUN_1();
    void barel_FUN_2();
    void barel_FUN_3();
    void ChairFun();
    void Chair_FUN_1();
    void Chair_FUN_2();
    void Chairhit(platform::Event& e);
    void door1Fun();
    void door1_FUN_1();
    void door1_FUN_2();
    void door1_FUN_3();

    // ---- room 2 (Level4_scene2.cpp) ----
    platform::ClipRef Z_6_CLIP2, Z_7_CLIP2, Z_8_CLIP2, Z_11_CLIP2;
    platform::ClipRef door2;

    void Z_6_CLIP2_FUN_1();
    void Z_6_CLIP2_FUN_2();
    void Z_6_CLIP2_SUB_FUN_1();
    void Z_6_CLIP2_SUB_FUN_2();
    void Z_6_CLIP2_SUB_FUN_3();
    void Z_6_CLIP2_CLICK(platform::Event& e);
    void Z_7_CLIP2_FUN_1();
    void Z_7_CLIP2_FUN_2();
    void Z_7_CLIP2_SUB_FUN_1();
    void Z_7_CLIP2_SUB_FUN_2();
    void Z_7_CLIP2_SUB_FUN_3();
    void Z_8_CLIP2_FUN_1();
    void Z_8_CLIP2_FUN_2();
    void Z_8_CLIP2_SUB_FUN_1();
    void Z_11_CLIP2_FUN_1();
    void Z_11_CLIP2_FUN_2();
    void Z_11_CLIP2_SUB_FUN_1();
    void Z_11_CLIP2_SUB_FUN_2();
    void Z_11_CLIP2_SUB_FUN_3();

    void door2Fun();
    void door2_FUN_1();
    void door2_FUN_2();
    void door2_FUN_3();

    // ---- room 3 (Level4_scene3.cpp) ----
    platform::ClipRef Z_2_CLIP3, Z_3_CLIP3, Z_7_CLIP3, Z_8_CLIP3;

    void Z_2_CLIP3_FUN_1();
    void Z_2_CLIP3_FUN_2();
    void Z_2_CLIP3_SUB_FUN_1();
    void Z_2_CLIP3_SUB_FUN_2();
    void Z_2_CLIP3_SUB_FUN_3();
    void Z_2_CLIP3_SUB_FUN_4();
    void Z_2_CLIP3_CLICK_FUN(platform::Event& e);
    void Z_3_CLIP3_FUN_1();
    void Z_3_CLIP3_FUN_2();
    void Z_3_CLIP3_SUB_FUN_1();
    void Z_3_CLIP3_SUB_FUN_2();
    void Z_3_CLIP3_SUB_FUN_3();
    void Z_3_CLIP3_SUB_FUN_4();
    void Z_3_CLIP3_SUB_FUN_5();
    void Z_7_CLIP3_FUN_1();
    void Z_7_CLIP3_FUN_2();
    void Z_7_CLIP3_SUB_FUN_1();
    void Z_7_CLIP3_SUB_FUN_2();
    void Z_7_CLIP3_SUB_FUN_3();
    void Z_8_CLIP3_FUN_1();
    void Z_8_CLIP3_FUN_2();
    void Z_8_CLIP3_SUB_FUN_1();
    void Z_8_CLIP3_SUB_FUN_2();
    void Z_8_CLIP3_SUB_FUN_3();

    // ---- the inspection windows (Level4_windows.cpp) ----
    void IN_WIN_1_FUN_1();
    void IN_WIN_1_FUN_2();
    void IN_WIN_1_FUN_3();
    void Z_IN_WIN_CLIP_in_1_CLICK(platform::Event& e);
    void IN_WIN_2_FUN_1();
    void IN_WIN_2_FUN_2();
    void IN_WIN_2_FUN_3();
    void IN_WIN_2_FUN_4();
    void IN_WIN_2_FUN_5();

  private:
    // The end state of a close-up that closes itself, once: while `guard` is 0 input stays
    // locked through the delay (also when a continued game re-opens the close-up here), and
    // the close-up closes after it; `setsGuard` says whether the delay's end sets the guard
    // (else a later state of the scene does).
    void closeItselfOnce(const platform::ClipRef& view, int guard, bool setsGuard);
};

}  // namespace roomescape
