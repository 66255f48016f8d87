#include "packages/Level6.h"

namespace roomescape {

const LevelSizes Level6::kSizes = {6, {8, 10, 6}, 20, 33, 1, 3};

Level6::Level6(MainClass& app, platform::ClipRef levelClip)
    : LevelBase(app, std::move(levelClip), kSizes) {}

}  // namespace roomescape
