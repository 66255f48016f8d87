#pragma once
// Level 1: a corridor of six rooms. The tables are in Level1_data.cpp, the scene-entry wiring and
// the habits every close-up shares in Level1.cpp, and each room's close-ups in its own file
// (Level1_scene<n>.cpp); the puzzles that need more than a few states have files of their own.
//
// Every close-up is a spot `m<k>` of the room's container `Clip<n>`: frame 1 ("a1") is the
// spot in the room, frame 2 ("a2") the close-up, whose sub-clip `m<k>_1` is a state machine
// over its labels. The names of the scripts follow one pattern: `Z_<k>_FUN<n>` binds spot k of
// room n, `Z_<k>_CLIP<n>_FUN_1` / `_FUN_2` are its room view and close-up, and
// `Z_<k>_CLIP<n>_SUB_FUN_<s>` is state "a<s>" of its sub-clip. Every script rebuilds its view
// from the hit and take flags alone, so a room entered again, or a continued game, looks as the
// player left it.

#include <array>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "packages/framework/LevelBase.h"
#include "packages/framework/LevelData.h"

namespace roomescape {

class Level1 final : public LevelBase {
  public:
    // The level's own data (Level1_data.cpp).
    static const LevelData& data();
    Level1(MainClass& app, platform::ClipRef levelClip);

    using Script = void (Level1::*)();
    using Tap = void (Level1::*)(platform::Event&);
    using States = std::initializer_list<std::pair<const char*, Script>>;

    // ---- scene entry (Level1.cpp) ----
    void FRAME_FUN(int n) override;  // `FRAME_<n>_FUN`
    void IN_WIN_FUN(int window) override;
    void ZOOM_SHOTS_FUN_1();
    void ZOOM_SHOTS_FUN_2();
    void ZOOM_SHOTS_FUN_3();
    void ZOOM_SHOTS_FUN_4();
    void ZOOM_SHOTS_FUN_5();
    void ZOOM_SHOTS_FUN_6();

    // ---- what every close-up does (Level1.cpp) ----
    bool flag(int n) const;  // hit flag n is set
    void setFlag(int n);
    bool taken(int id) const;                  // item id has been picked up
    platform::ClipRef container(int n) const;  // `Clip<n>`
    // Stores spot m<k> of Clip<n> in `field` and attaches its room-view and close-up scripts.
    void bindSpot(platform::ClipRef& field, int n, int k, Script sceneView, Script closeUp);
    // The room view: the spot stops at "a1"; when `label` is given, its state clip m<k>_2 goes
    // there, and the mirror obj<reward>_0 in that state is hidden once the reward is taken (pass
    // a reward only with the state that shows its mirror).
    void showSceneView(const platform::ClipRef& spot, int k, const char* label = nullptr,
                       int reward = 0);
    // The close-up: the spot stops at "a2" and its sub-clip m<k>_1 gets the state scripts.
    void showCloseUp(const platform::ClipRef& spot, int k, States states);
    platform::ClipRef subOf(const platform::ClipRef& spot, int k) const;  // m<k>_1
    // `button` of `view` (default `hitMc`) becomes the pending use target for item id.
    void useTarget(const platform::ClipRef& view, int id, const char* button = "hitMc");
    // Offers the item lying in `view` as obj<id>_0, hidden once taken.
    void offer(const platform::ClipRef& view, int id);
    // The tap on a sub-view's `clickmc`: disarms it, makes its parent the open sub-view (Down
    // then goes back to "a1") and shows "a2".
    void openSubView(platform::Event& e, Tap handler, bool downPress);

    // ---- room 1 (Level1_scene1.cpp) ----
    void Z_1_FUN1();
    void Z_2_FUN1();
    void Z_3_FUN1();
    void Z_4_FUN1();
    void Z_5_FUN1();

    // ---- the order puzzle of room 1 spot 2 (Level1_scene1.cpp) ----
    static constexpr std::array<int, 14> Z2_ORDER_ARR = {0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3};
    int Z2_ORDER_COUNT = 0;
    int Z2_CLICK_COUNT = 0;
    platform::ClipRef Z2_ORDER_CLIP;

