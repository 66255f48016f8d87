#include "app/replay/game_adapter.h"

#include <array>
#include <deque>
#include <set>
#include <type_traits>

#include "packages/MainClass.h"
#include "packages/framework/LevelBase.h"
#include "packages/levels.h"
#include "platform/services/ads.h"
#include "platform/services/app.h"
#include "platform/services/links.h"
#include "platform/services/network.h"
#include "platform/services/sound.h"
#include "platform/services/storage.h"

namespace replay {

namespace {

using platform::ClipRef;
using roomescape::LevelBase;
using roomescape::MainClass;

// Reads records back as the start page would, on level objects of a shell of its own: its own
// stage, clock and services, so that nothing it does reaches the game under test.
class RecordCheck {
  public:
    explicit RecordCheck(const platform::Library& art)
        : stage_(art, clock_),
          ads_(platform::makeStandInAds(platform::AdMode::Absent, stage_.scheduler(), app_)),
          services_{storage_, sound_, links_, network_, *ads_, app_},
          shell_(stage_, services_) {}

    // What a fresh level object k on a clip of `levelClip` finds wrong with the record. The
    // clip is made once: reading a record does not touch it.
    std::optional<std::string> problem(int k, const platform::ClipDef& levelClip,
                                       const roomescape::Record& record) {
        std::shared_ptr<platform::Clip>& clip = clips_[static_cast<std::size_t>(k)];
        if (!clip || &clip->def() != &levelClip) clip = stage_.instantiate(levelClip);
        const std::unique_ptr<LevelBase> level =
            roomescape::levelRow(k).create(shell_, ClipRef(clip));
        return level->loadRecord(record);
    }

  private:
    platform::VirtualClock clock_;
    platform::Stage stage_;
    platform::MemoryStorage storage_;
    platform::RecordingSound sound_;
    platform::RecordingLinks links_;
    platform::ScriptedNetwork network_;
    platform::AppHost app_;
    std::unique_ptr<platform::Ads> ads_;
    platform::Services services_;
    MainClass shell_;
    std::array<std::shared_ptr<platform::Clip>, 7> clips_;
};

// A new game of the same level object begins on its start page (New) or its completion page
// (which resets the level, and whose Play again leads to the start page): an event that leaves
// or reaches one of them may clear flags.
bool pageOfReset(const std::string& label) {
    return label == "StartPage" || label == "FinalPage";
}

std::string labelOf(const LevelBase& l) {
    return l.GAME_LEVEL.isSet() ? l.GAME_LEVEL->currentLabel() : std::string();
}

class GameAdapter final : public Game {
  public:
    GameAdapter(platform::Stage& stage, platform::Services& services)
        : stage_(stage), main_(stage, services) {
        // The root reaches the stage right after the app object is made.
        main_.StageInit();
    }

    std::optional<Record> levelRecord(std::string_view only) const override {
        const LevelBase* l = main_.firstLevelObject();
        if (!l) return std::nullopt;
        roomescape::Record r = l->saveRecord(only);
        if constexpr (std::is_same_v<roomescape::Record, Record>) {
            return r;
        } else {
            return Record(r.begin(), r.end());
        }
    }

    void quitSaving() override {
        // As the exit dialog's Yes: every level object the shell holds saves, then the app quits.
        for (int k = 1; k <= 6; ++k) {
            if (LevelBase* l = main_.levelObject(k)) l->SAVE_FUN();
        }
        main_.services().app.requestQuit();
    }

    std::optional<std::string> stepToStart(int k) override;
    int levelInPlay() const override;
    double tapWeight(const ClipRef& clip, int focus) const override;
    std::vector<std::string> invariantViolations() const override;
    std::vector<Violation> changeViolations() override;

