/*
 * Builds level 6 by handing LevelBase its clip and data().
 */
#include "packages/Level6.h"

namespace roomescape {

Level6::Level6(MainClass& app, platform::ClipRef levelClip)
    : LevelBase(app, std::move(levelClip), data()) {}

}  // namespace roomescape
