#pragma once
// Level 5: its tables and content run on the shared level code.

#include "packages/framework/LevelBase.h"
#include "packages/framework/LevelData.h"

namespace roomescape {

class Level5 final : public LevelBase {
  public:
    // The level's own data (level5/Level5_data.cpp).
    static const LevelData& data();
    Level5(Shell& shell, platform::ClipRef levelClip);
};

}  // namespace roomescape
