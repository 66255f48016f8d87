#pragma once
// A target that takes several items, one per tap and in any order: each item fills its own
// socket (a hit flag, and a marker clip that shows frame 2 once filled), and the last one sets
// the target's done flag and plays its view on. Which sockets are filled lives only in the
// flags, so a view opened again shows its markers from them.

#include <vector>

#include "platform/runtime/clip.h"

namespace roomescape {

class LevelBase;

struct MultiTarget {
    struct Socket {
        int item;            // the item the socket takes
        int flag;            // set when it is placed
        const char* marker;  // the marker clip in the view: frame 1 empty, frame 2 filled
    };
    const char* name;  // the level's name for the target's tap (`HITFUN32`, `hitFlower`)
    std::vector<Socket> sockets;
    int done;            // set once every socket is filled
    const char* playOn;  // the view plays on from here then
    // Whether the tap stays on the target once the last item is in (else it leaves it).
    bool staysArmed = false;
};

// Puts each socket's marker in `view` on frame 2 when its flag is set, else on frame 1.
void showMarkers(LevelBase& level, const MultiTarget& target, const platform::ClipRef& view);

// Arms `button` of `view` with the target's tap. A tap places the selected item when it is one
// of the target's, still held, and its socket still empty: the flag is set, the marker filled
// and the item removed. Any other selection, or none, changes nothing. Once every flag is set,
// the done flag is set and the view plays on from `playOn`.
void armMultiTarget(LevelBase& level, const MultiTarget& target, const platform::ClipRef& view,
                    const char* button = "hitMc");

}  // namespace roomescape
