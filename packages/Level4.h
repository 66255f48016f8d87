#pragma once
// Level 4: its tables and content run on the shared level code.

#include "packages/framework/LevelBase.h"

namespace roomescape {

class Level4 final : public LevelBase {
public:
    static const LevelSizes kSizes;
    Level4(MainClass& app, platform::ClipRef levelClip);
};

}  // namespace roomescape
