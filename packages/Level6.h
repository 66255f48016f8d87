#pragma once
// Level 6: its tables and content run on the shared level code.

#include "packages/framework/LevelBase.h"

namespace roomescape {

class Level6 final : public LevelBase {
public:
    static const LevelSizes kSizes;
    Level6(MainClass& app, platform::ClipRef levelClip);
};

}  // namespace roomescape
