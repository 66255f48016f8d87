// Room 6 of level 1, the end of the corridor: the vent cover, the wall safe and the slide maker.
// The tin box lying on the floor is offered by the room's entry.

#include "packages/level1/Level1.h"

namespace roomescape {

// Spot 1, the vent cover: the screwdriver (item 13) takes its screws out; behind it lies the
// zip pull (item 18). Spot 2, the wall safe: a four-dial lock (code 5 4 2 7, dials 1..7, its
// clue the poster of room 3) that gives the switch (item 19). Spot 3, the slide maker: the
// film roll (item 2) runs through it and comes out as the slide (item 20) for room 2's
// projector.
const Level1::Rows Level1::room6 = {
    .uses = {{.name = "Z_1_CLIP6", .scene = 6, .spot = 1, .item = 13, .flag = 36, .reward = 18},
             {.name = "Z_3_CLIP6", .scene = 6, .spot = 3, .item = 2, .flag = 38, .reward = 20}},
    .locks = {{.name = "Z_2_CLIP6",
               .scene = 6,
               .spot = 2,
               .answer = {5, 4, 2, 7},
               .wrap = 8,
               .clues = {20},
               .solved = 37,
               .reward = 19,
               .downPress = true,
               .click = "Z_2_CLIP6_CLICK",
               .dialTap = "Z_2_CLIP6_NUM_CHANGE_FUN_3"}},
};

}  // namespace roomescape
