#pragma once
// Level 4: its tables and content run on the shared level code.

#include "packages/framework/LevelBase.h"
#include "packages/framework/LevelData.h"

namespace roomescape {

class Level4 final : public LevelBase {
  public:
    // The level's own data (level4/Level4_data.cpp).
    static const LevelData& data();
    Level4(Shell& shell, platform::ClipRef levelClip);
};

}  // namespace roomescape
