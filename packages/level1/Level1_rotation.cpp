// The rotation puzzle on the lid of room 1's puzzle box: 24 two-faced tiles on two rings that
// share tiles 4 and 7. A ring button turns its ring one place: each tile slides onto the place
// of the next one, then all jump back home showing the face of the tile before them, so the
// faces go round while the tiles stay where they are.

#include <array>
#include <string>
#include <vector>

#include "packages/framework/bind.h"
#include "packages/level1/Level1.h"
#include "platform/runtime/stage.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;
using platform::TweenProperty;

namespace {

constexpr int kTiles = 24;
constexpr int kSlideMs = 300;
constexpr int kTurnMs = 500;

ClipRef tileOf(const ClipRef& view, int n) {
    return view->child("m" + std::to_string(n));
}

double numberProp(const ClipRef& c, const char* key) {
    return c->prop(key).asReal();
}

template <std::size_t N>
std::vector<int> ringTable(const std::array<int, N>& table) {
    return {table.begin(), table.end()};
}

void disarmRings(Level1& l, const ClipRef& view) {
    disarm(view->child("r1"), &l, &Level1::rotfun);
    disarm(view->child("r2"), &l, &Level1::rotfun);
}

}  // namespace

// Every entry of the rings' state starts again from the same pattern.
void Level1::fun1() {
    const ClipRef view = subOf(Z_3_CLIP1, 3);
    for (int n = 1; n <= kTiles; ++n) tileOf(view, n)->gotoAndStop(numArr[at(n)]);
    for (int k = 1; k <= 2; ++k) {
        const ClipRef ring = view->child("r" + std::to_string(k));
        ring->setProp("num", k);
        arm(ring, this, &Level1::rotfun);
    }
}

// All faces are read before any tile moves, so the two shared tiles carry their faces along
// whichever ring turns. The input lock holds off a second turn; a tap that still comes (the
// lock lifted under it) waits for the turn under way to end.
void Level1::rotfun(Event& e) {
    if (due(turnEnd)) return;
    mc = e.currentTarget;
    mc->gotoAndStop(2);
    const bool first = intProp(mc, "num") != 2;
    mArr1 = first ? ringTable(rotArr1) : ringTable(rotArr2);
    tArr1 = first ? ringTable(sArr1) : ringTable(sArr2);
    eArr1 = first ? ringTable(frmArr1) : ringTable(frmArr2);
    mArr2 = {0};
    tArr2 = {0};
    const ClipRef view = mc->parent();
    for (std::size_t i = 1; i < mArr1.size(); ++i) {
        const ClipRef tile = tileOf(view, mArr1[i]);
        tile->setProp("fm", tileOf(view, eArr1[i])->currentFrame());
        tile->setProp("dx", tile->x());
        tile->setProp("dy", tile->y());
        mArr2.push_back(mArr1[i]);
        tArr2.push_back(tArr1[i]);
    }
    DisabledFunc();
    for (std::size_t i = 1; i < mArr2.size(); ++i) {
        const ClipRef to = tileOf(view, tArr2[i]);
        tween(tileOf(view, mArr2[i]),
              {{TweenProperty::X, numberProp(to, "dx")}, {TweenProperty::Y, numberProp(to, "dy")}},
              kSlideMs);
    }
    turnEnd = later(kTurnMs, [this] { endFun(); });
}

// The lock is the turn's own, so it is lifted even when the view has gone meanwhile; nothing
// else of a gone view is touched.
void Level1::endFun() {
    EnabledFunc();
    if (!mc.isSet()) return;
    const ClipRef view = mc->parent();
    for (std::size_t i = 1; i < mArr2.size(); ++i) {
        const ClipRef tile = tileOf(view, mArr2[i]);
        tile->setPosition(numberProp(tile, "dx"), numberProp(tile, "dy"));
        tile->gotoAndStop(intProp(tile, "fm"));
    }
    mc->gotoAndStop(1);
    Z_3_CLIP1_checkFun();
}

void Level1::Z_3_CLIP1_checkFun() {
    const ClipRef view = mc->parent();
    const ClipRef skip = view->child("skipbtn");
    skip->setVisible(true);
    arm(skip, this, &Level1::skipFun);
    int right = 0;
    for (int n = 1; n <= kTiles; ++n) {
        if (tileOf(view, n)->currentFrame() == crctArr[at(n)]) ++right;
    }
    if (right != kTiles) return;
    setFlag(3);
    disarmRings(*this, view);
    view->gotoAndPlay("a3");
}

void Level1::skipFun(Event& e) {
    const ClipRef view = e.currentTarget->parent();
    setFlag(3);
    disarmRings(*this, view);
    view->gotoAndPlay("a3");
}

}  // namespace roomescape
