#include "packages/Level1.h"

namespace roomescape {

void Level1::ZOOM_SHOTS_FUN_2() {}

}  // namespace roomescape
