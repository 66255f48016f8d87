#include "packages/Level1.h"

namespace roomescape {

const LevelSizes Level1::kSizes = {1, {5, 5, 6, 5, 4, 3}, 25, 41, 3, 6};

Level1::Level1(MainClass& app, platform::ClipRef levelClip)
    : LevelBase(app, std::move(levelClip), kSizes) {}

}  // namespace roomescape
