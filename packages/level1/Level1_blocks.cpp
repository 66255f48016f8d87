// The sliding blocks of room 4's block tray. The player presses a block to select it and holds an
// arrow to slide it, 3 units a frame, until the arrow is let go or the block would touch another
// block or the walls. Each block that reaches its own mark is counted for the rest of the visit;
// the fourth one counted solves the puzzle.
//
// A move ends at any release of the pointer, wherever it lands (a release beside the tray would
// otherwise leave the block sliding until it hits something), and when the puzzle view is left:
// nothing of a move runs on a view that is gone.

#include <array>
#include <string>

#include "packages/framework/bind.h"
#include "packages/level1/Level1.h"
#include "platform/runtime/stage.h"

namespace roomescape {

using platform::ClipRef;
using platform::Event;
using platform::EventType;

namespace {

constexpr int kBlocks = 4;
constexpr double kStep = 3;
constexpr int kSolvedMs = 200;
// A step of each arrow `rr` as (dx, dy): 1 up, 2 right, 3 down, 4 left.
constexpr std::array<std::array<double, 2>, 5> kSteps = {
    {{0, 0}, {0, -kStep}, {kStep, 0}, {0, kStep}, {-kStep, 0}}};

ClipRef partOf(const ClipRef& view, const char* kind, int i) {
    return view->child(kind + std::to_string(i));
}

}  // namespace

void Level1::blocks() {
    const ClipRef view = subOf(Z_2_CLIP4, 2);
    hit1 = hit2 = hit3 = hit4 = false;
    for (int i = 1; i <= kBlocks; ++i) {
        const ClipRef block = partOf(view, "b", i);
        block->setHandCursor(true);
        block->setTabEnabled(false);
        block->setProp("mm", i);
        block->on(EventType::Press, this, &Level1::downfun);
    }
    // The walls live exactly as long as the puzzle view.
    whenRemoved(view->child("box"), [this, view] { endMove(view); });
}

void Level1::downfun(Event& e) {
    mc = e.currentTarget;
    const ClipRef view = mc->parent();
    for (int i = 1; i <= kBlocks; ++i) partOf(view, "b", i)->clearFilters();
    mc->setGlow(glow);
    pres1 = true;
    arr_fun();
}

void Level1::arr_fun() {
    const ClipRef view = subOf(Z_2_CLIP4, 2);
    for (int i = 1; i <= kBlocks; ++i) {
        const ClipRef button = partOf(view, "r", i);
        button->setHandCursor(true);
        button->setTabEnabled(false);
        button->setProp("rr", i);
        button->on(EventType::Press, this, &Level1::rotFun);
    }
}

void Level1::rotFun(Event& e) {
    rclip = e.currentTarget;
    const ClipRef view = rclip->parent();
    view->on(EventType::Release, this, &Level1::upfun);
    everyFrame(view, [this] { moves(); });
    if (!anyRelease) anyRelease = onAnyRelease([this, view](platform::Point) { endMove(view); });
}

void Level1::upfun(Event& e) {
    endMove(e.currentTarget);
}

void Level1::endMove(const ClipRef& view) {
    if (view.isSet()) {
        view->clearEnterFrame();
        view->off(EventType::Release, this, &Level1::upfun);
    }
    if (anyRelease) {
        offAnyRelease(*anyRelease);
        anyRelease.reset();
    }
}

// A blocked step is undone and ends the move; the goal test runs after every step, blocked or
// not.
void Level1::moves() {
    const ClipRef view = subOf(Z_2_CLIP4, 2);
    if (!mc.isSet()) {
        endMove(view);
        return;
    }
    if (pres1) {
        cx = mc->x();
        cy = mc->y();
        const int rr = intProp(rclip, "rr");
        if (rr >= 1 && rr <= 4) {
            const auto& d = kSteps[static_cast<std::size_t>(rr)];
            mc->setPosition(cx + d[0], cy + d[1]);
        }
    }
    const int self = intProp(mc, "mm");
    for (int k = 1; k <= kBlocks; ++k) {
        if (k != self && mc->overlaps(partOf(view, "b", k))) {
            mc->setPosition(cx, cy);
            view->clearEnterFrame();
        }
    }
    if (mc->overlaps(view->child("box"))) {
        mc->setPosition(cx, cy);
        view->clearEnterFrame();
    }
    checksfun();
}

void Level1::checksfun() {
    const ClipRef view = subOf(Z_2_CLIP4, 2);
    const std::array<bool*, 5> latch = {nullptr, &hit1, &hit2, &hit3, &hit4};
    for (int i = 1; i <= kBlocks; ++i) {
        bool& placed = *latch[static_cast<std::size_t>(i)];
        if (placed) continue;
        const ClipRef goal = partOf(view, "b", i)->child("hit");
        if (!goal->overlaps(partOf(view, "s", i)->child("hit"))) continue;
        placed = true;
        // The arrow held now answers again only after the next block press.
        rclip->off(EventType::Press, this, &Level1::rotFun);
    }
    if (!(hit1 && hit2 && hit3 && hit4) || flag(30)) return;
    setFlag(30);
    for (int i = 1; i <= kBlocks; ++i) {
        const ClipRef button = partOf(view, "r", i);
        button->setHandCursor(false);
        button->off(EventType::Press, this, &Level1::rotFun);
        const ClipRef block = partOf(view, "b", i);
        block->clearFilters();
        block->setHandCursor(false);
        block->off(EventType::Press, this, &Level1::downfun);
    }
    endMove(view);
    DisabledFunc();
    playOnLater(kSolvedMs, view, "a5", false);
}

}  // namespace roomescape
