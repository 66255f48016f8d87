// The close-ups that take two items on one `hitMc`: the lathe of room 1 (fuse, then gear), the
// cuckoo clock of room 1 (pendulum, then the oil can) and the winch of room 3 (lever, then the
// oil can). The oil can is the one item two targets share.

#include "packages/level6/Level6.h"

namespace roomescape {

using platform::ClipRef;

// Room 1's lathe gives the crank; the clock, oiled, opens its door on the code of room 2's
// writing desk; the winch, oiled, lifts the basket with the magnet.
const Level6::TwoStage Level6::twoStages[3] = {
    {.name = "Z_4_CLIP1",
     .scene = 1,
     .spot = 4,
     .first = 15,
     .firstFlag = 4,
     .second = 5,
     .secondFlag = 5,
     .reward = 2},
    {.name = "Z_7_CLIP1",
     .scene = 1,
     .spot = 7,
     .first = 1,
     .firstFlag = 8,
     .second = kSharedItem,
     .secondFlag = 9,
     .guard = 11},
    {.name = "Z_1_CLIP3",
     .scene = 3,
     .spot = 1,
     .first = 6,
     .firstFlag = 23,
     .second = kSharedItem,
     .secondFlag = 10,
     .guard = 25,
     .reward = 16},
};

void Level6::addTwoStage(const TwoStage& row) {
    addSpot(
        row.scene, row.spot, nullptr, [this, &row] { showTwoStageInScene(row); },
        [this, &row] {
            showCloseUp(spotClip(row.scene, row.spot), row.spot, twoStageStates(row));
        });
}

void Level6::showTwoStageInScene(const TwoStage& row) {
    const ClipRef spot = spotClip(row.scene, row.spot);
    if (flag(row.secondFlag)) {
        showSceneView(spot, row.spot, "a3", row.reward);
    } else if (flag(row.firstFlag)) {
        showSceneView(spot, row.spot, "a2");
    } else {
        showSceneView(spot, row.spot, "a1");
    }
}

// The second state's target replaces the first as the pending one, so the first item's handler,
// still on its button, never plays the close-up on again.
LevelBase::States Level6::twoStageStates(const TwoStage& row) {
    const auto view = [this, &row] { return subOf(spotClip(row.scene, row.spot), row.spot); };
    return {{"a1",
             [this, &row, view] {
                 const ClipRef v = view();
                 if (flag(row.firstFlag)) {
                     v->gotoAndStop("a3");
                     return;
                 }
                 v->gotoAndStop("a1");
                 useTarget(v, row.first);
             }},
            {"a2",
             [this, &row] {
                 DisabledFunc();
                 setFlag(row.firstFlag);
             }},
            {"a3",
             [this, &row, view] {
                 const ClipRef v = view();
                 if (flag(row.secondFlag)) {
                     v->gotoAndStop("a5");
                     return;
                 }
                 v->gotoAndStop("a3");
                 EnabledFunc();
                 armUseTarget(v->child("hitMc"), row.second, v, row.guard != 0);
             }},
            {"a4",
             [this, &row] {
                 DisabledFunc();
                 setFlag(row.secondFlag);
             }},
            {"a5", [this, &row, view] {
                 const ClipRef v = view();
                 v->gotoAndStop("a5");
                 EnabledFunc();
                 if (row.guard != 0) sharedItemRule(row.guard);
                 offer(v, row.reward);
             }}};
}

// Each target keeps its own once-flag, so the can leaves only once, at the end state of
// whichever target had it last; a target opened again later only shows the slot, which a
// removed can keeps parked out of view. In play the clock always has the can first (the winch
// wants the lever from the writing desk, whose code only the oiled clock shows, and that lock
// closes the clock's spot for good), so the clock's once-flag is never set.
void Level6::sharedItemRule(int guard) {
    if (flag(kSharedUses[0]) && flag(kSharedUses[1]) && !flag(guard)) {
        setFlag(guard);
        OBJECT_SPLICE_FUN(kSharedItem);
    } else {
        slot(kSharedItem)->setVisible(true);
    }
}

}  // namespace roomescape
