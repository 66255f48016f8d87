// Level 1's rows put together, and the one scene clip its binders add to the spots.

#include "packages/level1/Level1.h"

namespace roomescape {

Level1::Level1(Shell& shell, platform::ClipRef levelClip)
    : LevelContent(shell, std::move(levelClip), data()) {
    for (const Rows* rows : {&room1, &room2, &room3, &room4, &room5, &room6, &windows}) {
        addRows(*rows);
    }
}

void Level1::ZOOM_SHOTS_FUN(int n) {
    LevelBase::ZOOM_SHOTS_FUN(n);
    if (n == 2) ProjecterFun();
}

}  // namespace roomescape