    // ---- the rotation puzzle of room 1 spot 3 (Level1_rotation.cpp) ----
    // Tile faces and rings, tiles 1..24; index 0 is unused.
    static constexpr std::array<int, 25> numArr = {0, 1, 2, 1, 1, 2, 1, 2, 1, 2, 1, 1, 1,
                                                   2, 1, 2, 2, 1, 2, 1, 1, 2, 1, 2, 1};
    static constexpr std::array<int, 25> crctArr = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                                    1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    static constexpr std::array<int, 15> rotArr1 = {0, 1, 2,  3,  4,  5,  6, 7,
                                                    8, 9, 10, 11, 12, 13, 14};
    static constexpr std::array<int, 15> sArr1 = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1};
    static constexpr std::array<int, 15> frmArr1 = {0, 14, 1, 2,  3,  4,  5, 6,
                                                    7, 8,  9, 10, 11, 12, 13};
    static constexpr std::array<int, 13> rotArr2 = {0,  15, 16, 4,  17, 18, 19,
                                                    20, 21, 22, 23, 24, 7};
    static constexpr std::array<int, 13> sArr2 = {0, 16, 4, 17, 18, 19, 20, 21, 22, 23, 24, 7, 15};
    static constexpr std::array<int, 13> frmArr2 = {0,  7,  15, 16, 4,  17, 18,
                                                    19, 20, 21, 22, 23, 24};
    std::vector<int> mArr1{0}, eArr1{0}, tArr1{0};
    std::vector<int> mArr2{0}, tArr2{0};  // for each place: the moving tile, where it goes
    // The ring button turned last (rotation puzzle) or the block selected (sliding blocks).
    platform::ClipRef mc;

    // ---- the dial locks (Level1_locks.cpp); answers for dials 1..4 ----
    static constexpr std::array<int, 5> Z_2_CLIP2_FIN_ARR = {0, 5, 2, 3, 6};
    static constexpr std::array<int, 5> Z_5_CLIP2_FIN_ARR = {0, 7, 8, 9, 6};
    static constexpr std::array<int, 5> Z_3_CLIP5_FIN_ARR = {0, 4, 5, 7, 2};
    static constexpr std::array<int, 5> Z_2_CLIP6_FIN_ARR = {0, 5, 4, 2, 7};
    static constexpr std::array<int, 4> Z4_FIN_ARR = {0, 6, 7, 8};  // the up/down lock's wheels

    // ---- room 2 and the projector (Level1_scene2.cpp) ----
    void Z_1_FUN2();
    void Z_2_FUN2();
    void Z_3_FUN2();
    void Z_4_FUN2();
    void Z_5_FUN2();
    void ProjecterFun();
    platform::ClipRef projector;

    // ---- room 3 and the exit door (Level1_scene3.cpp) ----
    void Z_1_FUN3();
    void Z_2_FUN3();
    void Z_3_FUN3();
    void Z_4_FUN3();
    void Z_5_FUN3();
    void Z_6_FUN3();

    // ---- room 4 (Level1_scene4.cpp) ----
    void Z_1_FUN4();
    void Z_2_FUN4();
    void Z_3_FUN4();
    void Z_4_FUN4();
    void Z_5_FUN4();

    // ---- the sliding blocks of room 4 spot 2 (Level1_blocks.cpp) ----
    platform::ClipRef rclip;
    double cx = 0;
    double cy = 0;
    bool pres1 = false;
    bool hit1 = false, hit2 = false, hit3 = false, hit4 = false;

    // ---- rooms 5 and 6 (Level1_scene5.cpp, Level1_scene6.cpp) ----
    void Z_1_FUN5();
    void Z_2_FUN5();
    void Z_3_FUN5();
    void Z_4_FUN5();
    void Z_1_FUN6();
    void Z_2_FUN6();
    void Z_3_FUN6();

    // ---- the inspection windows (Level1_windows.cpp) ----
    void IN_WIN_1_FUN();
    void IN_WIN_2_FUN();
    void IN_WIN_3_FUN();

    // The highlight of a tapped order button and of the selected sliding block.
    const platform::Glow glow{};

