#include "packages/Level2.h"

namespace roomescape {

const LevelSizes Level2::kSizes = {2, {5, 5, 6, 6, 4}, 30, 45, 6, 6};

Level2::Level2(MainClass& app, platform::ClipRef levelClip)
    : LevelBase(app, std::move(levelClip), kSizes) {}

}  // namespace roomescape