  private:
    // What the last check saw of level k.
    struct Seen {
        const LevelBase* object = nullptr;
        ClipRef clip;  // with the object's address, the object's identity
        const platform::ClipDef* clipDef = nullptr;
        std::vector<int> hits, takes;
        std::string label;  // the level clip's
        platform::Slot* slot = nullptr;
        std::map<std::string, platform::Value, std::less<>> stored;
        bool storedKnown = false;
    };

    std::string label() const { return main_.GAME_MC->currentLabel(); }
    std::vector<Violation> recordViolations(int k, Seen& seen);

    platform::Stage& stage_;
    MainClass main_;
    std::array<Seen, 7> seen_;
    std::unique_ptr<RecordCheck> recordCheck_;  // made at the first record written
    std::deque<std::string> startQueue_;
    int startSteps_ = 0;
    bool continued_ = false;
};

std::optional<std::string> GameAdapter::stepToStart(int k) {
    // Far more than any way in needs; a game that does not get there is left where it stands.
    if (++startSteps_ > 60) return std::nullopt;
    if (!startQueue_.empty()) {
        std::string line = std::move(startQueue_.front());
        startQueue_.pop_front();
        return line;
    }
    const std::string screen = label();
    if (screen == "a1" || stage_.inputLocked()) return "settle";
    if (screen == "a2") return "tap /play_btn";
    if (screen == "a3") return "tap /next_btns";
    if (screen == "a4") {
        if (k == 0) return std::nullopt;
        const std::string button = "/L" + std::to_string(k);
        if (main_.GAME_MC->child(button.substr(1))->currentFrame() == 2) {
            // Locked until its video: the offer's Yes opens it.
            startQueue_ = {"settle", "tap /level_ad/levelYes", "settle"};
            return "tap " + button;
        }
        // The level object comes a frame after the game screen, its start page next.
        startQueue_ = {"frames 2"};
        return "tap " + button;
    }
    if (screen != "a5" || k == 0) return std::nullopt;
    const LevelBase* l = main_.levelObject(k);
    if (!l) return main_.firstLevelObject() ? std::nullopt : std::optional<std::string>("frames 1");
    if (continued_ || l->GAME_LEVEL->currentLabel() != "StartPage") return std::nullopt;
    if (l->levelChild("loadbtn")->currentFrame() != 1) return std::nullopt;
    continued_ = true;
    startQueue_ = {"settle"};
    return "tap /" + l->levelChild("loadbtn")->path();
}

int GameAdapter::levelInPlay() const {
    const LevelBase* l = label() == "a5" ? main_.firstLevelObject() : nullptr;
    return l ? l->levelNumber() : 0;
}

double GameAdapter::tapWeight(const ClipRef& clip, int focus) const {
    // Each of these throws away what the run has reached: quitting (the exit dialog's Yes, the
    // network pop-up's button), leaving the level, New over a game that Continue would resume.
    constexpr double kRare = 0.005;
    const std::string& name = clip->name();
    const ClipRef parent = clip->parent();
    if (name == "exYes" && parent->name() == "ext_level") return kRare;
    if (name == "okBtn" && parent->name() == "popUp") return kRare;
    if (name == "hmeYesBtn" && parent->name() == "HomeMc") return kRare;
    if (name == "play_btn" && parent->name().starts_with("MainGameMc")) {
        const ClipRef load = parent->child("loadbtn");
        if (load.isSet() && load->currentFrame() == 1) return kRare;
    }
    // A run in one level keeps to it: the other levels' buttons, and the way on to the next.
    if (focus > 0) {
        if (name == "NextLevel") return kRare;
        if (parent == main_.GAME_MC && name.size() == 2 && name[0] == 'L' && name[1] >= '1' &&
            name[1] <= '6' && name[1] - '0' != focus)
            return kRare;
    }
    return 1;
}

std::vector<std::string> GameAdapter::invariantViolations() const {
    std::vector<std::string> out;
    for (int k = 1; k <= 6; ++k) {
        const LevelBase* l = main_.levelObject(k);
        if (!l) continue;
        std::set<int> seen;
        for (int id : l->GAME_Arr) {
            const std::string where =
                "level " + std::to_string(k) + ": GAME_Arr holds " + std::to_string(id);
            if (id < 1 || id > l->GAME_Total)
                out.push_back(where + ", outside 1.." + std::to_string(l->GAME_Total));
            else if (l->OBJECTTAKE_ARR[static_cast<std::size_t>(id)] != 1)
                out.push_back(where + " without its take flag");
            if (!seen.insert(id).second) out.push_back(where + " twice");
        }
    }
    return out;
}

std::vector<Violation> GameAdapter::changeViolations() {
    std::vector<Violation> out;
    for (int k = 1; k <= 6; ++k) {
        Seen& s = seen_[static_cast<std::size_t>(k)];
        const LevelBase* l = main_.levelObject(k);
        if (!l) {
            s.object = nullptr;
        } else if (l != s.object || !(l->GAME_LEVEL == s.clip)) {
            // A new level object starts a new game of its level.
            s.object = l;
            s.clip = l->GAME_LEVEL;
            s.clipDef = &l->GAME_LEVEL->def();
            s.slot = l->LEVEL_SO;
        } else if (!pageOfReset(s.label) && !pageOfReset(labelOf(*l))) {
            // Within one game, what has happened stays happened.
            const std::string level = "level " + std::to_string(k) + ": ";
            // The check reads the level on the game screen; a level held beside it has none.
            const bool onScreen = main_.firstLevelObject() == l;
            auto compare = [&](const std::vector<int>& before, const std::vector<int>& now,
                               const char* what, const char* key, const char* inner) {
                for (std::size_t i = 1; i < before.size() && i < now.size(); ++i) {
                    if (before[i] == 1 && now[i] == 0) {
                        const std::string n = std::to_string(i);
                        out.push_back({level + what + " " + n + " went from 1 to 0",
                                       onScreen ? std::string("expect state ") + key + "[" + n +
                                                      "]" + inner + " 1"
                                                : std::string()});
                    }
                }
            };
            compare(s.hits, l->HIT_ARR, "hit flag", "HIT_ARR", "");
            compare(s.takes, l->OBJECTTAKE_ARR, "take flag", "OBJECTTAKE_ARR", "[1]");
        }
        if (l) {
            s.hits = l->HIT_ARR;
            s.takes = l->OBJECTTAKE_ARR;
            s.label = labelOf(*l);
        }
        for (Violation& v : recordViolations(k, s)) out.push_back(std::move(v));
    }
    return out;
}

// The slot holds what the game last wrote (it writes only by setting the record and flushing
// it): each record that differs from the one seen before is read back as the text stored.
std::vector<Violation> GameAdapter::recordViolations(int k, Seen& s) {
    if (!s.slot) return {};
    const auto& values = s.slot->values();
    if (s.storedKnown && values == s.stored) return {};
    const bool firstLook = !s.storedKnown;
    s.stored = values;
    s.storedKnown = true;
    // What stood there before this game's first look is the start page's to judge.
    if (firstLook || values.empty() || !s.clipDef) return {};
    const std::string level = "level " + std::to_string(k) + ": the record written ";
    std::string error;
    const auto record = platform::Storage::parse(platform::Storage::serialise(values), &error);
    if (!record) return {{level + "is not a record: " + error, {}}};
    if (!recordCheck_) recordCheck_ = std::make_unique<RecordCheck>(stage_.library());
    const roomescape::Record r(record->begin(), record->end());
    if (auto problem = recordCheck_->problem(k, *s.clipDef, r)) {
        return {{level + "does not load: " + *problem, {}}};
    }
    return {};
}

}  // namespace

std::unique_ptr<Game> makeGameAdapter(platform::Stage& stage, platform::Services& services) {
    return std::make_unique<GameAdapter>(stage, services);
}

}  // namespace replay
