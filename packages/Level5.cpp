/*
 * Builds level 5 by handing LevelBase its clip and data().
 */
#include "packages/Level5.h"

namespace roomescape {

Level5::Level5(MainClass& app, platform::ClipRef levelClip)
    : LevelBase(app, std::move(levelClip), data()) {}

}  // namespace roomescape
