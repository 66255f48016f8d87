// Level 2's inspection windows: the letter and the photo carry the codes of locks C and D; the
// music box, the diary and the clay pot each take one item and give one, and the wooden box
// opens with a tap. Taking a window's gift spends the item it shows.

#include "packages/level2/Level2.h"

namespace roomescape {

// Window 2, the music box (item 25): the winding key (item 22) plays it and its drawer gives the
// picture (item 28). Window 3, the diary (item 10): the tiny key (item 19) opens it on the coin
// (item 27). Window 5, the clay pot (item 9): the hammer (item 3) breaks it on the chisel
// (item 26). A tap anywhere on these windows is the use. Window 4, the wooden box (item 23): a
// tap on its lid finds the bulb (item 29).
const Level2::Rows Level2::windows = {
    .uses = {{.name = "IN_WIN_2_FUN",
              .scene = 0,
              .spot = 2,
              .item = 22,
              .flag = 8,
              .reward = 28,
              .handler = "on_hit_in2",
              .onView = true},
             {.name = "IN_WIN_3_FUN",
              .scene = 0,
              .spot = 3,
              .item = 19,
              .flag = 12,
              .reward = 27,
              .handler = "on_hit_in3",
              .onView = true},
             {.name = "IN_WIN_4_FUN",
              .scene = 0,
              .spot = 4,
              .item = 0,
              .flag = 20,
              .reward = 29,
              .handler = "Z_IN_WIN_CLIP_in_4"},
             {.name = "IN_WIN_5_FUN",
              .scene = 0,
              .spot = 5,
              .item = 3,
              .flag = 23,
              .reward = 26,
              .handler = "on_hit_in5",
              .onView = true}},
    .windows = {{1, {{"a1", &Level2::IN_WIN_1_FUN_1}}}, {6, {{"a1", &Level2::IN_WIN_6_FUN_1}}}},
};

// Window 1, the letter (item 11): reading it is the clue of lock C.
void Level2::IN_WIN_1_FUN_1() {
    setFlag(5);
    Z_IN_WIN_CLIP->child("in_1")->gotoAndStop("a1");
    EnabledFunc();
}

// Window 6, the photo (item 1): looking at it is the clue of lock D.
void Level2::IN_WIN_6_FUN_1() {
    setFlag(31);
    Z_IN_WIN_CLIP->child("in_6")->gotoAndStop("a1");
    EnabledFunc();
}

}  // namespace roomescape
