#include "packages/level5/Level5.h"

namespace roomescape {

Level5::Level5(Shell& shell, platform::ClipRef levelClip)
    : LevelBase(shell, std::move(levelClip), data()) {}

}  // namespace roomescape
