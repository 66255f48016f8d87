// Level 4's rows put together, the scene clips its binders add to the spots, the Right arrows
// its doors open, and the end state shared by the close-ups that close themselves.

#include "packages/level4/Level4.h"

namespace roomescape {

Level4::Level4(Shell& shell, platform::ClipRef levelClip)
    : LevelContent(shell, std::move(levelClip), data()) {
    for (const Rows* rows : {&room1, &room2, &room3, &windows}) addRows(*rows);
}

void Level4::ZOOM_SHOTS_FUN(int n) {
    LevelBase::ZOOM_SHOTS_FUN(n);
    if (n == 1) {
        barelFun();
        ChairFun();
        door1Fun();
    } else if (n == 2) {
        door2Fun();
    }
}

// The row is written before the arrows are shown and saved with the level, so an arrow once
// opened stays open, also in a continued game.
void Level4::sceneArrows(int n) {
    if (n == 1 && flag(16)) BTN_Array[1][1] = 1;
    if (n == 2 && flag(30)) BTN_Array[2][1] = 1;
}

void Level4::closeItselfOnce(const platform::ClipRef& view, int guard, bool setsGuard) {
    if (flag(guard)) return;
    DisabledFunc();
    if (setsGuard) {
        autoCloseLater(view, true, [this, guard] { setFlag(guard); });
    } else {
        autoCloseLater(view);
    }
}

}  // namespace roomescape
