// The exit door: the level's last scene clip, which hands the finished level to the shell.

#include "packages/framework/LevelBase.h"

namespace roomescape {

using platform::ClipRef;

// The scripts keep a reference to the row, so it must outlive them, while the door's clip is held
// by copy.
void LevelBase::bindExitDoor(const ExitDoor& row, const ClipRef& door) {
    bindStates(door, {{"a1",
                       [this, &row, door] {
                           // Checked first: a door already opened goes straight to its last state
                           // and does not play its opening again.
                           if (flag(row.opened)) {
                               if (row.unlockWhenOpened) EnabledFunc();
                               door->gotoAndStop("a4");
                               return;
                           }
                           if (!flag(row.opens)) {
                               door->gotoAndStop("a1");
                               return;
                           }
                           DisabledFunc();
                           // Plays instead of stopping, so the clip can run on from here to "a3".
                           door->gotoAndPlay("a2");
                       }},
                      {"a2",
                       [this, &row] {
                           DisabledFunc();
                           // Set as the opening starts, not when it ends, so a return to "a1"
                           // midway finds the door opened.
                           setFlag(row.opened);
                           app().LevelCompletbg = true;
                           for (const char* arrow : row.hides) levelChild(arrow)->setVisible(false);
                       }},
                      // The shell's sequence keeps input locked and ends the level itself.
                      {"a3",
                       [this, door] {
                           door->gotoAndStop("a3");
                           app().startEndSequence();
                       }},
                      {"a4", [this, &row, door] {
                           door->gotoAndStop("a4");
                           if (row.clearsSlot) LEVEL_SO->clear();
                           EnabledFunc();
                           // Before the move to the completion page, while the panel is still
                           // there for its slots' handlers to be taken off.
                           REMOVE_LIST();
                           GAME_LEVEL->gotoAndStop("FinalPage");
                       }}});
}

}  // namespace roomescape
