#include "packages/level6/Level6.h"

namespace roomescape {

Level6::Level6(Shell& shell, platform::ClipRef levelClip)
    : LevelBase(shell, std::move(levelClip), data()) {}

}  // namespace roomescape
