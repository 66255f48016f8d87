#include "packages/level3/Level3.h"

namespace roomescape {

Level3::Level3(Shell& shell, platform::ClipRef levelClip)
    : LevelBase(shell, std::move(levelClip), data()) {}

}  // namespace roomescape
