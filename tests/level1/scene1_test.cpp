#include "tests/level1/level1_fixture.h"