    // The spots, as their binders store them.
    platform::ClipRef Z_1_CLIP1, Z_2_CLIP1, Z_3_CLIP1, Z_4_CLIP1, Z_5_CLIP1;
    platform::ClipRef Z_1_CLIP2, Z_2_CLIP2, Z_3_CLIP2, Z_4_CLIP2, Z_5_CLIP2;
    platform::ClipRef Z_1_CLIP3, Z_2_CLIP3, Z_3_CLIP3, Z_4_CLIP3, Z_5_CLIP3, Z_6_CLIP3;
    platform::ClipRef Z_1_CLIP4, Z_2_CLIP4, Z_3_CLIP4, Z_4_CLIP4, Z_5_CLIP4;
    platform::ClipRef Z_1_CLIP5, Z_2_CLIP5, Z_3_CLIP5, Z_4_CLIP5;
    platform::ClipRef Z_1_CLIP6, Z_2_CLIP6, Z_3_CLIP6;

    // ---- room 1's scripts (Level1_scene1.cpp) ----
    void Z_1_CLIP1_FUN_1();
    void Z_1_CLIP1_FUN_2();
    void Z_1_CLIP1_SUB_FUN_1();
    void Z_1_CLIP1_SUB_FUN_2();
    void Z_1_CLIP1_SUB_FUN_3();
    void Z_2_CLIP1_FUN_1();
    void Z_2_CLIP1_FUN_2();
    void Z_2_CLIP1_SUB_FUN_1();
    void Z_2_CLIP1_SUB_FUN_2();
    void Z_2_CLIP1_SUB_FUN_3();
    void Z_2_CLIP1_SUB_FUN_4();
    void Z_2_CLIP1_CLICK(platform::Event& e);
    void Z2_ORDER_CLICK(platform::Event& e);
    void checkfun1();
    void Z_3_CLIP1_FUN_1();
    void Z_3_CLIP1_FUN_2();
    void Z_3_CLIP1_SUB_FUN_1();
    void Z_3_CLIP1_SUB_FUN_2();
    void Z_3_CLIP1_SUB_FUN_3();
    void Z_3_CLIP1_SUB_FUN_4();
    void Z_3_CLIP1_CLICK(platform::Event& e);
    void Z_4_CLIP1_FUN_1();
    void Z_4_CLIP1_FUN_2();
    void Z_4_CLIP1_SUB_FUN_1();
    void Z_4_CLIP1_SUB_FUN_2();
    void Z_4_CLIP1_SUB_FUN_3();
    void Z_5_CLIP1_FUN_1();
    void Z_5_CLIP1_FUN_2();
    void Z_5_CLIP1_SUB_FUN_1();
    void Z_5_CLIP1_SUB_FUN_2();
    void Z_5_CLIP1_SUB_FUN_3();
    void Z_5_CLIP1_SUB_FUN_4();
    void Z_5_CLIP1_CLICK(platform::Event& e);

    // ---- the rotation puzzle's scripts (Level1_rotation.cpp) ----
    void fun1();
    void rotfun(platform::Event& e);
    void endFun();
    void Z_3_CLIP1_checkFun();
    void skipFun(platform::Event& e);
    // The end of the turn under way; a ring tap while it is pending starts no second turn.
    platform::TimerId turnEnd = 0;

