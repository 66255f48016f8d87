// Level 6's rows put together: the kit's locks and one-item targets, the level's own two-item
// targets and the spots written by hand.

#include "packages/level6/Level6.h"

namespace roomescape {

Level6::Level6(Shell& shell, platform::ClipRef levelClip)
    : LevelContent(shell, std::move(levelClip), data()) {
    for (const Rows* rows : {&room1, &room2, &room3, &windows}) addRows(*rows);
    for (const TwoStage& row : twoStages) addTwoStage(row);
}

}  // namespace roomescape
