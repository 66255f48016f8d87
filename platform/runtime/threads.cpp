#include "platform/runtime/threads.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>
#endif

namespace platform {

namespace {

#if defined(__linux__)
// Keeps a new thread off the caller's core, when there is another. Left to itself, the system
// may start a thread on its parent's core, where one of the two then waits up to a scheduler
// tick, a millisecond or so, before it is moved. The threads started here live for a burst of
// work only, so the rule lasts no longer.
bool placeAway(pthread_attr_t& attr) {
    cpu_set_t away;
    const int here = ::sched_getcpu();
    if (here < 0 || here >= CPU_SETSIZE || ::sched_getaffinity(0, sizeof away, &away) != 0 ||
        !CPU_ISSET(here, &away)) {
        return true;
    }
    CPU_CLR(here, &away);
    return CPU_COUNT(&away) == 0 || ::pthread_attr_setaffinity_np(&attr, sizeof away, &away) == 0;
}
#endif

class Helpers {
  public:
    // Never destroyed: a helper left out of a round may look at it as the process ends.
    static Helpers& get() {
        static Helpers* const helpers = new Helpers;
        return *helpers;
    }

    std::size_t share(std::size_t wanted, const std::function<void()>& work) {
        const std::lock_guard<std::mutex> turn(turn_);
        wanted = std::min(wanted, kMostHelpers);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            work_ = &work;
            open_ = wanted;
            joined_ = 0;
            finished_.store(0, std::memory_order_relaxed);
            ++round_;
        }
        for (std::size_t i = 0; i < wanted && start(i); ++i) {
        }
        work();
        std::size_t joined;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            open_ = 0;  // one that has not begun yet stays out: the work is taken by now
            joined = joined_;
        }
        awaitFinished(joined);
        return joined;
    }

  private:
    // A helper joins the round it was started for, if that is still open, and then ends.
    void help(std::uint64_t round) {
        const std::function<void()>* work;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (round_ != round || open_ == 0) return;
            --open_;
            ++joined_;
            work = work_;
        }
        (*work)();
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            finished_.fetch_add(1, std::memory_order_release);
        }
        finished_cv_.notify_one();
    }

    // The helpers end their work at about the time the caller ends its own, so it looks for
    // that a while before it sleeps: waking a sleeping thread took up to most of a millisecond.
    void awaitFinished(std::size_t joined) {
        constexpr auto kLookFor = std::chrono::milliseconds(3);
        const auto done = [&] { return finished_.load(std::memory_order_acquire) == joined; };
        const auto until = std::chrono::steady_clock::now() + kLookFor;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) {
                std::unique_lock<std::mutex> lock(mutex_);
                finished_cv_.wait(lock, done);
                return;
            }
            std::this_thread::yield();
        }
    }

    // The `slot`th helper of this round; false when the system has no thread to give.
    bool start(std::size_t slot) {
        const std::uint64_t round = round_;  // changes only under turn_, held here
#if defined(__linux__)
        if (startPlaced(slot, round)) return true;
#else
        (void)slot;
#endif
        try {
            std::thread([this, round] { help(round); }).detach();
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }

#if defined(__linux__)
    // Each helper runs on a stack of one mapping made once for all of them, and starts on
    // another core than the caller's. A thread with a stack of its own costs the system two
    // calls more to start and one more to end (the stack is mapped, guarded and handed back),
    // and each of them pauses every core the process runs on.
    bool startPlaced(std::size_t slot, std::uint64_t round) {
        constexpr std::size_t kStackBytes = 1 << 20;  // the art readers nest a few dozen calls
        constexpr std::size_t kGuardBytes = 64 << 10;
        constexpr std::size_t kSlotBytes = kStackBytes + kGuardBytes;
        if (!stacks_) {
            void* m = ::mmap(nullptr, kSlotBytes * kMostHelpers, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
            if (m == MAP_FAILED) return false;
            stacks_ = static_cast<char*>(m);
            // Stacks grow down, onto the guard at the bottom of their slot.
            for (std::size_t i = 0; i < kMostHelpers; ++i) {
                if (::mprotect(stacks_ + kSlotBytes * i, kGuardBytes, PROT_NONE) != 0) {
                    ::munmap(stacks_, kSlotBytes * kMostHelpers);
                    stacks_ = nullptr;
                    return false;
                }
            }
        }
        // The stack is free once the helper of the last round that had it has ended: it has
        // finished its work or stayed out by now, so that is soon.
        if (running_[slot]) {
            ::pthread_join(threads_[slot], nullptr);
            running_[slot] = false;
        }
        pthread_attr_t attr;
        if (::pthread_attr_init(&attr) != 0) return false;
        bool ok = ::pthread_attr_setstack(&attr, stacks_ + kSlotBytes * slot + kGuardBytes,
                                          kStackBytes) == 0 &&
                  placeAway(attr);
        struct Start {
            Helpers* helpers;
            std::uint64_t round;
        };
        auto* const arg = ok ? new Start{this, round} : nullptr;
        ok = ok && ::pthread_create(
                       &threads_[slot], &attr,
                       [](void* p) -> void* {
                           const Start s = *static_cast<Start*>(p);
                           delete static_cast<Start*>(p);
                           s.helpers->help(s.round);
                           return nullptr;
                       },
                       arg) == 0;
        ::pthread_attr_destroy(&attr);
        if (!ok) {
            delete arg;
            return false;
        }
        running_[slot] = true;
        return true;
    }

    // Under turn_.
    char* stacks_ = nullptr;
    pthread_t threads_[kMostHelpers] = {};
    bool running_[kMostHelpers] = {};  // started and not joined yet
#endif

    std::mutex turn_;  // one round at a time

    std::mutex mutex_;
    std::condition_variable finished_cv_;
    std::uint64_t round_ = 0;
    const std::function<void()>* work_ = nullptr;
    std::size_t open_ = 0;    // helpers that may still join this round
    std::size_t joined_ = 0;  // helpers that joined it
    std::atomic<std::size_t> finished_{0};
};

}  // namespace

std::size_t shareWork(std::size_t helpers, const std::function<void()>& work) {
    return Helpers::get().share(helpers, work);
}

}  // namespace platform