    // ---- room 2's and the dial locks' scripts (Level1_scene2.cpp, Level1_locks.cpp) ----
    void Z_1_CLIP2_FUN_1();
    void Z_1_CLIP2_FUN_2();
    void Z_1_CLIP2_SUB_FUN_1();
    void Z_1_CLIP2_SUB_FUN_2();
    void Z_1_CLIP2_SUB_FUN_3();
    void Z_3_CLIP2_FUN_1();
    void Z_3_CLIP2_FUN_2();
    void Z_3_CLIP2_SUB_FUN_1();
    void Z_3_CLIP2_SUB_FUN_2();
    void Z_3_CLIP2_SUB_FUN_3();
    void projector_FUN_1();
    void projector_FUN_2();
    void projector_FUN_3();
    void projector_FUN_4();
    void projector_FUN_5();
    void HitFun1(platform::Event& e);
    void HitFun2(platform::Event& e);
    // The four-dial locks: room 2 spots 2 and 5, room 5 spot 3, room 6 spot 2.
    void Z_2_CLIP2_FUN_1();
    void Z_2_CLIP2_FUN_2();
    void Z_2_CLIP2_SUB_FUN_1();
    void Z_2_CLIP2_SUB_FUN_2();
    void Z_2_CLIP2_SUB_FUN_3();
    void Z_2_CLIP2_SUB_FUN_4();
    void Z_2_CLIP2_CLICK(platform::Event& e);
    void Z_2_CLIP2_NUM_CHANGE_FUN_3(platform::Event& e);
    void Z_5_CLIP2_FUN_1();
    void Z_5_CLIP2_FUN_2();
    void Z_5_CLIP2_SUB_FUN_1();
    void Z_5_CLIP2_SUB_FUN_2();
    void Z_5_CLIP2_SUB_FUN_3();
    void Z_5_CLIP2_SUB_FUN_4();
    void Z_5_CLIP2_CLICK(platform::Event& e);
    void Z_5_CLIP2_NUM_CHANGE_FUN_5(platform::Event& e);
    void Z_3_CLIP5_FUN_1();
    void Z_3_CLIP5_FUN_2();
    void Z_3_CLIP5_SUB_FUN_1();
    void Z_3_CLIP5_SUB_FUN_2();
    void Z_3_CLIP5_SUB_FUN_3();
    void Z_3_CLIP5_SUB_FUN_4();
    void Z_3_CLIP5_CLICK(platform::Event& e);
    void Z_3_CLIP5_NUM_CHANGE_FUN_3(platform::Event& e);
    void Z_2_CLIP6_FUN_1();
    void Z_2_CLIP6_FUN_2();
    void Z_2_CLIP6_SUB_FUN_1();
    void Z_2_CLIP6_SUB_FUN_2();
    void Z_2_CLIP6_SUB_FUN_3();
    void Z_2_CLIP6_SUB_FUN_4();
    void Z_2_CLIP6_CLICK(platform::Event& e);
    void Z_2_CLIP6_NUM_CHANGE_FUN_3(platform::Event& e);
    // The up/down lock of room 2 spot 4.
    void Z_4_CLIP2_FUN_1();
    void Z_4_CLIP2_FUN_2();
    void Z_4_CLIP2_SUB_FUN_1();
    void Z_4_CLIP2_SUB_FUN_2();
    void Z_4_CLIP2_SUB_FUN_3();
    void Z_4_CLIP2_SUB_FUN_4();
    void Z_4_CLIP2_CLICK(platform::Event& e);
    void FunCall(platform::Event& e);
    void FunCall1(platform::Event& e);
    void NUM_CHANGE_FUN_4();

    // ---- room 3's scripts (Level1_scene3.cpp) ----
    void Z_1_CLIP3_FUN_1();
    void Z_1_CLIP3_FUN_2();
    void Z_1_CLIP3_SUB_FUN_1();
    void Z_1_CLIP3_SUB_FUN_2();
    void Z_1_CLIP3_SUB_FUN_3();
    void Z_1_CLIP3_CLICK(platform::Event& e);
    void Z_2_CLIP3_FUN_1();
    void Z_2_CLIP3_FUN_2();
    void Z_2_CLIP3_SUB_FUN_1();
    void Z_2_CLIP3_SUB_FUN_2();
    void Z_2_CLIP3_SUB_FUN_3();
    void Z_3_CLIP3_FUN_1();
    void Z_3_CLIP3_FUN_2();
    void Z_3_CLIP3_SUB_FUN_1();
    void Z_3_CLIP3_SUB_FUN_2();
    void Z_3_CLIP3_SUB_FUN_3();
    void Z_4_CLIP3_FUN_1();
    void Z_4_CLIP3_FUN_2();
    void Z_4_CLIP3_SUB_FUN_1();
    void Z_5_CLIP3_FUN_1();
    void Z_5_CLIP3_FUN_2();
    void Z_5_CLIP3_SUB_FUN_1();
    void Z_5_CLIP3_SUB_FUN_2();
    void Z_5_CLIP3_SUB_FUN_3();
    void Z_5_CLIP3_DOOR_FUN_1();
    void Z_5_CLIP3_DOOR_FUN_2();
    void Z_5_CLIP3_DOOR_FUN_3();
    void Z_5_CLIP3_DOOR_FUN_4();
    void Z_6_CLIP3_FUN_1();
    void Z_6_CLIP3_FUN_2();
    void Z_6_CLIP3_SUB_FUN_1();
    void Z_6_CLIP3_SUB_FUN_2();
    void Z_6_CLIP3_SUB_FUN_3();

