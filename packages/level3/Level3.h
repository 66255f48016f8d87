#pragma once
// Level 3: its tables and content run on the shared level code.

#include "packages/framework/LevelBase.h"
#include "packages/framework/LevelData.h"

namespace roomescape {

class Level3 final : public LevelBase {
  public:
    // The level's own data (level3/Level3_data.cpp).
    static const LevelData& data();
    Level3(Shell& shell, platform::ClipRef levelClip);
};

}  // namespace roomescape
