/*
 * Builds level 4 by handing LevelBase its clip and data().
 */
#include "packages/Level4.h"

namespace roomescape {

Level4::Level4(MainClass& app, platform::ClipRef levelClip)
    : LevelBase(app, std::move(levelClip), data()) {}

}  // namespace roomescape
