/*
 * Keeps the state of one level and carries it between the level clip, the shell and the saved
 * record. The constructor builds the tables from LevelData, opens the level's storage slot and
 * binds the clip's frame labels to the level's scripts. The start page loads any saved game
 * straight into the fields, so Continue just goes on with them, while New rebuilds the tables
 * first; both then meet in INITFUN. Saving turns the fields into a keyed record, and loading
 * checks such a record in full against the level's tables before it changes a field, so both
 * directions must agree key by key.
 */
#include "packages/framework/LevelBase.h"

#include <algorithm>
#include <set>

#include "packages/framework/bind.h"
#include "platform/runtime/diagnostics.h"
#include "platform/runtime/stage.h"
#include "platform/services/services.h"

namespace roomescape {

using platform::ClipRef;
using platform::Value;
using List = Value::List;

LevelBase::LevelBase(Shell& app, ClipRef levelClip, const LevelData& data)
    : GAME_LEVEL(std::move(levelClip)), app_(app), data_(data) {
    // The order matters: the tables and LEVEL_SO must exist before Level_process binds the
    // scripts, because START_PAGE_FUN reads the slot and fills the tables from it.
    buildTables();
    // Each level has a slot of its own, so level 3 opens "LEVEL3" and cannot overwrite the game of
    // level 2.
    LEVEL_SO = &app.services().storage.open("LEVEL" + std::to_string(data.level));
    rebuildArrows();
    Level_process();
}

LevelBase::~LevelBase() = default;

void LevelBase::DisabledFunc() {
    app_.Main_DisabledFunc();
}
void LevelBase::EnabledFunc() {
    app_.Main_EnabledFunc();
}

// Looks the four arrows up again by name. RESET_FUN empties the array and a saved record holds no
// clips, so INITFUN has to call this on every entry into the game.
void LevelBase::rebuildArrows() {
    ARROW_BTN_ARRAY = {levelChild("LeftBtn"), levelChild("RightBtn"), levelChild("UpBtn"),
                       levelChild("DownBtn")};
}

// ---------------------------------------------------------------------------------------------
// Tables

void LevelBase::buildTables() {
    const LevelData& d = data_;
    // Tables are 1-based: with 5 items OBJECTTAKE_ARR gets six entries, and entry 0 is a filler
    // that saving replaces by "".
    HIT_ARR.assign(at(d.hits) + 1, 0);
    OBJECTTAKE_ARR.assign(at(d.items) + 1, 0);
    COMPLETE_ARR = d.complete;
    BTN_Array = d.buttons;
    Btn_Nav_Array = d.navigation;
    GAME_Arr.clear();
    GAME_Total = d.items;
    GME_IN_WIN_ARR = d.windowItems;
    GME_IN_WIN_OBJ_ARR = d.windowRules;
    // Must stay last, since it copies values out of HIT_ARR and OBJECTTAKE_ARR, which have just
    // been set to zero above.
    takeZoomLists();
}

// Builds, per scene and per row, a list of the current values of the flags named in the level's
// completion data. These are copies: a flag that changes later shows up here only after another
// call. Scene 0 and row 0 stay empty, but the values inside a row start at index 0.
void LevelBase::takeZoomLists() {
    ZOOM_COMPLETE_ARR.assign(at(data_.scenes()) + 1, {});
    for (int s = 1; s <= data_.scenes(); ++s) {
        const auto& lists = data_.completion[at(s)];
        auto& rows = ZOOM_COMPLETE_ARR[at(s)];
        rows.assign(lists.size(), {});
        for (std::size_t k = 1; k < lists.size(); ++k) {
            for (const FlagRef& f : lists[k]) {
                rows[k].push_back(f.kind == FlagRef::Kind::Hit ? HIT_ARR[at(f.index)]
                                                               : OBJECTTAKE_ARR[at(f.index)]);
            }
        }
    }
}

// Puts the fields back to the start of the level. TIMECNT and Score are not touched here;
// PLAYBTN_FUN sets them itself. ARROW_BTN_ARRAY is left empty until INITFUN refills it.
void LevelBase::RESET_FUN() {
    app_.preloadInterstitialAd();
    GameComplete = false;
    GME_TOPCOUNT = 0;
    GME_ID = 0;
    CFRAME = 1;
    ARROW_BTN_ARRAY.clear();
    GME_IN_WIN_NUM = 0;
    HIT_ID = 0;
    HIT_PARENT_CLIP = {};
    TEMP_HIT_PARENT_CLIP = {};
    parkedHitId = 0;
    buildTables();  // the zoom lists last, read from the reset flags
}

// ---------------------------------------------------------------------------------------------
// The level clip's scripts, the start page, New and Continue

void LevelBase::Level_process() {
    bind(this, GAME_LEVEL, {{"StartPage", &LevelBase::START_PAGE_FUN}});
    // The label number is captured by value, so the script of "a3" calls FRAME_FUN(3) however far
    // the loop has gone on since.
    for (int n = 1; n <= data_.scenes(); ++n) {
        const std::string label = "a" + std::to_string(n);
        bindLabel(
            GAME_LEVEL, label.c_str(), [this, n] { FRAME_FUN(n); }, lifetime());
    }
    const int final = GAME_LEVEL->frameOf("FinalPage");
    // Frame number 0 stands for a clip without this label; no final script is added then.
    if (final != 0)
        GAME_LEVEL->addFrameScript(
            final, [this] { FINAL_PAGE_FUN(); }, lifetime());
}

void LevelBase::START_PAGE_FUN() {
    // From here on SAVE_FUN may write, because the saved game is read further down in this same
    // call.
    startPageRan_ = true;
    GAME_LEVEL->gotoAndStop("StartPage");
    arm(levelChild("play_btn"), this, &LevelBase::PLAYBTN_FUN);
    arm(levelChild("rateBtn"), this, &LevelBase::rateBtnFun);
    // An empty slot is tested first so that a level never played is not taken for a damaged
    // record: LOAD_FUN would find its keys missing and set it aside. On success the fields already
    // hold the saved game, before Continue is pressed.
    const bool loaded = LEVEL_SO->size() > 0 && LOAD_FUN();
    ClipRef load = levelChild("loadbtn");
    // A readable record is not enough: a level marked as ended in the shell offers no Continue
    // until PLAYBTN_FUN clears that mark.
    if (loaded && !app_.GAME_LEVEL_END[at(data_.level)]) {
        load->gotoAndStop(1);
        arm(load, this, &LevelBase::LOADBTN_FUN);
    } else {
        load->gotoAndStop(2);
        disarm(load, this, &LevelBase::LOADBTN_FUN);
    }
}

// New game. The start page may have loaded an old game into the fields, so RESET_FUN has to run
// before the clip enters "a1" and INITFUN starts the timers.
void LevelBase::PLAYBTN_FUN(platform::Event&) {
    LEVEL_SO->clear();
    RESET_FUN();
    // This is also the upper limit loadRecord accepts for TIMECNT; raising one without the other
    // would make fresh saves unreadable.
    TIMECNT = 480;
    Score = 0;
    app_.LevelCompletbg = false;
    app_.GAME_LEVEL_END[at(data_.level)] = false;
    GAME_LEVEL->gotoAndStop("a1");
    INITFUN();
    OBJECT_PROC_FUN();
}

// Continue. The fields were filled by START_PAGE_FUN, and loadRecord has checked that CFRAME lies
// within the level's scenes, so a saved 3 leads to the existing label "a3".
void LevelBase::LOADBTN_FUN(platform::Event&) {
    GAME_LEVEL->gotoAndStop("a" + std::to_string(CFRAME));
    levelChild("sizetxt")->setText(std::to_string(CFRAME));
    INITFUN();
    OBJ_ARRANGE_FUN1();
}

// Common entry of New and Continue, called once the clip stands on its scene.
void LevelBase::INITFUN() {
    // A late end trigger of an earlier level end must not end the game starting now.
    app_.levelStarted();
    app_.GAME_STARTED = true;
    for (const char* name : {"MuteMc", "watch_vid", "HomeMc", "popUp"}) {
        levelChild(name)->setVisible(false);
    }
    levelChild("InWind")->gotoAndStop("empty");
    levelChild("CloseBtn")->setVisible(false);
    // After New the array is empty, and after Continue it may hold clips from before the frame
    // change, so it is refilled before the set-up calls below.
    rebuildArrows();
    SCROLL_FUN();
    IN_WIN_PAN_FUN();
    CLOSE_BTN();
    HINT_HOME_FUN();
    startTimers();
    soundFun();
    Inventrys_Fun();
}

void LevelBase::rateBtnFun(platform::Event&) {
    playSound("Button");
}
void LevelBase::playSound(const std::string& name) {
    app_.playSound(name);
}

// ---------------------------------------------------------------------------------------------
// The save record

void LevelBase::SAVE_FUN() {
    // Before the start page has run, the fields hold only the level's start values, and writing
    // them would replace an earlier game's record.
    if (!startPageRan_) return;
    for (auto& [key, value] : saveRecord()) LEVEL_SO->set(key, std::move(value));
    LEVEL_SO->flush();
}

// Works on a copy of the stored values. When loadRecord names a problem, the fields are unchanged,
// the slot is set aside with that reason and the start page shows no Continue.
bool LevelBase::LOAD_FUN() {
    Record r(LEVEL_SO->values().begin(), LEVEL_SO->values().end());
    if (auto problem = loadRecord(r)) {
        LEVEL_SO->setAside(*problem);
        return false;
    }
    return true;
}

namespace {

// Turns a 1-based table into its saved form, dropping entry 0: {0, 1, 0} becomes ["", 1, 0]. An
// empty table still gives [""].
List withPlaceholder(const std::vector<int>& v) {
    List out;
    out.reserve(std::max<std::size_t>(v.size(), 1));
    out.emplace_back("");
    for (std::size_t i = 1; i < v.size(); ++i) out.emplace_back(v[i]);
    return out;
}

// Copies every entry, including the first, for lists that have no filler at index 0.
template <class Ints>
List ints(const Ints& v) {
    List out;
    out.reserve(v.size());
    for (int x : v) out.emplace_back(x);
    return out;
}

}  // namespace

// Builds the saved form of the fields. loadRecord also calls it to learn the level's key set, so a
// key added here needs a check and an assignment there; without them it would be accepted but
// never restored.
Record LevelBase::saveRecord(std::string_view only) const {
    Record r;
    // With `only`, that key alone: a check of one value need not build the lists of all.
    const auto want = [only](std::string_view key) { return only.empty() || only == key; };
    // A numbered key's name is spelt out only when it may be the one wanted.
    const auto wantNumbered = [only](std::string_view prefix, int n) {
        // The whole remainder must equal the number: for "COMPLETE_ARR12" the rest is "12", so n =
        // 12 matches and n = 1 does not.
        return only.empty() ||
               (only.starts_with(prefix) && only.substr(prefix.size()) == std::to_string(n));
    };
    if (want("GME_TOPCOUNT")) r["GME_TOPCOUNT"] = GME_TOPCOUNT;
    if (want("GME_ID")) r["GME_ID"] = GME_ID;
    if (want("CFRAME")) r["CFRAME"] = CFRAME;
    if (want("GAME_Arr")) r["GAME_Arr"] = ints(GAME_Arr);
    if (want("GAME_Total")) r["GAME_Total"] = GAME_Total;
    if (want("ARROW_BTN_ARRAY")) {
        r["ARROW_BTN_ARRAY"] = List(ARROW_BTN_ARRAY.size(), Value());  // clip references: null
    }
    // Both tables are walked together by the row count of BTN_Array, so they must have the same
    // number of rows.
    if (want("BTN_Array") || want("Btn_Nav_Array")) {
        List buttons{Value("")}, nav{Value("")};
        for (std::size_t i = 1; i < BTN_Array.size(); ++i) {
            buttons.emplace_back(ints(BTN_Array[i]));
            List row;
            for (const std::string& label : Btn_Nav_Array[i]) {
                // An arrow without a target is saved as the number 0; loadRecord turns it back
                // into an empty string and refuses an empty text.
                row.push_back(label.empty() ? Value(0) : Value(label));
            }
            nav.emplace_back(std::move(row));
        }
        if (want("BTN_Array")) r["BTN_Array"] = std::move(buttons);
        if (want("Btn_Nav_Array")) r["Btn_Nav_Array"] = std::move(nav);
    }
    if (want("GME_IN_WIN_ARR")) r["GME_IN_WIN_ARR"] = withPlaceholder(GME_IN_WIN_ARR);
    if (want("GME_IN_WIN_OBJ_ARR")) {
        List rules{Value("")};
        for (std::size_t w = 1; w < GME_IN_WIN_OBJ_ARR.size(); ++w) {
            rules.emplace_back(
                List{ints(GME_IN_WIN_OBJ_ARR[w].kinds), ints(GME_IN_WIN_OBJ_ARR[w].refs)});
        }
        r["GME_IN_WIN_OBJ_ARR"] = std::move(rules);
    }
    if (want("OBJECTTAKE_ARR")) {
        List takes{Value("")};
        // Each item is a small 1-based list of its own, so a taken item is saved as ["", 1] and
        // read back as a one-entry flag list.
        for (std::size_t i = 1; i < OBJECTTAKE_ARR.size(); ++i)
            takes.emplace_back(List{Value(""), Value(OBJECTTAKE_ARR[i])});
        r["OBJECTTAKE_ARR"] = std::move(takes);
    }
    if (want("HIT_ARR")) r["HIT_ARR"] = withPlaceholder(HIT_ARR);
    if (want("TIMECNT")) r["TIMECNT"] = TIMECNT;
    if (want("Score")) r["Score"] = Score;
    for (int n : data_.completeKeys) {
        if (wantNumbered("COMPLETE_ARR", n)) {
            r["COMPLETE_ARR" + std::to_string(n)] = withPlaceholder(COMPLETE_ARR[at(n)]);
        }
    }
    for (int n : data_.zoomCompleteKeys) {
        if (!wantNumbered("ZOOM_COMPLETE_ARR", n)) continue;
        List rows{Value("")};
        for (std::size_t k = 1; k < ZOOM_COMPLETE_ARR[at(n)].size(); ++k) {
            List row;
            row.reserve(ZOOM_COMPLETE_ARR[at(n)][k].size() + 1);
            // The filler shifts a row by one: value 0 in memory is entry 1 in the record.
            row.emplace_back("");
            for (int v : ZOOM_COMPLETE_ARR[at(n)][k]) row.emplace_back(v);
            rows.emplace_back(std::move(row));
        }
        r["ZOOM_COMPLETE_ARR" + std::to_string(n)] = std::move(rows);
    }
    if (data_.gameCompleteKey && want("GameComplete")) r["GameComplete"] = GameComplete;
    for (const auto& [key, value] : data_.constantKeys) {
        if (want(key)) r[key] = value;
    }
    return r;
}

// ---------------------------------------------------------------------------------------------
// Reading a record back: every key of the level's set, each of its table's shape, in range

namespace {

// Remembers the first problem and ignores later ones. Once there is one, key() returns null, so
// checks can follow one another without testing each result, as long as `problem` is looked at
// before the values are used.
class Reader {
  public:
    explicit Reader(const Record& r) : r_(r) {}
    std::optional<std::string> problem;

