#include "packages/level4/Level4.h"

namespace roomescape {

Level4::Level4(Shell& shell, platform::ClipRef levelClip)
    : LevelBase(shell, std::move(levelClip), data()) {}

}  // namespace roomescape
