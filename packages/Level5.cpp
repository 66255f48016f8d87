#include "packages/Level5.h"

namespace roomescape {

const LevelSizes Level5::kSizes = {5, {6, 5, 5, 4}, 30, 40, 4, 6};

Level5::Level5(MainClass& app, platform::ClipRef levelClip)
    : LevelBase(app, std::move(levelClip), kSizes) {}

}  // namespace roomescape
