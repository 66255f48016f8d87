#include "packages/Level1.h"

namespace roomescape {}  // namespace roomescape
