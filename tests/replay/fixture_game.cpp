// A small app on the fixture art, so that every command of the replay program can be tested
// before the game exists: each button does one visible thing.

#include "app/replay/game.h"
#include "platform/services/app.h"
#include "platform/services/links.h"
#include "platform/services/network.h"
#include "platform/services/sound.h"
#include "platform/services/storage.h"

namespace {

using platform::ClipRef;
using platform::Event;
using platform::EventType;

// Keeps one number, count_, which goes from the "FIXTURE" slot to the "count" text and back. Each
// run of a frame's script arms the buttons of that frame, and the handlers then act on the stage
// or the services directly.
class FixtureGame final : public replay::Game, public platform::ScopeOwner {
  public:
    FixtureGame(platform::Stage& stage, platform::Services& services)
        : stage_(stage), services_(services), slot_(services.storage.open("FIXTURE")) {
        // A slot without a count leaves count_ at 0. It is read before the frame scripts are
        // added, so that home() shows the loaded number.
        if (const platform::Value* v = slot_.get("count")) count_ = v->asInt();
        ClipRef root = stage.root();
        root->addFrameScript(
            1, [this] { home(); }, lifetime());
        root->addFrameScript(
            2, [this] { next(); }, lifetime());
        services.app.keyDown.add(this, &FixtureGame::onKey);
        services.app.deactivate.add(this, &FixtureGame::onDeactivate);
        services.network.changed.add(this, &FixtureGame::onNetwork);
        // Called once by hand, so that the "net" text is right from the start and not only after
        // the first change.
        onNetwork();
    }

    std::optional<replay::Record> levelRecord(std::string_view only) const override {
        replay::Record r{{"count", platform::Value(count_)},
                         {"LIST", platform::Value(platform::Value::List{"", 5, 3})}};
        // An empty name keeps the whole record; "count" keeps that entry alone; a name the record
        // lacks gives an empty record, not nullopt.
        if (!only.empty()) std::erase_if(r, [&](const auto& e) { return e.first != only; });
        return r;
    }
    void quitSaving() override {
        // The save comes first, so that the count is in storage before quitting is asked for.
        save();
        services_.app.requestQuit();
    }

  private:
    // The root must hold a child of that name when this runs: home() arms the buttons of frame 1,
    // next() the one of frame 2.
    void arm(const char* name, void (FixtureGame::*fn)(Event&)) {
        ClipRef b = stage_.root()->child(name);
        b->setHandCursor(true);
        b->on(EventType::Tap, this, fn);
    }

    void home() {
        arm("soundBtn", &FixtureGame::onSound);
        arm("musicBtn", &FixtureGame::onMusic);
        arm("stopBtn", &FixtureGame::onStop);
        arm("linkBtn", &FixtureGame::onLink);
        arm("saveBtn", &FixtureGame::onSave);
        arm("lockBtn", &FixtureGame::onLock);
        arm("nextBtn", &FixtureGame::onNext);
        arm("playBtn", &FixtureGame::onPlay);
        arm("quitBtn", &FixtureGame::onQuit);
        // These three share soundBtn's handler, so a tap that reaches one of them shows itself as
        // the sound "Button".
        arm("coveredBtn", &FixtureGame::onSound);
        arm("hiddenBtn", &FixtureGame::onSound);
        arm("offBtn", &FixtureGame::onSound);
        // The slider takes press and release, not taps.
        ClipRef s = stage_.root()->child("slider");
        s->on(EventType::Press, this, &FixtureGame::onSliderPress);
        s->on(EventType::Release, this, &FixtureGame::onSliderRelease);
        stage_.root()->child("count")->setText(std::to_string(count_));
    }
    void next() { arm("backBtn", &FixtureGame::onBack); }

    void onSound(Event&) { services_.sound.play("Button"); }
    void onMusic(Event&) { services_.sound.play("bgSound", 2147483647); }
    void onStop(Event&) { services_.sound.stopAll(); }
    void onLink(Event&) { services_.links.open("https://roomescape.invalid/walkthrough/1"); }
    void onSave(Event&) {
        ++count_;
        stage_.root()->child("count")->setText(std::to_string(count_));
        save();
    }
    void onLock(Event&) {
        // The scheduler lifts the lock, so it ends without any input. The delayed call is tied to
        // lifetime(), as the frame scripts are.
        stage_.setInputLocked(true);
        stage_.scheduler().after(
            500, [this] { stage_.setInputLocked(false); }, lifetime());
    }
    void onNext(Event&) { stage_.root()->gotoAndStop("next"); }
    void onBack(Event&) { stage_.root()->gotoAndStop("home"); }
    void onPlay(Event&) { stage_.root()->child("anim")->gotoAndPlay("a2"); }
    void onQuit(Event&) { quitSaving(); }
    void onSliderPress(Event& e) { e.currentTarget->gotoAndStop("down"); }
    void onSliderRelease(Event& e) { e.currentTarget->gotoAndStop("up"); }
    void onKey(platform::KeyEvent& k) {
        // Other keys return before preventDefault(), so their default handling is left alone.
        if (k.key != platform::Key::Back) return;
        k.preventDefault();
        stage_.root()->gotoAndStop("home");
    }
    void onDeactivate() {
        save();
        services_.sound.stopAll();
    }
    void onNetwork() {
        // One active interface is enough for "up"; an empty list gives "down".
        bool up = false;
        for (const auto& i : services_.network.interfaces()) up = up || i.active;
        ClipRef net = stage_.root()->child("net");
        net->setText(up ? "up" : "down");
    }
    void save() {
        slot_.set("count", platform::Value(count_));
        slot_.flush();
    }

    platform::Stage& stage_;
    platform::Services& services_;
    // References, not copies: the stage, the services and the slot opened from their storage must
    // all outlive the game.
    platform::Slot& slot_;
    std::int64_t count_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    return replay::replayMain(argc, argv,
                              {FIXTURE_ART_DIR, [](platform::Stage& stage, platform::Services& s) {
                                   return std::make_unique<FixtureGame>(stage, s);
                               }});
}
