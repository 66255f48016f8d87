// The two wheels of room 3's cabinet: each must be turned once, wheel 1 counting at its tap and
// wheel 2 when its turn has ended. Their angles are never saved; flags 21 and 22 are, so a
// wheel once turned stays counted.

#include <string>

#include "packages/framework/bind.h"
#include "packages/level5/Level5.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;
using platform::TweenProperty;

namespace {

int wheelNumber(const ClipRef& wheel) {
    const std::string name = wheel->name();
    return name.size() == 2 && name[0] == 'r' ? name[1] - '0' : 0;
}

}  // namespace

// A turn holds the lock until it ends. Should the cabinet's view go while a wheel turns, its
// tween goes with it and never ends: the view's going lifts the lock instead.
void Level5::on_rit(Event& e) {
    const ClipRef wheel = e.currentTarget;
    const int w = wheelNumber(wheel);
    if (w != 1 && w != 2) return;
    DisabledFunc();
    if (turning++ == 0) {
        whenRemoved(wheel->parent(), [this] {
            if (turning == 0) return;
            turning = 0;
            EnabledFunc();
        });
    }
    const double to = wheel->rotation() + (w == 1 ? 360 : -360);
    if (w == 1) {
        setFlag(21);
        tween(wheel, {{TweenProperty::Rotation, to}}, turnMs, platform::Easing::Default, [this] {
            turning = turning > 0 ? turning - 1 : 0;
            EnabledFunc();
        });
    } else {
        tween(wheel, {{TweenProperty::Rotation, to}}, turnMs, platform::Easing::Default, [this] {
            turning = turning > 0 ? turning - 1 : 0;
            completeTween();
        });
    }
    check11();
}

void Level5::completeTween() {
    setFlag(22);
    EnabledFunc();
    check11();
}

void Level5::check11() {
    if (!flag(21) || !flag(22) || flag(20)) return;
    setFlag(20);
    const ClipRef view = subOf(Z_5_CLIP3, 5);
    for (int w = 1; w <= 2; ++w)
        disarm(view->child("r" + std::to_string(w)), this, &Level5::on_rit);
    view->gotoAndPlay("a4");
}

}  // namespace roomescape
