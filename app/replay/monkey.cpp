#include "app/replay/monkey.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <random>

#include "app/replay/script.h"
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

struct Armed {
    ClipRef clip;
    bool press;  // takes presses (held items, buttons that act while held), not only taps
};

void collectArmed(const ClipRef& c, std::vector<Armed>& out) {
    if (!c->visible() || !c->tapsEnabled()) return;
    const bool press = c->hasListeners(EventType::Press);
    if (press || c->hasListeners(EventType::Tap)) out.push_back({c, press});
    for (int i = 0; i < c->numChildren(); ++i) collectArmed(c->childAt(i), out);
}

bool isWithin(ClipRef hit, const ClipRef& target) {
    for (; hit.isSet(); hit = hit->parent()) {
        if (hit == target) return true;
    }
    return false;
}

platform::Rect onStage(const ClipRef& c) {
    return c->stageBounds().intersected({0, 0, Stage::kWidth, Stage::kHeight});
}

// A whole stage point (scripts take whole coordinates) within `b` where the clip is the topmost
// thing under the pointer; none when a few random tries find none.
std::optional<Point> pointOn(Stage& stage, const ClipRef& c, const platform::Rect& b, Dice& dice) {
    for (int i = 0; i < 6; ++i) {
        const Point p{std::floor(b.left + dice.unit() * b.width()),
                      std::floor(b.top + dice.unit() * b.height())};
        if (isWithin(stage.hitTest(p), c)) return p;
    }
    return std::nullopt;
}

std::string at(const char* verb, Point p) {
    return std::string(verb) + " " + std::to_string(static_cast<int>(p.x)) + " " +
           std::to_string(static_cast<int>(p.y));
}

bool nothingDue(Stage& stage) {
    auto& s = stage.scheduler();
    return s.pendingDelays() == 0 && s.runningTweens() == 0 && !stage.anyClipPlaying(false) &&
           stage.pendingScripts() == 0;
}

// Picks the next input. Most of a run goes to what a player does with the level: the armed
// clips (spots, close-up buttons, arrows, Down, the inventory's scroll buttons), pressing held
// items to select them and then tapping what they might be used on, holding presses while time
// passes, and letting time run. Among the armed clips the ones tapped least since they appeared
// come first, so that what a tap has just opened gets its turn before the arrows and Down again.
// A lock waits for time; an app sent away or a network lost comes back soon, so a run does not
// stand paused. Keys, leaving the app and restarts stay rare.
class Chooser {
  public:
    Chooser(Session& session, int focus, std::uint64_t seed)
        : session_(session), focus_(focus), dice_(seed) {}

    std::string next() {
        const bool used = selected_;
        selected_ = false;
        if (session_.quit()) return "restart";
        Stage& stage = session_.stage();
        if (!session_.app().active() && dice_.below(2) == 0) return "app activate";
        if (!session_.network().up() && dice_.below(3) == 0) return "network up";
        if (stage.pointerIsDown()) {
            const std::uint64_t r = dice_.below(10);
            if (r < 4) return waitLine();
            if (r < 8) return at("release", stage.pointer());
            if (r < 9) return at("release", anywhere());
        }
        if (stage.inputLocked() && dice_.below(4) != 0) return waitLine();
        // An item just selected: what it might be used on.
        if (used) return armed(Kind::TapOnly);

        const std::uint64_t roll = dice_.below(10000);
        if (roll < 6300) return armed(Kind::Any);
        if (roll < 7300) return armed(Kind::Press);
        if (roll < 7600) return at("tap", anywhere());
        if (roll < 7700) return at("press", anywhere());
        if (roll < 9700) return waitLine();
        // Every key opens the exit dialog, whose Yes quits: few keys, fewer restarts.
        if (roll < 9740) {
            const std::uint64_t k = dice_.below(3);
            return k == 0 ? "key back" : k == 1 ? "key menu" : "key search";
        }
        if (roll < 9880) return session_.app().active() ? "app deactivate" : "app activate";
        if (roll < 9998) return session_.network().up() ? "network down" : "network up";
        return "restart";
    }

  private:
    enum class Kind { Any, Press, TapOnly };
    struct Seen {
        ClipRef clip;
        double taps = 0;
    };