    const Value* key(const std::string& k) {
        if (problem) return nullptr;
        auto it = r_.find(k);
        if (it == r_.end()) {
            fail(k + " is missing");
            return nullptr;
        }
        return &it->second;
    }
    // Answers false so that a check can report and return in one statement.
    bool fail(std::string what) {
        if (!problem) problem = std::move(what);
        return false;
    }
    bool intIn(const Value& v, std::int64_t lo, std::int64_t hi, const std::string& where) {
        if (!v.isInt() || v.asInt() < lo || v.asInt() > hi) {
            return fail(where + " is " + v.describe() + ", not a whole number in " +
                        std::to_string(lo) + ".." + std::to_string(hi));
        }
        return true;
    }
    // A 1-based list: "" then `n` entries.
    bool oneBased(const Value& v, std::size_t n, const std::string& where) {
        // The size is tested before entry 0 is read, so an empty list fails here without being
        // indexed.
        if (!v.isList() || v.size() != n + 1 || !v[0].isText() || !v[0].asText().empty()) {
            return fail(where + " is not \"\" and " + std::to_string(n) + " entries");
        }
        return true;
    }
    // Gives back a table ready for use, with 0 in place of the filler: ["", 1, 0] with n = 2
    // becomes {0, 1, 0}. No value always means that `problem` is set.
    std::optional<std::vector<int>> flags(const Value& v, std::size_t n, const std::string& where) {
        if (!oneBased(v, n, where)) return std::nullopt;
        std::vector<int> out{0};
        for (std::size_t i = 1; i <= n; ++i) {
            if (!intIn(v[i], 0, 1, where + "[" + std::to_string(i) + "]")) return std::nullopt;
            out.push_back(static_cast<int>(v[i].asInt()));
        }
        return out;
    }

