#pragma once
// Level 2: its tables and content run on the shared level code.

#include "packages/framework/LevelBase.h"
#include "packages/framework/LevelData.h"

namespace roomescape {

class Level2 final : public LevelBase {
  public:
    // The level's own data (level2/Level2_data.cpp).
    static const LevelData& data();
    Level2(Shell& shell, platform::ClipRef levelClip);
};

}  // namespace roomescape
