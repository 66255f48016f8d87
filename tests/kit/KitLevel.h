#pragma once
// A small level on the kit, for the replay tests of the kit's own rules: a room and a cellar
// below it, reached only through the room's trapdoor. It stands in level 1's place in the level
// table of the test program (tests/kit/levels.cpp) and draws on tests/kit/art/kit_level.json.
//
// Room 1 (container `Clip1`):
//   m1 the cabinet: its handle swings it open, which also frees the drawer (m3, closed at the
//      start): the end state re-arms the whole room while its own close-up stays open. Inside
//      lies the key (item 1). Complete once the key is taken.
//   m2 the vase, standing in front of the cabinet (drawn over it): only looked at, never
//      complete.
//   m3 the drawer: a use-and-reward row of the kit, taking the key (flag 4).
//   m4 the trapdoor: lifted with a tap (flag 2, input locked); its end state closes the
//      close-up by itself once, and at that moment the player climbs down into the cellar
//      (flag 3). Input stays locked from the lift until then.
// Room 2 (`Clip2`): the cellar, no spots; its Left arrow leads back up, and room 1's Right
// arrow leads down once the trapdoor is open.

#include "packages/framework/LevelContent.h"
#include "packages/framework/LevelData.h"

namespace roomescape {

class KitLevel final : public LevelContent<KitLevel> {
  public:
    static const LevelData& data();
    KitLevel(Shell& shell, platform::ClipRef levelClip);

    void sceneArrows(int scene) override;

    static const Rows room1;

    platform::ClipRef Z_1_CLIP1, Z_2_CLIP1, Z_4_CLIP1;

    // Spot 1: the cabinet.
    void Z_1_CLIP1_FUN_1();
    void Z_1_CLIP1_FUN_2();
    void Z_1_CLIP1_SUB_FUN_1();
    void Z_1_CLIP1_SUB_FUN_2();
    void Z_1_CLIP1_CLICK(platform::Event& e);
    // Spot 2: the vase.
    void Z_2_CLIP1_FUN_1();
    void Z_2_CLIP1_FUN_2();
    void Z_2_CLIP1_SUB_FUN_1();
    // Spot 4: the trapdoor.
    void Z_4_CLIP1_FUN_1();
    void Z_4_CLIP1_FUN_2();
    void Z_4_CLIP1_SUB_FUN_1();
    void Z_4_CLIP1_SUB_FUN_2();
    void Z_4_CLIP1_SUB_FUN_3();
    void Z_4_CLIP1_CLICK(platform::Event& e);
};

}  // namespace roomescape
