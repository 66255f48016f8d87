// Level 2's rows put together, and the two scene clips room 4's binder adds to its spots.

#include "packages/level2/Level2.h"

namespace roomescape {

Level2::Level2(Shell& shell, platform::ClipRef levelClip)
    : LevelContent(shell, std::move(levelClip), data()) {
    for (const Rows* rows : {&room1, &room2, &room3, &room4, &room5, &windows}) addRows(*rows);
}

// The door is bound before the snake target, so the snake's pending first state runs first on
// the next frame, and the door's lock then holds.
void Level2::ZOOM_SHOTS_FUN(int n) {
    LevelBase::ZOOM_SHOTS_FUN(n);
    if (n != 4) return;
    Z_7_CLIP4 = container(4)->child("m7");
    bindExitDoor(door, Z_7_CLIP4);
    SNAKE_FUN4();
}

}  // namespace roomescape
