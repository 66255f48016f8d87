// Level 5's rows put together, the wheel its first room's binder adds to the spots, and the
// habits every hand-written target of the level shares.

#include "packages/level5/Level5.h"

#include <string>

#include "packages/framework/bind.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;

Level5::Level5(Shell& shell, platform::ClipRef levelClip)
    : LevelContent(shell, std::move(levelClip), data()) {
    for (const Rows* rows : {&room1, &room2, &room3, &room4, &windows}) addRows(*rows);
}

void Level5::ZOOM_SHOTS_FUN(int n) {
    LevelBase::ZOOM_SHOTS_FUN(n);
    if (n == 1) Z_WHEEL_FUN1();
}

// Spot 4 opens here, and not in the wheel's script, so that it opens even when the player
// closed the close-up before the auto-close came: the next entry of room 1 finds flag 15.
void Level5::sceneSpots(int n) {
    if (n != 1 || !flag(15) || flag(39)) return;
    setFlag(39);
    COMPLETE_ARR[1][4] = 0;
    ZOOM_CALL_FUN(container(1), 1, 1, data().spots[0]);
}

// A used item's parked slot keeps its frame, so "selected" alone could name an item that has
// left the inventory.
bool Level5::accepts(int id, int targetFlag) const {
    return !flag(targetFlag) && isHeld(id) && isSelected(id);
}

void Level5::openSubView5(Event& e, Tap handler) {
    openSubView(e, handler, true);
}

}  // namespace roomescape
