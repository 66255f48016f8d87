#include "packages/level2/Level2.h"

namespace roomescape {

Level2::Level2(Shell& shell, platform::ClipRef levelClip)
    : LevelBase(shell, std::move(levelClip), data()) {}

}  // namespace roomescape
