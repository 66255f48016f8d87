#include "app/replay/monkey.h"

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/runtime/diagnostics.h"

namespace replay {

using platform::ClipRef;
using platform::EventType;
using platform::Point;
using platform::Stage;

namespace {

// Our own draws from the raw engine, so a seed means the same run with any standard library.
class Dice {
  public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    std::uint64_t below(std::uint64_t n) { return n == 0 ? 0 : engine_() % n; }
    double unit() { return static_cast<double>(engine_() >> 11) / 9007199254740992.0; }

  private:
    std::mt19937_64 engine_;
};

void collectArmed(const ClipRef& c, std::vector<ClipRef>& out) {
    if (!c->visible() || !c->tapsEnabled()) return;
    if (c->hasListeners(EventType::Tap) || c->hasListeners(EventType::Press)) out.push_back(c);
    for (int i = 0; i < c->numChildren(); ++i) collectArmed(c->childAt(i), out);
}

Point pointOn(const ClipRef& c, Dice& dice) {
    const platform::Rect b = c->stageBounds().intersected({0, 0, Stage::kWidth, Stage::kHeight});
    if (b.isEmpty()) return {-1, -1};
    return {b.left + dice.unit() * b.width(), b.top + dice.unit() * b.height()};
}

void tapAt(Stage& stage, Point p) {
    if (stage.pointerIsDown()) stage.pointerUp(p);
    stage.pointerDown(p);
    stage.pointerUp(p);
}

bool nothingDue(Stage& stage) {
    auto& s = stage.scheduler();
    return s.pendingDelays() == 0 && s.runningTweens() == 0 && !stage.anyClipPlaying(false) &&
           stage.pendingScripts() == 0;
}

}  // namespace

MonkeyResult runMonkey(Session& session, std::uint64_t events, std::uint64_t seed, int level,
                       std::ostream& out) {
    MonkeyResult result;
    Dice dice(seed);
    if (level > 0) {
        if (!session.game().enterLevel(level))
            out << "monkey: the game cannot enter level " << level
                << "; starting where it stands\n";
    } else {
        session.game().goToLevelSelect();
    }
    const std::uint64_t diagnosticsAtStart = platform::Diagnostics::count();
    for (std::uint64_t n = 1; n <= events; ++n) {
        if (session.quit()) session.restart();
        Stage& stage = session.stage();
        const std::uint64_t roll = dice.below(100);
        std::string event;
        if (roll < 40) {
            std::vector<ClipRef> armed;
            collectArmed(stage.root(), armed);
            if (!armed.empty()) {
                const ClipRef target = armed[dice.below(armed.size())];
                event = "tap on " + target->path();
                tapAt(stage, pointOn(target, dice));
            } else {
                event = "tap on nothing armed";
            }
        } else if (roll < 55) {
            const Point p{dice.unit() * Stage::kWidth, dice.unit() * Stage::kHeight};
            event = "tap at " + std::to_string(static_cast<int>(p.x)) + "," +
                    std::to_string(static_cast<int>(p.y));
            tapAt(stage, p);
        } else if (roll < 62) {
            const Point p{dice.unit() * Stage::kWidth, dice.unit() * Stage::kHeight};
            if (stage.pointerIsDown()) {
                event = "release";
                stage.pointerUp(p);
            } else {
                event = "press";
                stage.pointerDown(p);
            }
        } else if (roll < 66) {
            const std::uint64_t k = dice.below(3);
            event = k == 0 ? "key back" : k == 1 ? "key menu" : "key search";
            session.app().sendKey(k == 0   ? platform::Key::Back
                                  : k == 1 ? platform::Key::Menu
                                           : platform::Key::Search);
        } else if (roll < 70) {
            event = session.app().active() ? "app deactivate" : "app activate";
            if (session.app().active())
                session.app().sendDeactivate();
            else
                session.app().sendActivate();
        } else if (roll < 73) {
            event = session.network().up() ? "network down" : "network up";
            session.network().setUp(!session.network().up());
        } else if (roll < 74) {
            event = "restart";
            session.restart();
        } else {
            const auto ms = static_cast<platform::Micros>(dice.below(2001));
            event = "wait " + std::to_string(ms);
            session.advanceTo(session.clock().now() + ms * 1000);
        }
        session.runDue();

        std::vector<std::string> violations = session.game().invariantViolations();
        Stage& now = session.stage();
        // While the app is away its animations stand paused with their locks on; the lock
        // must come off once the app is back and nothing is due.
        if (!session.quit() && session.app().active() && now.inputLocked() && nothingDue(now)) {
            violations.push_back("input is locked with nothing due");
        }
        if (platform::Diagnostics::count() != diagnosticsAtStart) {
            violations.push_back("diagnostic: " + platform::Diagnostics::last());
        }
        if (violations.empty()) {
            ++result.passed;
        } else {
            ++result.failed;
            for (const auto& v : violations) {
                out << "monkey: seed " << seed << " event " << n << " (" << event << "): " << v
                    << '\n';
            }
            return result;  // the first violation is the report; what follows would be noise
        }
    }
    return result;
}

}  // namespace replay
