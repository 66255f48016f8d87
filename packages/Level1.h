#pragma once
// Level 1: its tables and content run on the shared level code.

#include "packages/framework/LevelBase.h"
#include "packages/framework/LevelData.h"

namespace roomescape {

class Level1 final : public LevelBase {
  public:
    // The level's own data (Level1_data.cpp).
    static const LevelData& data();
    Level1(MainClass& app, platform::ClipRef levelClip);
};

}  // namespace roomescape
