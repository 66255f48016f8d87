/*
 * Builds level 2 by handing LevelBase its clip and data().
 */
#include "packages/Level2.h"

namespace roomescape {

Level2::Level2(MainClass& app, platform::ClipRef levelClip)
    : LevelBase(app, std::move(levelClip), data()) {}

}  // namespace roomescape