  private:
    // Held by reference, so the record must outlive the reader and the pointers key() hands out.
    const Record& r_;
};

}  // namespace

// Returns the problem found, or nothing on success. Everything is read into locals first, so a
// refused record leaves the running fields as they were.
std::optional<std::string> LevelBase::loadRecord(const Record& rec) {
    const LevelData& d = data_;
    Reader in(rec);
    // Exactly the level's key set: a record of another level or version is not this level's.
    const Record mine = saveRecord();
    // This catches surplus keys; missing ones are reported by key() when they are asked for below.
    for (const auto& [k, v] : rec) {
        if (!mine.count(k)) return "unknown key " + k;
    }
    auto num = [&](const char* k, std::int64_t lo, std::int64_t hi) -> std::optional<int> {
        const Value* v = in.key(k);
        if (!v || !in.intIn(*v, lo, hi, k)) return std::nullopt;
        return static_cast<int>(v->asInt());
    };
    const auto cframe = num("CFRAME", 1, d.scenes());
    // CFRAME has to be known first, since it picks the limit for GME_TOPCOUNT: scene 3 uses
    // spots[2], the spots being counted from 0.
    if (!cframe) return in.problem;
    const auto topcount = num("GME_TOPCOUNT", 0, d.spots[at(*cframe - 1)]);
    const auto gmeId = num("GME_ID", 0, 10000);
    // Lower and upper limit are equal, so only the level's own item count passes.
    const auto total = num("GAME_Total", d.items, d.items);
    const auto timecnt = num("TIMECNT", 1, 480);
    const auto score = num("Score", 0, INT32_MAX);
    if (in.problem) return in.problem;

    std::vector<int> held;
    if (const Value* v = in.key("GAME_Arr")) {
        if (!v->isList()) return "GAME_Arr is not a list";
        // An item can be held once; a list such as 2, 5, 2 is refused at the second 2.
        std::set<std::int64_t> seen;
        for (const Value& id : v->asList()) {
            if (!in.intIn(id, 1, d.items, "GAME_Arr entry")) return in.problem;
            if (!seen.insert(id.asInt()).second)
                return "GAME_Arr holds " + id.describe() + " twice";
            held.push_back(static_cast<int>(id.asInt()));
        }
    }
    // The entries are not looked at, because rebuildArrows fetches the clips anew.
    if (const Value* v = in.key("ARROW_BTN_ARRAY"); v && !v->isList())
        return "ARROW_BTN_ARRAY is not a list";

    const auto hits =
        in.key("HIT_ARR") ? in.flags(*in.key("HIT_ARR"), at(d.hits), "HIT_ARR") : std::nullopt;
    std::vector<int> takes{0};
    if (const Value* v = in.key("OBJECTTAKE_ARR");
        v && in.oneBased(*v, at(d.items), "OBJECTTAKE_ARR")) {
        for (std::size_t i = 1; i <= at(d.items); ++i) {
            const std::string where = "OBJECTTAKE_ARR[" + std::to_string(i) + "]";
            const auto row = in.flags((*v)[i], 1, where);
            // Leaves `takes` shorter than the item count, which does no harm because the problem
            // ends the load before `takes` is indexed.
            if (!row) break;
            takes.push_back((*row)[1]);
        }
    }
    // Starts from the level's own table, so scenes without a saved key keep their start values.
    std::vector<std::vector<int>> complete = d.complete;
    for (int n : d.completeKeys) {
        const std::string k = "COMPLETE_ARR" + std::to_string(n);
        if (const Value* v = in.key(k)) {
            if (auto f = in.flags(*v, at(d.spots[at(n - 1)]), k)) complete[at(n)] = *f;
        }
    }
    for (int n : d.zoomCompleteKeys) {
        const std::string k = "ZOOM_COMPLETE_ARR" + std::to_string(n);
        const Value* v = in.key(k);
        if (!v || !in.oneBased(*v, at(d.spots[at(n - 1)]), k)) break;
        for (std::size_t s = 1; s < d.completion[at(n)].size(); ++s) {
            in.flags((*v)[s], d.completion[at(n)][s].size(), k + "[" + std::to_string(s) + "]");
        }
    }
    std::vector<std::array<int, 4>> buttons = d.buttons;
    std::vector<std::array<std::string, 4>> nav = d.navigation;
    const std::size_t rows = d.buttons.size() - 1;
    if (const Value* v = in.key("BTN_Array"); v && in.oneBased(*v, rows, "BTN_Array")) {
        for (std::size_t i = 1; i <= rows; ++i) {
            const Value& row = (*v)[i];
            if (!row.isList() || row.size() != 4) {
                in.fail("BTN_Array[" + std::to_string(i) + "] is not four switches");
                break;
            }
            for (std::size_t c = 0; c < 4; ++c) {
                if (!in.intIn(row[c], 0, 1, "BTN_Array[" + std::to_string(i) + "]")) break;
                buttons[i][c] = static_cast<int>(row[c].asInt());
            }
        }
    }
    std::set<std::string, std::less<>> sceneLabels;
    for (int n = 1; n <= d.scenes(); ++n) sceneLabels.insert("a" + std::to_string(n));
    if (const Value* v = in.key("Btn_Nav_Array"); v && in.oneBased(*v, rows, "Btn_Nav_Array")) {
        for (std::size_t i = 1; i <= rows && !in.problem; ++i) {
            const Value& row = (*v)[i];
            if (!row.isList() || row.size() != 4) {
                in.fail("Btn_Nav_Array[" + std::to_string(i) + "] is not four entries");
                break;
            }
            for (std::size_t c = 0; c < 4; ++c) {
                const Value& e = row[c];
                const bool none = e.isInt() && e.asInt() == 0;
                // Only the label exactly as the level clip has it: "a01" names no frame.
                const bool scene = e.isText() && sceneLabels.count(e.asText());
                if (!none && !scene) {
                    in.fail("Btn_Nav_Array[" + std::to_string(i) + "] holds " + e.describe());
                    break;
                }
                nav[i][c] = none ? std::string() : e.asText();
            }
        }
    }
    // Well-formed arrows can still strand the player (every switch off, a door's arrow open
    // before its door): only the rows the level itself can come to hold are taken.
    for (std::size_t i = 1; i <= rows && !in.problem; ++i) {
        // Switches and targets are judged together as one row, since each half may be valid while
        // the pair is not. The row must equal either the level's start row or one listed for it in
        // arrowWrites.
        const ArrowRow saved{buttons[i], nav[i]};
        if (saved == ArrowRow{d.buttons[i], d.navigation[i]}) continue;
        // arrowWrites may be shorter than the arrow tables; a row beyond its end has no changes
        // listed and must still be the start row.
        const bool written = i < d.arrowWrites.size() &&
                             std::find(d.arrowWrites[i].begin(), d.arrowWrites[i].end(), saved) !=
                                 d.arrowWrites[i].end();
        if (!written) {
            in.fail("BTN_Array[" + std::to_string(i) + "] and Btn_Nav_Array[" + std::to_string(i) +
                    "] are arrows the level never sets");
        }
    }
    if (const Value* v = in.key("GME_IN_WIN_ARR")) {
        if (!(*v == mine.at("GME_IN_WIN_ARR"))) in.fail("GME_IN_WIN_ARR is not this level's");
    }
    if (const Value* v = in.key("GME_IN_WIN_OBJ_ARR")) {
        if (!(*v == mine.at("GME_IN_WIN_OBJ_ARR")))
            in.fail("GME_IN_WIN_OBJ_ARR is not this level's");
    }
    if (d.gameCompleteKey) {
        if (const Value* v = in.key("GameComplete"); v && !v->isBool()) {
            in.fail("GameComplete is not a boolean");
        } else if (v && v->asBool()) {
            // The game never saves a finished level; continuing one would write it back.
            in.fail("GameComplete is true");
        }
    }
    for (const auto& [k, value] : d.constantKeys) {
        if (const Value* v = in.key(k); v && !(*v == value)) in.fail(k + " is " + v->describe());
    }
    // This return guards all that follows: past it every optional has a value and every local
    // table has its full length.
    if (in.problem) return in.problem;
    // Holding item 4 requires takes[4] to be 1. The reverse is not demanded: an item may be
    // flagged as taken and no longer be in GAME_Arr.
    for (int id : held) {
        if (takes[at(id)] != 1)
            return "GAME_Arr holds " + std::to_string(id) + " without its take flag";
    }

    // Every check passed: now the fields change.
    CFRAME = *cframe;
    GME_TOPCOUNT = *topcount;
    GME_ID = *gmeId;
    GAME_Total = *total;
    TIMECNT = *timecnt;
    Score = *score;
    GAME_Arr = held;
    HIT_ARR = *hits;
    OBJECTTAKE_ARR = takes;
    COMPLETE_ARR = complete;
    BTN_Array = buttons;
    Btn_Nav_Array = nav;
    if (d.gameCompleteKey) GameComplete = rec.at("GameComplete").asBool();
    return std::nullopt;
}

}  // namespace roomescape
