#pragma once
// Owner scopes and handler identity.
//
// A Scope is what a level object (or any other owner) holds so that everything it started ends
// with it: delays, intervals, tweens, per-frame callbacks, frame scripts and listeners registered
// with the scope's Lifetime are skipped and dropped, without running, once the scope has ended.
//
// A HandlerKey is the identity of a listener. A named handler (object, member function) has the
// same key every time, so adding it twice adds it once; a closure gets a fresh key every time.

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

namespace platform {

class Lifetime {
  public:
    Lifetime() = default;  // unbound: lives forever
    explicit Lifetime(std::weak_ptr<const void> token) : token_(std::move(token)), bound_(true) {}
    bool alive() const { return !bound_ || !token_.expired(); }

  private:
    std::weak_ptr<const void> token_;
    bool bound_ = false;
};

class Scope {
  public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    Lifetime lifetime() const { return Lifetime(std::weak_ptr<const void>(token_)); }
    // Ends the scope: nothing registered under it runs again. Idempotent.
    void end() { token_.reset(); }
    bool ended() const { return token_ == nullptr; }

  private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

// Objects whose member functions serve as named handlers may derive from this so that their
// handlers stop with the object's scope.
class ScopeOwner {
  public:
    Lifetime lifetime() const { return scope_.lifetime(); }
    Scope& scope() { return scope_; }

  protected:
    ~ScopeOwner() = default;

  private:
    Scope scope_;
};

struct HandlerKey {
    const void* object = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> function{};
    std::uint64_t closure = 0;  // non-zero for closures
    const void* row = nullptr;  // the table row a named handler acts for, if any

    template <class MemberFn>
    static HandlerKey named(const void* obj, MemberFn fn) {
        static_assert(std::is_member_function_pointer_v<MemberFn>);
        static_assert(sizeof(fn) <= sizeof(HandlerKey::function));
        HandlerKey k;
        k.object = obj;
        std::memcpy(k.function.data(), &fn, sizeof(fn));
        return k;
    }
    // The handler `fn` of `obj` for one row of a table: adding it again for the same row changes
    // nothing, while each row's handler is its own. `fn` is any function pointer.
    template <class Fn>
    static HandlerKey forRow(const void* obj, Fn fn, const void* row) {
        static_assert(std::is_pointer_v<Fn> || std::is_member_function_pointer_v<Fn>);
        static_assert(sizeof(fn) <= sizeof(HandlerKey::function));
        HandlerKey k;
        k.object = obj;
        std::memcpy(k.function.data(), &fn, sizeof(fn));
        k.row = row;
        return k;
    }
    static HandlerKey fresh() {
        static std::uint64_t next = 0;
        HandlerKey k;
        k.closure = ++next;
        return k;
    }
    friend bool operator==(const HandlerKey&, const HandlerKey&) = default;
};

// The lifetime of a named handler's object: its scope when it has one, else unbound.
template <class T>
Lifetime lifetimeOf(const T* obj) {
    if constexpr (std::is_base_of_v<ScopeOwner, T>) {
        return obj->lifetime();
    } else {
        return {};
    }
}

}  // namespace platform
