#pragma once
// The one-line habits of every screen and level: binding a clip's labels to state scripts,
// arming a button, reading a number the code put on a clip.

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/runtime/clip.h"
#include "platform/runtime/diagnostics.h"

namespace roomescape {

// Attaches a script to the frame of the clip's label, read afresh from the clip. A label the
// art lacks is an art mismatch: counted, and nothing is attached.
inline void bindLabel(const platform::ClipRef& clip, const char* label, platform::Script script,
                      platform::Lifetime life) {
    const int frame = clip->frameOf(label);
    if (frame == 0) {
        if (clip.isSet()) {
            platform::Diagnostics::report("no label \"" + std::string(label) + "\" in " +
                                          clip->path());
        }
        return;
    }
    clip->addFrameScript(frame, std::move(script), std::move(life));
}

// Attaches owner's scripts to the frames of the clip's labels; a label the art lacks leaves the
// others bound.
template <class T>
void bind(T* owner, const platform::ClipRef& clip,
          std::initializer_list<std::pair<const char*, void (T::*)()>> scripts) {
    for (const auto& [label, fn] : scripts) {
        bindLabel(
            clip, label, [owner, f = fn] { (owner->*f)(); }, owner->lifetime());
    }
}

// To arm a button is to give it the hand cursor, take it out of the keyboard tab order and add
// its tap handler (a named handler: arming again adds nothing).
template <class T>
void arm(const platform::ClipRef& button, T* owner, void (T::*handler)(platform::Event&)) {
    button->setHandCursor(true);
    button->setTabEnabled(false);
    button->on(platform::EventType::Tap, owner, handler);
}

template <class T>
void disarm(const platform::ClipRef& button, T* owner, void (T::*handler)(platform::Event&)) {
    button->setHandCursor(false);
    button->setTabEnabled(true);
    button->off(platform::EventType::Tap, owner, handler);
}

// A clip's integer property (`num`, `id`, `mm`...); 0 when it has none or holds something else.
inline int intProp(const platform::ClipRef& c, const char* key) {
    const platform::Value v = c->prop(key);
    return v.isInt() ? static_cast<int>(v.asInt()) : 0;
}

}  // namespace roomescape
