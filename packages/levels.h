#pragma once
// The shell's table of levels: one row per level, all the shell knows of them. Level k's object
// is the shell's `Obj<k>` (`Obj[k]`) and its end flag `GAME_LEVEL<k>_END` (`GAME_LEVEL_END[k]`).

#include <array>
#include <memory>

#include "platform/runtime/clip.h"

namespace roomescape {

class LevelBase;
class Shell;

struct LevelRow {
    int number;        // 1..6: the label "a<number>" of `StartGameMc` and the button `L<number>`
    const char* clip;  // the level clip `MainGameMc<number>` on that frame
    const char* slot;  // the level's save slot
    // Builds the level object on its clip; its start page runs on the next frame.
    std::unique_ptr<LevelBase> (*create)(Shell& shell, platform::ClipRef levelClip);
};

const std::array<LevelRow, 6>& levelTable();
// The row of level k (1..6).
const LevelRow& levelRow(int k);

}  // namespace roomescape
