#include "packages/Level3.h"

namespace roomescape {

const LevelSizes Level3::kSizes = {3, {6, 3, 5}, 17, 22, 3, 3};

Level3::Level3(MainClass& app, platform::ClipRef levelClip)
    : LevelBase(app, std::move(levelClip), kSizes) {}

}  // namespace roomescape
