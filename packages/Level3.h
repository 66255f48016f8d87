#pragma once
// Level 3: its tables and content run on the shared level code.

#include "packages/framework/LevelBase.h"

namespace roomescape {

class Level3 final : public LevelBase {
public:
    static const LevelSizes kSizes;
    Level3(MainClass& app, platform::ClipRef levelClip);
};

}  // namespace roomescape