    Point anywhere() {
        return {std::floor(dice_.unit() * Stage::kWidth),
                std::floor(dice_.unit() * Stage::kHeight)};
    }
    std::string waitLine() { return "wait " + std::to_string(dice_.below(2001)); }

    // How often the clip has been tapped since it appeared.
    Seen& seen(const ClipRef& c) {
        for (Seen& s : seen_) {
            if (s.clip == c) return s;
        }
        return seen_.emplace_back(Seen{c, 0});
    }

    // A tap (or a press) on an armed clip, by the game's weights over the taps it has had;
    // time passes when none is in reach.
    std::string armed(Kind kind) {
        Stage& stage = session_.stage();
        std::vector<Armed> all;
        collectArmed(stage.root(), all);
        // What is gone is forgotten; the rest slowly forgets its taps.
        std::erase_if(seen_, [](const Seen& s) { return !s.clip.isSet(); });
        if (++events_ % 500 == 0) {
            for (Seen& s : seen_) s.taps /= 2;
        }
        std::vector<Armed> pool;
        std::vector<platform::Rect> areas;
        std::vector<double> weights, games;
        double total = 0, ordinary = 0;
        for (const Armed& a : all) {
            if ((kind == Kind::Press && !a.press) || (kind == Kind::TapOnly && a.press)) continue;
            // Items not held, and what else the game parks off the stage, are out of reach.
            const platform::Rect area = onStage(a.clip);
            if (area.isEmpty()) continue;
            const double w = session_.game().tapWeight(a.clip, focus_);
            if (w <= 0) continue;
            pool.push_back(a);
            areas.push_back(area);
            games.push_back(w);
            weights.push_back(w / std::sqrt(1 + seen(a.clip).taps));
            total += weights.back();
            ordinary += w;
        }
        for (std::size_t attempt = 0; attempt < pool.size() && total > 0; ++attempt) {
            // Weights below an ordinary clip's leave the rest of the roll to time passing, so
            // that a rare clip alone within reach (a dialog's Yes) is still rarely tapped.
            if (ordinary < 1 && dice_.unit() >= ordinary) break;
            double pick = dice_.unit() * total;
            std::size_t i = 0;
            while (i + 1 < pool.size() && (pick >= weights[i] || weights[i] == 0))
                pick -= weights[i++];
            if (const auto p = pointOn(stage, pool[i].clip, areas[i], dice_)) {
                seen(pool[i].clip).taps += 1;
                selected_ = pool[i].press;
                return at(kind == Kind::Press ? "press" : "tap", *p);
            }
            // Covered where the dice fell: another clip.
            total -= weights[i];
            ordinary -= games[i];
            weights[i] = 0;
        }
        return waitLine();
    }

    Session& session_;
    int focus_;
    Dice dice_;
    std::vector<Seen> seen_;
    std::uint64_t events_ = 0;
    bool selected_ = false;  // the last input tapped or pressed a clip that takes presses
};

bool runLine(Runner& runner, const std::string& text, int line) {
    std::optional<ParseError> error;
    const std::optional<Command> c = parseLine(text, "monkey", line, error);
    if (!c) return false;
    runner.run(*c);
    return true;
}

std::string shellWord(const std::string& word) {
    if (!word.empty() && word.find_first_of(" \t\"'\\$`") == std::string::npos) return word;
    std::string out = "'";
    for (char ch : word) {
        if (ch == '\'')
            out += "'\\''";
        else
            out += ch;
    }
    return out + "'";
}

