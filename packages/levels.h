#pragma once
// The shell's table of levels: one row per level, all the shell knows of them. Level k's object
// is the shell's `Obj<k>` (`Obj[k]`) and its end flag `GAME_LEVEL<k>_END` (`GAME_LEVEL_END[k]`).

#include <array>
#include <memory>
#include <utility>

#include "packages/framework/LevelBase.h"
#include "platform/runtime/clip.h"

namespace roomescape {

struct LevelRow {
    int number;        // 1..6: the label "a<number>" of `StartGameMc` and the button `L<number>`
    const char* clip;  // the level clip `MainGameMc<number>` on that frame
    const char* slot;  // the level's save slot
    // Builds the level object on its clip; its start page runs on the next frame.
    std::unique_ptr<LevelBase> (*create)(Shell& shell, platform::ClipRef levelClip);
};

// The table, defined once by the game (levels.cpp); a test program may link one of its own.
const std::array<LevelRow, 6>& levelTable();
// The row of level k (1..6), from whichever table the program has.
inline const LevelRow& levelRow(int k) {
    return levelTable()[static_cast<std::size_t>(k >= 1 && k <= 6 ? k - 1 : 0)];
}

// A row's factory for a level class L built on (shell, level clip).
template <class L>
std::unique_ptr<LevelBase> makeLevel(Shell& shell, platform::ClipRef levelClip) {
    return std::make_unique<L>(shell, std::move(levelClip));
}

}  // namespace roomescape
