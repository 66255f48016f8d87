// Level 1: a corridor of six rooms. The tables are in Level1_data.cpp, the spot and window
// tables in Level1.cpp, and each room's close-ups in its own file (Level1_scene<n>.cpp); the
// puzzles that need more than a few states have files of their own.
//
// Every close-up is a spot `m<k>` of the room's container `Clip<n>`: frame 1 ("a1") is the
// spot in the room, frame 2 ("a2") the close-up, whose sub-clip `m<k>_1` is a state machine
// over its labels. The close-ups of the shared kinds (use-and-reward, dial lock) are rows of
// the kit's tables; the others are written here, named by one pattern: `Z_<k>_CLIP<n>_FUN_1` /
// `_FUN_2` are spot k of room n's room view and close-up, and `Z_<k>_CLIP<n>_SUB_FUN_<s>` is
// state "a<s>" of its sub-clip. Every script rebuilds its view from the hit and take flags
// alone, so a room entered again, or a continued game, looks as the player left it.

#include <array>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "packages/framework/LevelContent.h"
#include "packages/framework/LevelData.h"

namespace roomescape {

class Level1 final : public LevelContent<Level1> {
  public:
    // The level's own data (Level1_data.cpp).
    static const LevelData& data();
    Level1(Shell& shell, platform::ClipRef levelClip);

    // Room 2's binder also binds the projector standing in the room.
    void ZOOM_SHOTS_FUN(int n) override;

    // Each room's rows, in its own file (Level1_scene<n>.cpp), and the windows'
    // (Level1_windows.cpp).
    static const Rows room1, room2, room3, room4, room5, room6, windows;
    static const OrderPuzzle Z2_ORDER;  // room 1 spot 2
    static const ExitDoor door;         // room 3 spot 5

    // ---- the order puzzle of room 1 spot 2 (Level1_scene1.cpp) ----
    // `Z2_ORDER_COUNT`, `Z2_CLICK_COUNT` and `Z2_ORDER_CLIP`.
    OrderPlay Z2_ORDER_PLAY;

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

    // ---- the up/down lock of room 2 spot 4 (Level1_locks.cpp) ----
    static constexpr std::array<int, 4> Z4_FIN_ARR = {0, 6, 7, 8};  // the wheels' answer

    // ---- room 2 and the projector (Level1_scene2.cpp) ----
    void ProjecterFun();
    platform::ClipRef projector;

    // ---- the sliding blocks of room 4 spot 2 (Level1_blocks.cpp) ----
    platform::ClipRef rclip;
    double cx = 0;
    double cy = 0;
    bool pres1 = false;
    bool hit1 = false, hit2 = false, hit3 = false, hit4 = false;

    // The spots written by hand, as their binders store them.
    platform::ClipRef Z_2_CLIP1, Z_3_CLIP1, Z_5_CLIP1;
    platform::ClipRef Z_4_CLIP2;
    platform::ClipRef Z_1_CLIP3, Z_4_CLIP3, Z_5_CLIP3;
    platform::ClipRef Z_1_CLIP4, Z_2_CLIP4;
    platform::ClipRef Z_2_CLIP5, Z_4_CLIP5;

    // ---- room 1's scripts (Level1_scene1.cpp) ----
    void Z_2_CLIP1_FUN_1();
    void Z_2_CLIP1_FUN_2();
    void Z_2_CLIP1_SUB_FUN_1();
    void Z_2_CLIP1_SUB_FUN_2();
    void Z_2_CLIP1_SUB_FUN_3();
    void Z_2_CLIP1_SUB_FUN_4();
    void Z_2_CLIP1_CLICK(platform::Event& e);
    void Z_3_CLIP1_FUN_1();
    void Z_3_CLIP1_FUN_2();
    void Z_3_CLIP1_SUB_FUN_1();
    void Z_3_CLIP1_SUB_FUN_2();
    void Z_3_CLIP1_SUB_FUN_3();
    void Z_3_CLIP1_SUB_FUN_4();
    void Z_3_CLIP1_CLICK(platform::Event& e);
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

    // ---- room 2's scripts and its up/down lock (Level1_scene2.cpp, Level1_locks.cpp) ----
    void projector_FUN_1();
    void projector_FUN_2();
    void projector_FUN_3();
    void projector_FUN_4();
    void projector_FUN_5();
    void HitFun1(platform::Event& e);
    void HitFun2(platform::Event& e);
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
    void Z_4_CLIP3_FUN_1();
    void Z_4_CLIP3_FUN_2();
    void Z_4_CLIP3_SUB_FUN_1();
    void Z_5_CLIP3_FUN_1();
    void Z_5_CLIP3_FUN_2();
    void Z_5_CLIP3_SUB_FUN_1();
    void Z_5_CLIP3_SUB_FUN_2();
    void Z_5_CLIP3_SUB_FUN_3();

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

    // ---- room 5's scripts (Level1_scene5.cpp) ----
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

    // ---- the inspection windows' scripts (Level1_windows.cpp) ----
    void IN_WIN_2_FUN_1();
    void IN_WIN_2_FUN_2();
    void IN_WIN_3_FUN_1();
    void Z_IN_WIN_CLIP_CLICK(platform::Event& e);
};

}  // namespace roomescape