    // ---- room 4's and the sliding blocks' scripts (Level1_scene4.cpp, Level1_blocks.cpp) ----
    void Z_1_CLIP4_FUN_1();
    void Z_1_CLIP4_FUN_2();
    void Z_1_CLIP4_SUB_FUN_1();
    void Z_1_CLIP4_SUB_FUN_2();
    void Z_1_CLIP4_SUB_FUN_3();
    void Z_1_CLIP4_CLICK(platform::Event& e);
    void Z_2_CLIP4_FUN_1();
    void Z_2_CLIP4_FUN_2();
    void Z_2_CLIP4_SUB_FUN_1();
    void Z_2_CLIP4_SUB_FUN_2();
    void Z_2_CLIP4_SUB_FUN_3();
    void Z_2_CLIP4_SUB_FUN_4();
    void Z_2_CLIP4_SUB_FUN_5();
    void Z_2_CLIP4_SUB_FUN_6();
    void Z_2_CLIP4_CLICK1(platform::Event& e);
    void Z_3_CLIP4_FUN_1();
    void Z_3_CLIP4_FUN_2();
    void Z_3_CLIP4_SUB_FUN_1();
    void Z_3_CLIP4_SUB_FUN_2();
    void Z_3_CLIP4_SUB_FUN_3();
    void Z_4_CLIP4_FUN_1();
    void Z_4_CLIP4_FUN_2();
    void Z_4_CLIP4_SUB_FUN_1();
    void Z_4_CLIP4_SUB_FUN_2();
    void Z_4_CLIP4_SUB_FUN_3();
    void Z_5_CLIP4_FUN_1();
    void Z_5_CLIP4_FUN_2();
    void Z_5_CLIP4_SUB_FUN_1();
    void Z_5_CLIP4_SUB_FUN_2();
    void Z_5_CLIP4_SUB_FUN_3();
    void blocks();
    void downfun(platform::Event& e);
    void arr_fun();
    void rotFun(platform::Event& e);
    void upfun(platform::Event& e);
    void moves();
    void checksfun();
    // Ends the move under way on the puzzle view, if any: the per-frame step and both release
    // handlers go. A view already gone has nothing left to stop.
    void endMove(const platform::ClipRef& view);
    // The release anywhere on the stage that also ends a move, while one is listened for.
    std::optional<platform::HandlerKey> anyRelease;

    // ---- rooms 5 and 6's scripts (Level1_scene5.cpp, Level1_scene6.cpp) ----
    void Z_1_CLIP5_FUN_1();
    void Z_1_CLIP5_FUN_2();
    void Z_1_CLIP5_SUB_FUN_1();
    void Z_1_CLIP5_SUB_FUN_2();
    void Z_1_CLIP5_SUB_FUN_3();
    void Z_2_CLIP5_FUN_1();
    void Z_2_CLIP5_FUN_2();
    void Z_2_CLIP5_SUB_FUN_1();
    void Z_2_CLIP5_SUB_FUN_2();
    void Z_2_CLIP5_SUB_FUN_3();
    void Z_2_CLIP5_SUB_FUN_4();
    void Z_2_CLIP5_SUB_FUN_5();
    void Z_4_CLIP5_FUN_1();
    void Z_4_CLIP5_FUN_2();
    void Z_4_CLIP5_SUB_FUN_1();
    void Z_4_CLIP5_SUB_FUN_2();
    void Z_4_CLIP5_SUB_FUN_3();
    void Z_4_CLIP5_SUB_FUN_4();
    void Z_4_CLIP5_CLICK(platform::Event& e);
    void Z_1_CLIP6_FUN_1();
    void Z_1_CLIP6_FUN_2();
    void Z_1_CLIP6_SUB_FUN_1();
    void Z_1_CLIP6_SUB_FUN_2();
    void Z_1_CLIP6_SUB_FUN_3();
    void Z_3_CLIP6_FUN_1();
    void Z_3_CLIP6_FUN_2();
    void Z_3_CLIP6_SUB_FUN_1();
    void Z_3_CLIP6_SUB_FUN_2();
    void Z_3_CLIP6_SUB_FUN_3();

    // ---- the inspection windows' scripts (Level1_windows.cpp) ----
    void IN_WIN_1_FUN_1();
    void IN_WIN_1_FUN_2();
    void IN_WIN_1_FUN_3();
    void IN_WIN_2_FUN_1();
    void IN_WIN_2_FUN_2();
    void IN_WIN_3_FUN_1();
    void Z_IN_WIN_CLIP_CLICK(platform::Event& e);
};

}  // namespace roomescape
