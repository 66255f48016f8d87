#include "packages/Level4.h"

namespace roomescape {

const LevelSizes Level4::kSizes = {4, {9, 11, 8}, 31, 50, 3, 3};

Level4::Level4(MainClass& app, platform::ClipRef levelClip)
    : LevelBase(app, std::move(levelClip), kSizes) {}

}  // namespace roomescape
