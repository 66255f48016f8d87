#pragma once
// Level 5: its tables and content run on the shared level code.

#include "packages/framework/LevelBase.h"

namespace roomescape {

class Level5 final : public LevelBase {
public:
    static const LevelSizes kSizes;
    Level5(MainClass& app, platform::ClipRef levelClip);
};

}  // namespace roomescape
