// Room 1 of level 2: the cuckoo clock, the two dial locks A and B, the parcel and the bookcase. It
// gives out the small key, the crank, the hammer, the photo, the screwdriver and the diary.

#include "packages/level2/Level2.h"

namespace roomescape {

// Spot 1, the stopped cuckoo clock: the battery (item 8) sets it going and its bird brings out
// the small key (item 5). Spot 4, the
// parcel: the knife (item 6) cuts its string on the photo and the screwdriver (items 1, 2).
// Spot 5, the bookcase: a tap pulls out the diary (item 10).
const Level2::Rows Level2::room1 = {
    .uses = {{.name = "Z_1_CLIP1",
              .scene = 1,
              .spot = 1,
              .item = 8,
              .flag = 2,
              .reward = 5,
              .done = DoneView::OwnFrame,
              .handler = "HITFUN11"},
             {.name = "Z_4_CLIP1",
              .scene = 1,
              .spot = 4,
              .item = 6,
              .flag = 16,
              .reward = {1, 2},
              .done = DoneView::OwnFrame,
              .handler = "HITFUN41"},
             {.name = "Z_5_CLIP1",
              .scene = 1,
              .spot = 5,
              .item = 0,
              .flag = 10,
              .reward = 10,
              .done = DoneView::OwnFrame,
              .handler = "Z_5_CLIP1_CLICK"}},
    // Lock A reads its code off room 2's pedestal once its three gems are in (flag 41); lock B
    // off room 4's lantern once it has its bulb (flag 21). The dials stay armed when a code
    // opens them, and input is free again while the door swings open.
    .locks = {{.name = "Z_2_CLIP1",
               .scene = 1,
               .spot = 2,
               .answer = {5, 6, 2},
               .clues = {41},
               .solved = 25,
               .reward = 4,
               .delayMs = 100,
               .disarmOnSolve = false,
               .unlockAfterPlay = true,
               .done = DoneView::OwnFrame,
               .click = "Z_2_CLIP1_CLICK",
               .dialTap = "CLICK_FUNCTION21"},
              {.name = "Z_3_CLIP1",
               .scene = 1,
               .spot = 3,
               .answer = {4, 1, 5},
               .clues = {21},
               .solved = 22,
               .reward = 3,
               .delayMs = 100,
               .disarmOnSolve = false,
               .unlockAfterPlay = true,
               .done = DoneView::OwnFrame,
               .click = "Z_3_CLIP1_CLICK",
               .dialTap = "CLICK_FUNCTION31"}},
};

}  // namespace roomescape
