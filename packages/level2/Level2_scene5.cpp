// Room 5 of level 2, the far end of the corridor: the flower bed, the cushion, the vending
// machine and the dark cupboard. It gives out the wooden box, the winding key, the pliers and
// the flute.

#include "packages/level2/Level2.h"

namespace roomescape {

// Spot 1, the flower bed: the trowel (item 24) digs up the wooden box (item 23). Spot 2, the
// cushion: a tap lifts it off the winding key (item 22). Spot 3, the vending machine: the coin
// (item 27) buys the pliers (item 21). Spot 4, the dark cupboard: the torch (item 17) finds the
// flute (item 30).
const Level2::Rows Level2::room5 = {
    .uses = {{.name = "Z_1_CLIP5",
              .scene = 5,
              .spot = 1,
              .item = 24,
              .flag = 19,
              .reward = 23,
              .done = DoneView::OwnFrame,
              .handler = "HITFUN15"},
             {.name = "Z_2_CLIP5",
              .scene = 5,
              .spot = 2,
              .item = 0,
              .flag = 7,
              .reward = 22,
              .done = DoneView::OwnFrame,
              .handler = "Z_2_CLIP5_CLICK"},
             {.name = "Z_3_CLIP5",
              .scene = 5,
              .spot = 3,
              .item = 27,
              .flag = 13,
              .reward = 21,
              .done = DoneView::OwnFrame,
              .handler = "HITFUN35"},
             {.name = "Z_4_CLIP5",
              .scene = 5,
              .spot = 4,
              .item = 17,
              .flag = 30,
              .reward = 30,
              .done = DoneView::OwnFrame,
              .handler = "HITFUN45"}},
};

}  // namespace roomescape
