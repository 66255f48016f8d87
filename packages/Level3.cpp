/*
 * Builds level 3 by handing LevelBase its clip and data().
 */
#include "packages/Level3.h"

namespace roomescape {

Level3::Level3(MainClass& app, platform::ClipRef levelClip)
    : LevelBase(app, std::move(levelClip), data()) {}

}  // namespace roomescape
