#include "packages/Level1.h"

namespace roomescape {

Level1::Level1(MainClass& app, platform::ClipRef levelClip)
    : LevelBase(app, std::move(levelClip), data()) {}

}  // namespace roomescape
