#pragma once
// Level 6: its tables and content run on the shared level code.

#include "packages/framework/LevelBase.h"
#include "packages/framework/LevelData.h"

namespace roomescape {

class Level6 final : public LevelBase {
  public:
    // The level's own data (level6/Level6_data.cpp).
    static const LevelData& data();
    Level6(Shell& shell, platform::ClipRef levelClip);
};

}  // namespace roomescape
