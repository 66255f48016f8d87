#include "packages/Level1.h"

namespace roomescape {

void Level1::IN_WIN_1_FUN() {}
void Level1::IN_WIN_2_FUN() {}
void Level1::IN_WIN_3_FUN() {}

}  // namespace roomescape
