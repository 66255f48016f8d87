#pragma once
// The app's life on the device: the foreground, the hardware keys, keep-awake, quitting, and
// the stage settings the game asks for. The program (window or replay) delivers the events; the
// game listens and asks.

#include <string>

#include "platform/runtime/event_source.h"

namespace platform {

enum class Key { Back, Menu, Search, Other };

struct KeyEvent {
    Key key = Key::Other;
    bool defaultPrevented = false;
    // The system's own handling of the key (leaving the app on Back) is not done.
    void preventDefault() { defaultPrevented = true; }
};

struct StageSettings {
    bool exactFit = false;  // the whole stage stretched to the window, aspect not kept
    bool alignTopLeft = false;
    bool gestureInput = false;  // multi-touch input in gesture mode: only single taps reach us
};

class AppHost {
  public:
    EventSource<> activate;
    EventSource<> deactivate;
    EventSource<> invoke;
    EventSource<KeyEvent&> keyDown;

    StageSettings stage;

    void setKeepAwake(bool on) { keepAwake_ = on; }
    bool keepAwake() const { return keepAwake_; }
    // Quit: the handler that asks finishes, nothing further runs, the program exits.
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    // Whether the app is in the foreground (the program keeps this as it delivers the events).
    bool active() const { return active_; }

    // Delivery by the program.
    void sendActivate() {
        active_ = true;
        activate.emit();
    }
    void sendDeactivate() {
        active_ = false;
        deactivate.emit();
    }
    void sendInvoke() { invoke.emit(); }
    // Returns whether the game prevented the system's own handling.
    bool sendKey(Key k) {
        KeyEvent e{k};
        keyDown.emit(e);
        return e.defaultPrevented;
    }

  private:
    bool keepAwake_ = false;
    bool quit_ = false;
    bool active_ = true;
};

}  // namespace platform
