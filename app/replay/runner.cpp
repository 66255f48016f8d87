/*
 * Carries out parsed script commands one at a time against a live app session and counts how the
 * checks come out. run() picks a handler by the command's verb. Clip paths go through resolve and
 * find, which apply a base path that stays in force until it is changed or cleared. Pointer input
 * aimed at a clip is itself a check: the clip must be shown, on the stage and hit by the pointer
 * before events are sent. State checks share a cached level record, which run() marks stale before
 * commands that are not checks. A failure is printed and counted, and later commands can still
 * run.
 */
#include "app/replay/runner.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <sstream>

#include "platform/render/png.h"
#include "platform/services/storage.h"

namespace replay {

using platform::ClipRef;
using platform::Point;
using platform::Rect;
using platform::Stage;

namespace {

// Gives 0 when the text has no leading number, because from_chars leaves v alone on failure.
// Numeric command arguments were matched as whole numbers by the parser, but an index cut out of a
// state key comes here straight from the text.
int toInt(const std::string& s) {
    long long v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return static_cast<int>(v);
}

// %g keeps six significant digits and drops trailing zeros, so 12.50 prints as 12.5 and 1234567 as
// 1.23457e+06.
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// A hit on a descendant counts as a hit on the target, since the walk climbs from the clip that
// was hit towards the root. An unset hit ends the loop at once and gives false.
bool isWithin(const ClipRef& hit, const ClipRef& target) {
    for (ClipRef c = hit; c.isSet(); c = c->parent()) {
        if (c == target) return true;
    }
    return false;
}

// Nothing waits for time: no delay pending, no tween, no clip playing (looping decorations
// aside), no frame script waiting, input unlocked.
bool quiet(Stage& stage) {
    auto& s = stage.scheduler();
    return s.pendingDelays() == 0 && s.runningTweens() == 0 && !stage.anyClipPlaying(false) &&
           stage.pendingScripts() == 0 && !stage.inputLocked();
}

// Tests the same five conditions as quiet(), so the text is empty exactly when quiet() is true. A
// condition added to one has to be added to the other, or settle could fail without saying why.
std::string quietReport(Stage& stage) {
    auto& s = stage.scheduler();
    std::string out;
    auto add = [&](const std::string& t) { out += (out.empty() ? "" : ", ") + t; };
    if (s.pendingDelays()) add(std::to_string(s.pendingDelays()) + " delays pending");
    if (s.runningTweens()) add(std::to_string(s.runningTweens()) + " tweens running");
    if (stage.anyClipPlaying(false)) add("clips playing");
    if (stage.pendingScripts())
        add(std::to_string(stage.pendingScripts()) + " frame scripts waiting");
    if (stage.inputLocked()) add("input locked");
    return out;
}

}  // namespace

// Both references are kept for the runner's whole life, so the session and the stream must outlive
// it.
Runner::Runner(Session& session, std::ostream& out) : session_(session), out_(out) {}

void Runner::fail(const Command& c, const std::string& expected, const std::string& found) {
    ++failed_;
    out_ << c.file << ':' << c.line << ": " << c.source << ": expected " << expected << ", found "
         << found << '\n';
}

// With base "/a/b", "c" becomes "/a/b/c" while "/c" stays as it is. Without a base the path comes
// back unchanged, and find() starts at the root either way.
std::string Runner::resolve(const std::string& path) const {
    if (!path.empty() && path[0] == '/') return path;
    if (base_.empty() || base_ == "/") return path;
    return base_ + "/" + path;
}

ClipRef Runner::find(const std::string& raw) const {
    const std::string path = resolve(raw);
    ClipRef c = session_.stage().root();
    std::size_t i = 0;
    while (i < path.size()) {
        std::size_t j = path.find('/', i);
        if (j == std::string::npos) j = path.size();
        // Empty segments are skipped, so "/", "" and a trailing slash need no special case:
        // "/a//b/" looks up a, then b. The first missing child ends the search with an unset
        // reference.
        if (j > i) {
            c = c->child(std::string_view(path).substr(i, j - i));
            if (!c.isSet()) return {};
        }
        i = j + 1;
    }
    return c;
}

// Failures are reported here, but success is not counted: the caller does that. The tests run from
// the plainest cause to the subtlest, so the message names the first thing in the way. The point
// is written only on success.
bool Runner::reachable(const Command& c, const std::string& path, Point& point) {
    Stage& stage = session_.stage();
    ClipRef target = find(path);
    if (!target.isSet()) {
        fail(c, resolve(path), "no such clip");
        return false;
    }
    if (!target->shown()) {
        fail(c, resolve(path) + " visible", "hidden");
        return false;
    }
    if (stage.inputLocked()) {
        fail(c, "input unlocked", "locked");
        return false;
    }
    // Clipping to the stage keeps the probe points where a pointer can go; a clip half outside is
    // probed only over its visible half.
    const Rect area = target->stageBounds().intersected({0, 0, Stage::kWidth, Stage::kHeight});
    if (area.isEmpty()) {
        fail(c, resolve(path) + " on the stage", "off the stage");
        return false;
    }
    // The centre first, then ever finer grids over what lies on the stage.
    const Point centre{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    if (isWithin(stage.hitTest(centre), target)) {
        point = centre;
        return true;
    }
    // Points lie at the middle of grid cells: with left 10, width 80 and n = 8 the first x is 10 +
    // 0.5 * 80 / 8 = 15. A clip hit early costs few tests, while one covered everywhere costs 64 +
    // 1024 + 9216 more after the centre.
    for (int n : {8, 32, 96}) {
        for (int iy = 0; iy < n; ++iy) {
            for (int ix = 0; ix < n; ++ix) {
                const Point p{area.left + (ix + 0.5) * area.width() / n,
                              area.top + (iy + 0.5) * area.height() / n};
                if (isWithin(stage.hitTest(p), target)) {
                    point = p;
                    return true;
                }
            }
        }
    }
    fail(c, resolve(path) + " under the pointer", "covered everywhere");
    return false;
}

// The returned pointer refers to record_ and holds until a later call resets it, so callers use it
// before asking again. A record without the key means the game returned one that lacks it; null
// means there was no record to give.
const Record* Runner::levelRecord(const std::string& key) {
    const platform::Micros now = session_.clock().now();
    // Either a command other than expect or a moved clock makes the stored keys stale. The clock
    // is compared as well, so the cache does not depend on run() alone.
    if (!recordFresh_ || recordTime_ != now) {
        record_.reset();
        recordFresh_ = true;
        recordTime_ = now;
    }
    if (record_ && record_->count(key)) return &*record_;
    // Only the key asked for is built: the whole record is dozens of lists.
    auto part = session_.game().levelRecord(key);
    // Nothing is stored for a null answer, so the next state check asks the game again.
    if (!part) return nullptr;
    if (!record_) record_.emplace();
    record_->merge(*part);
    return &*record_;
}

void Runner::run(const Command& c) {
    const std::string& verb = c.words[0];
    // Checks change nothing: a run of them reads the level's record once.
    if (verb != "expect") recordFresh_ = false;
    if (verb == "tap" || verb == "press" || verb == "release" || verb == "key" || verb == "app" ||
        verb == "network" || verb == "restart") {
        input(c);
    } else if (verb == "wait" || verb == "frames" || verb == "settle") {
        time(c);
    } else if (verb == "expect") {
        expect(c);
    } else if (verb == "base") {
        // The new base is resolved against the old one, so "base /a" followed by "base b" gives
        // "/a/b". "/" clears it instead. Whether the clip exists is not tested until a path is
        // looked up.
        base_ = c.words[1] == "/" ? std::string() : resolve(c.words[1]);
    } else if (verb == "dump") {
        dump(c);
    } else if (verb == "screenshot") {
        screenshot(c);
    }
    // Flushed after each command so that whoever reads the stream sees its result before the next
    // one runs.
    out_.flush();
}

void Runner::input(const Command& c) {
    const std::string& verb = c.words[0];
    Stage& stage = session_.stage();
    // Handled before the quit test, so a script can start the app again after it has quit.
    if (verb == "restart") {
        session_.restart();
        return;
    }
    // Three words mean the verb and two coordinates; a clip path takes only two. "tap 10 20" is
    // therefore a stage point and "tap /a" a clip.
    const bool onPoint =
        (verb == "tap" || verb == "press" || verb == "release") && c.words.size() == 3;
    const bool onClip = (verb == "tap" || verb == "press" || verb == "release") && !onPoint;
    if (session_.quit()) {
        // Nothing of the app runs any more; input to a clip is a failed check.
        if (onClip) fail(c, "a running app", "the app has quit");
        return;
    }
    if (onPoint) {
        // A stage point is never a check: the pointer goes where it is told, as a finger would
        // (a press while it is down lets it up first, a release while it is up does nothing).
        const Point p{static_cast<double>(toInt(c.words[1])),
                      static_cast<double>(toInt(c.words[2]))};
        // For a tap or press with the pointer down, the earlier press ends at the new point, not
        // where it began. The pointer is then up, as pointerDown needs for a fresh press.
        if (verb != "release" && stage.pointerIsDown()) stage.pointerUp(p);
        if (verb != "release") stage.pointerDown(p);
        if (verb != "press" && stage.pointerIsDown()) stage.pointerUp(p);
    } else if (verb == "tap" || verb == "press" || verb == "release") {
        // Unlike stage points, clip input insists on a matching pointer state: tap and press need
        // it up, release needs it down. This is tested before the search for a point, so a wrong
        // order of commands is reported as such.
        const bool down = stage.pointerIsDown();
        if ((verb == "tap" || verb == "press") && down) {
            fail(c, "the pointer up", "it is down");
            return;
        }
        if (verb == "release" && !down) {
            fail(c, "the pointer down", "it is up");
            return;
        }
        Point p;
        if (!reachable(c, c.words[1], p)) return;
        // The check is that the clip can be reached, so it passes before the events go out,
        // whatever they cause. A tap sends down and up at the same point with no time between
        // them.
        pass();
        if (verb != "release") stage.pointerDown(p);
        if (verb != "press") stage.pointerUp(p);
    } else if (verb == "key") {
        const std::string& k = c.words[1];
        session_.app().sendKey(k == "back"   ? platform::Key::Back
                               : k == "menu" ? platform::Key::Menu
                                             : platform::Key::Search);
    } else if (verb == "app") {
        if (c.words[1] == "deactivate")
            session_.app().sendDeactivate();
        else
            session_.app().sendActivate();
    } else if (verb == "network") {
        session_.network().setUp(c.words[1] == "up");
    }
    // Reached by input that did not return early, so work already due is run before the next
    // command looks at the app.
    session_.runDue();
}

void Runner::time(const Command& c) {
    const std::string& verb = c.words[0];
    const platform::Micros now = session_.clock().now();
    if (verb == "wait") {
        // Milliseconds become microseconds. The cast comes before the multiplication so that it is
        // done in Micros: 3000000 ms gives 3000000000, which a 32-bit int cannot hold.
        session_.advanceTo(now + static_cast<platform::Micros>(toInt(c.words[1])) * 1000);
    } else if (verb == "frames") {
        // Exactly N frames of the grid pass.
        const int n = toInt(c.words[1]);
        // The division gives a starting guess near the current frame, and the loop moves on to the
        // first frame strictly after now. A frame falling exactly on now is not counted again.
        // With n = 3 the clock then stops at frame k + 2, and n = 0 leaves it where it is.
        std::int64_t k = now * platform::kFramesPerSecond / 1'000'000;
        while (platform::Scheduler::frameTime(k) <= now) ++k;
        if (n > 0) session_.advanceTo(platform::Scheduler::frameTime(k + n - 1));
    } else {
        const platform::Micros limit =
            static_cast<platform::Micros>(c.words.size() > 1 ? toInt(c.words[1]) : 60000) * 1000;
        const platform::Micros deadline = now + limit;
        Stage& stage = session_.stage();
        // Jumps from one due time to the next instead of stepping through frames, and tests for
        // quiet after each jump, so the clock stops at the first quiet moment. Work due exactly at
        // the deadline still runs. With nothing due, waiting longer could not help, so the loop
        // ends.
        while (!session_.quit() && !quiet(stage)) {
            const auto due = stage.scheduler().nextDue();
            if (!due || *due > deadline) break;
            session_.advanceTo(*due);
        }
        // An app that has quit counts as settled.
        if (session_.quit() || quiet(stage)) {
            pass();
        } else {
            // Time still runs to the deadline before the failure, so later commands start from the
            // same moment whether the loop stopped early or late. The report describes the stage
            // as it is then.
            session_.advanceTo(deadline);
            fail(c, "nothing due within " + std::to_string(limit / 1000) + " ms",
                 quietReport(stage));
        }
    }
}

void Runner::expect(const Command& c) {
    const auto& w = c.words;
    Stage& stage = session_.stage();
    const std::string& what = w[1];
    auto check = [&](bool ok, const std::string& expected, const std::string& found) {
        if (ok)
            pass();
        else
            fail(c, expected, found);
    };
    // Keywords are tried before clip paths. "expect link visible" looks for a link containing
    // "visible", while "expect /link visible" asks about a clip.
    if (what == "locked" || what == "unlocked") {
        const bool locked = stage.inputLocked();
        check(locked == (what == "locked"), "input " + what, locked ? "locked" : "unlocked");
    } else if (what == "quit") {
        check(session_.quit(), "the app to have quit", "it is running");
    } else if (what == "music" && w.size() == 3 && (w[2] == "on" || w[2] == "off")) {
        const bool on = session_.sound().musicPlaying();
        check(on == (w[2] == "on"), "music " + w[2], on ? "on" : "off");
    } else if (what == "link" && w.size() == 3) {
        const auto opened = session_.links().takeOpened();
        bool found = false;
        std::string all;
        for (const auto& l : opened) {
            // Part of the link is enough here, while the sound check below wants the whole name.
            // The loop goes on after a match because the list it gathers is what a failure prints.
            found = found || l.find(w[2]) != std::string::npos;
            all += (all.empty() ? "" : " ") + l;
        }
        check(found, "a link containing \"" + w[2] + "\"", opened.empty() ? "none opened" : all);
    } else if (what == "sound" && w.size() == 3) {
        const auto started = session_.sound().takeStarted();
        bool found = false;
        std::string all;
        for (const auto& s : started) {
            found = found || s == w[2];
            all += (all.empty() ? "" : " ") + s;
        }
        check(found, "sound " + w[2], started.empty() ? "none started" : all);
    } else if (what == "state" && w.size() == 3) {
        std::string error;
        const auto want = platform::Storage::parseValue(c.rest, &error);
        if (!want) {
            fail(c, "a JSON value", c.rest + " (" + error + ")");
            return;
        }
        // KEY or KEY[i][j]...
        const std::string& key = w[2];
        const std::size_t bracket = key.find('[');
        // For "grid[2][3]" the record is asked for "grid" and the loop below then takes index 2
        // and index 3. Without a bracket find gives npos, substr takes the whole key and the loop
        // does not run.
        const std::string name = key.substr(0, bracket);
        const Record* record = levelRecord(name);
        if (!record) {
            fail(c, w[2] + " = " + c.rest, "no level on the game screen");
            return;
        }
        const auto it = record->find(name);
        if (it == record->end()) {
            fail(c, w[2] + " = " + c.rest, "no such key");
            return;
        }
        // Looked at where it lies: a table is not copied for a check of one of its cells.
        const platform::Value* v = &it->second;
        for (std::size_t i = bracket; i != std::string::npos && i < key.size();) {
            const std::size_t close = key.find(']', i);
            if (close == std::string::npos) break;
            const int index = toInt(key.substr(i + 1, close - i - 1));
            // The sign is tested before the cast, since -1 as size_t would become a huge number. A
            // value that is not a list fails here too, so an index too many is reported and not
            // followed.
            if (!v->isList() || index < 0 || static_cast<std::size_t>(index) >= v->size()) {
                fail(c, w[2] + " = " + c.rest, "index out of range in " + v->describe());
                return;
            }
            v = &(*v)[static_cast<std::size_t>(index)];
            i = close + 1;
        }
        if (*v == *want) {
            pass();
        } else {
            fail(c, w[2] + " = " + want->describe(), v->describe());
        }
    } else if (what == "slot") {
        platform::Slot& slot = session_.storage().open(w[2]);
        if (w.size() == 4 && w[3] == "empty") {
            check(slot.size() == 0, "slot " + w[2] + " empty",
                  std::to_string(slot.keys().size()) + " keys");
            return;
        }
        std::string error;
        const auto want = platform::Storage::parseValue(c.rest, &error);
        if (!want) {
            fail(c, "a JSON value", c.rest + " (" + error + ")");
            return;
        }
        // A key that is absent gives null and fails the check, even when the expected value is a
        // JSON null.
        const platform::Value* v = slot.get(w[3]);
        check(v && *v == *want, w[3] + " = " + want->describe(), v ? v->describe() : "no such key");
    } else {
        // expect PATH ...
        const ClipRef clip = find(what);
        const std::string& kind = w[2];
        // Tested before the existence check below, because this is the one form in which an unset
        // clip is the wanted result.
        if (kind == "missing") {
            check(!clip.isSet(), resolve(what) + " missing", "it exists");
            return;
        }
        if (!clip.isSet()) {
            fail(c, resolve(what), "no such clip");
            return;
        }
        if (kind == "label") {
            check(clip->currentLabel() == w[3], "label " + w[3], "label " + clip->currentLabel());
        } else if (kind == "frame") {
            check(clip->currentFrame() == toInt(w[3]), "frame " + w[3],
                  "frame " + std::to_string(clip->currentFrame()));
        } else if (kind == "visible" || kind == "hidden") {
            const bool shown = clip->shown();
            check(shown == (kind == "visible"), kind, shown ? "visible" : "hidden");
        } else if (kind == "text") {
            // A clip of another kind fails by itself, so expecting empty text cannot pass on
            // something that has no text.
            if (!clip->isTextField()) {
                fail(c, "text \"" + w[3] + "\"", "not a text field");
                return;
            }
            check(clip->text() == w[3], "text \"" + w[3] + "\"", "text \"" + clip->text() + "\"");
        }
    }
}

// Prints facts and checks nothing, so a missing clip leaves both counters alone. "end dump" closes
// the output in either case, which lets a reader find where it stops.
void Runner::dump(const Command& c) {
    // The default starts with a slash, so a bare dump shows the whole tree even while a base is
    // set.
    const std::string path = c.words.size() > 1 ? c.words[1] : "/";
    const ClipRef top = find(path);
    if (!top.isSet()) {
        out_ << c.file << ':' << c.line << ": dump: no clip at " << resolve(path) << '\n';
        out_ << "end dump\n";
        return;
    }
    std::vector<ClipRef> stack{top};
    while (!stack.empty()) {
        ClipRef k = stack.back();
        stack.pop_back();
        const Rect b = k->stageBounds();
        // The visible column comes from visible(), while expect and pointer input use shown(), so
        // the two can differ for the same clip.
        out_ << k->path() << " frame=" << k->currentFrame() << " label=" << k->currentLabel()
             << " visible=" << (k->visible() ? 'y' : 'n') << " x=" << num(k->x())
             << " y=" << num(k->y()) << " bounds=";
        if (b.isEmpty())
            out_ << "none";
        else
            out_ << num(b.left) << ',' << num(b.top) << ',' << num(b.right) << ',' << num(b.bottom);
        if (k->isTextField()) out_ << " text=" << platform::Value(k->text()).describe();
        out_ << '\n';
        // Children are pushed last to first, so child 0 is popped next: each clip is followed by
        // its whole subtree, in child order.
        for (int i = k->numChildren() - 1; i >= 0; --i) stack.push_back(k->childAt(i));
    }
    out_ << "end dump\n";
}

void Runner::screenshot(const Command& c) {
    const std::string& dir = session_.options().screenshotsDir;
    // Without a folder the command is only noted, not failed, so the same script can run with or
    // without pictures.
    if (dir.empty()) {
        out_ << c.file << ':' << c.line << ": screenshot " << c.words[1]
             << ": no --screenshots folder given, skipped\n";
        return;
    }
    // The name is a file name in that folder, never a path out of it.
    const std::string& name = c.words[1];
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
        fail(c, "a plain file name", "\"" + name + "\"");
        return;
    }
    std::error_code ec;
    // The error code form keeps a failure from throwing; the result that counts is the one from
    // writePng below.
    std::filesystem::create_directories(dir, ec);
    if (!painter_) painter_ = std::make_unique<platform::Renderer>();
    platform::Canvas canvas{static_cast<int>(Stage::kWidth), static_cast<int>(Stage::kHeight), {}};
    painter_->render(session_.stage(), canvas);
    std::string error;
    // A written picture is not counted as a passed check, but one that could not be written counts
    // as failed.
    if (!platform::writePng(canvas, dir + "/" + name + ".png", &error)) {
        fail(c, "a screenshot written", error);
    }
}

}  // namespace replay
