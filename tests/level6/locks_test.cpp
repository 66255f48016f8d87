// Level 6's seven dial locks, as a table: each opens only with its code and every clue found,
// with the fewest taps from the dials' start, its dials wrap where its art says, and once open
// it stays open and the spots showing its clue close.

#include "tests/game/dial_lock_test.h"
#include "tests/level6/level6_fixture.h"

namespace level6test {
namespace {

using gametest::DialLockCase;
using gametest::DialLockTest;
using gametest::OpenDialLockTest;

const DialLockCase kDialLocks[] = {
    {"Cupboard", {1, 5}, 7, {6, 2, 4}, {19}, 6, 3, 9, {{2, 7}}},
    {"Strongbox", {1, 6}, 6, {5, 1, 5, 1}, {32}, 7, 4, 8, {{1, 8}}},
    {"Sideboard", {2, 1}, 8, {6, 2, 5}, {27}, 12, 5, 10, {{3, 4}}},
    {"WritingDesk", {2, 3}, 7, {5, 4, 1}, {9}, 14, 6, 7, {{1, 7}}},
    {"Safe", {2, 10}, 11, {7, 2, 9}, {3}, 22, 10, 15, {{1, 3}}},
    {"Chest", {3, 2}, 11, {5, 7, 6}, {1, 21}, 24, 14, 15, {{1, 1}, {2, 9}}},
    {"PostBox", {3, 5}, 6, {2, 4}, {13}, 28, 12, 4, {{2, 2}}},
};

INSTANTIATE_TEST_SUITE_P(Level6, DialLockTest, gametest::dialLocks(6, kDialLocks),
                         gametest::dialLockName);
INSTANTIATE_TEST_SUITE_P(Level6, OpenDialLockTest, gametest::dialLocks(6, kDialLocks),
                         gametest::dialLockName);

}  // namespace
}  // namespace level6test
