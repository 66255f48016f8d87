// Level 3's rows put together, and the two scene clips its binders add to the spots.

#include "packages/level3/Level3.h"

namespace roomescape {

Level3::Level3(Shell& shell, platform::ClipRef levelClip)
    : LevelContent(shell, std::move(levelClip), data()) {
    for (const Rows* rows : {&room1, &room2, &room3, &windows}) addRows(*rows);
}

// The scene clips are bound after the spots, so that their first states run before the spots'
// on the next frame.
void Level3::ZOOM_SHOTS_FUN(int n) {
    LevelBase::ZOOM_SHOTS_FUN(n);
    if (n == 2) stickFun();
    if (n == 3) holeFun();
}

}  // namespace roomescape
