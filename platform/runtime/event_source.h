#pragma once
// A list of listeners for an app-wide event (activate, deactivate, a key, a network change, an
// advertising event), with the same identity rules as clip listeners: a named handler added
// twice is there once, a closure is new every time, and a listener whose lifetime ended is
// skipped. Listeners added while the event is delivered wait for the next one; one removed
// meanwhile is skipped.

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/runtime/lifetime.h"

namespace platform {

template <class... Args>
class EventSource {
  public:
    using Fn = std::function<void(Args...)>;

    template <class O, class M>
    void add(O* obj, M fn) {
        addKeyed(
            HandlerKey::named(obj, fn), [obj, fn](Args... a) { (obj->*fn)(a...); },
            lifetimeOf(obj));
    }
    HandlerKey add(Fn fn, Lifetime life = {}) {
        HandlerKey key = HandlerKey::fresh();
        addKeyed(key, std::move(fn), life);
        return key;
    }
    template <class O, class M>
    void remove(O* obj, M fn) {
        remove(HandlerKey::named(obj, fn));
    }
    void remove(const HandlerKey& key) {
        std::erase_if(listeners_, [&](const Entry& e) { return e.key == key; });
    }
    template <class O, class M>
    bool has(O* obj, M fn) const {
        return has(HandlerKey::named(obj, fn));
    }
    bool has(const HandlerKey& key) const {
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [&](const Entry& e) { return e.key == key && e.life.alive(); });
    }
    std::size_t size() const {
        return static_cast<std::size_t>(std::count_if(
            listeners_.begin(), listeners_.end(), [](const Entry& e) { return e.life.alive(); }));
    }

    void emit(Args... args) {
        std::erase_if(listeners_, [](const Entry& e) { return !e.life.alive(); });
        const auto snapshot = listeners_;
        for (const Entry& e : snapshot) {
            if (has(e.key)) e.fn(args...);
        }
    }

  private:
    struct Entry {
        HandlerKey key;
        Fn fn;
        Lifetime life;
    };
    void addKeyed(HandlerKey key, Fn fn, Lifetime life) {
        if (has(key)) return;
        listeners_.push_back({key, std::move(fn), life});
    }
    std::vector<Entry> listeners_;
};

}  // namespace platform