// Writes the run up to the violation as a replay script (and the data folder the run started
// on beside it); returns the command line that replays it, empty when nothing could be written.
std::string writeReproduction(const MonkeyPlan& plan, const std::vector<std::string>& start,
                              const std::vector<std::string>& events,
                              const std::vector<Violation>& violations) {
    const std::uint64_t n = events.size();
    const std::string& what = violations.front().what;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path tmp = fs::temp_directory_path(ec);
    std::string path = (tmp / ("roomescape-monkey-seed" + std::to_string(plan.seed) + "-event" +
                               std::to_string(n) + "-XXXXXX.replay"))
                           .string();
    const int fd = ::mkstemps(path.data(), 7);
    if (fd < 0) return {};
    ::close(fd);
    std::string dataCopy;
    if (!plan.ownDataDir) {
        dataCopy = path.substr(0, path.size() - 7) + ".data";
        if (::mkdir(dataCopy.c_str(), 0700) != 0) return {};
        for (const auto& [name, text] : plan.dataFiles) {
            std::ofstream f(dataCopy + "/" + name, std::ios::binary);
            f << text;
        }
    }
    std::string command = shellWord(plan.program);
    for (const std::string& o : plan.options) command += " " + shellWord(o);
    if (!dataCopy.empty()) command += " --data-dir " + shellWord(dataCopy);
    command += " " + shellWord(path);

    std::ofstream f(path);
    f << "# The monkey's run with seed " << plan.seed << " up to event " << n << ", where\n"
      << "# " << what << "\n";
    if (!dataCopy.empty()) {
        f << "# It starts on a copy of the data folder the run found; replay it on a fresh copy\n"
          << "# of " << dataCopy << " each time.\n";
    }
    f << "# " << command << "\n";
    for (const std::string& line : plan.prefix) f << line << '\n';
    f << "\n# the monkey's way in\nbase /\n";
    for (const std::string& line : start) f << line << '\n';
    std::vector<std::string> checks;
    for (const Violation& v : violations) {
        if (!v.check.empty()) checks.push_back(v.check);
    }
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (i % 1000 == 0) f << "# event " << i + 1 << '\n';
        if (i + 1 == events.size() && !checks.empty()) {
            f << "# the last event; before it these checks hold\n";
            for (const std::string& c : checks) {
                // A settle would let time pass: before the event only what it would find counts.
                if (c.rfind("settle", 0) != 0) f << c << '\n';
            }
        }
        f << events[i] << '\n';
    }
    for (const Violation& v : violations) f << "# " << v.what << '\n';
    if (!checks.empty()) f << "# and after it they fail\n";
    for (const std::string& c : checks) f << c << '\n';
    return f ? command : std::string();
}

}  // namespace

MonkeyResult runMonkey(Session& session, Runner& runner, const MonkeyPlan& plan,
                       std::ostream& out) {
    MonkeyResult result;
    const std::uint64_t diagnosticsAtStart = platform::Diagnostics::count();
    const std::uint64_t setAsideAtStart = platform::Diagnostics::setAsideCount();
    std::vector<std::string> start;
    runner.beginScript();
    if (plan.enter) {
        while (auto line = session.game().stepToStart(plan.level)) {
            if (!runLine(runner, *line, static_cast<int>(start.size()) + 1)) break;
            start.push_back(std::move(*line));
        }
    }
    // The game's first look at where it stands.
    session.game().changeViolations();
    Chooser chooser(session, plan.level > 0 ? plan.level : session.game().levelInPlay(), plan.seed);

    std::vector<std::string> events;
    for (std::uint64_t n = 1; n <= plan.events; ++n) {
        std::string event = chooser.next();
        runLine(runner, event, static_cast<int>(n));
        events.push_back(event);

        Game& game = session.game();
        std::vector<Violation> violations;
        for (std::string& v : game.invariantViolations()) violations.push_back({std::move(v), {}});
        for (Violation& v : game.changeViolations()) violations.push_back(std::move(v));
        Stage& now = session.stage();
        // While the app is away its animations stand paused with their locks on; the lock
        // must come off once the app is back and nothing is due.
        if (!session.quit() && session.app().active() && now.inputLocked() && nothingDue(now)) {
            violations.push_back({"input is locked with nothing due", "settle"});
        }
        if (platform::Diagnostics::count() != diagnosticsAtStart) {
            violations.push_back({"diagnostic: " + platform::Diagnostics::last(), {}});
        }
        if (platform::Diagnostics::setAsideCount() != setAsideAtStart) {
            violations.push_back(
                {"a record was set aside: " + platform::Diagnostics::lastSetAside(), {}});
        }
        if (violations.empty()) {
            ++result.passed;
            continue;
        }
        ++result.failed;
        for (const Violation& v : violations) {
            out << "monkey: seed " << plan.seed << " event " << n << " (" << event
                << "): " << v.what << '\n';
        }
        const std::string command = writeReproduction(plan, start, events, violations);
        if (command.empty())
            out << "monkey: the replay script could not be written\n";
        else
            out << "monkey: replay it: " << command << '\n';
        return result;  // the first violation is the report; what follows would be noise
    }
    return result;
}

}  // namespace replay
