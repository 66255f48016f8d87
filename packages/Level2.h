#pragma once
// Level 2: its tables and content run on the shared level code.

#include "packages/framework/LevelBase.h"

namespace roomescape {

class Level2 final : public LevelBase {
public:
    static const LevelSizes kSizes;
    Level2(MainClass& app, platform::ClipRef levelClip);
};

}  // namespace roomescape
