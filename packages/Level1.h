#pragma once
// Level 1: its tables and content run on the shared level code.

#include "packages/framework/LevelBase.h"

namespace roomescape {

class Level1 final : public LevelBase {
public:
    static const LevelSizes kSizes;
    Level1(MainClass& app, platform::ClipRef levelClip);
};

}  // namespace roomescape
