/*
 * Checks how shareWork runs one function on the calling thread and on helpers that join in, and
 * returns how many helpers did. Fewer may join than were wanted, so the tests measure against the
 * returned count. Shared results are read after the call returns, which relies on the work being
 * finished by then.
 */
#include "platform/runtime/threads.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::shareWork;

TEST(ShareWork, RunsOnTheCallerAndOnEachHelperThatJoinsOnce) {
    // Wanting 0 helpers still runs the work once, on the caller.
    for (std::size_t wanted : {0u, 1u, 3u, 7u, 40u}) {
        for (int round = 0; round < 20; ++round) {
            std::mutex m;
            std::vector<std::thread::id> ran;
            const std::size_t joined = shareWork(wanted, [&] {
                const std::lock_guard<std::mutex> lock(m);
                ran.push_back(std::this_thread::get_id());
            });
            EXPECT_LE(joined, std::min(wanted, platform::kMostHelpers));
            ASSERT_EQ(ran.size(), joined + 1) << "wanted " << wanted;
            // A set drops repeats, so equal sizes mean no thread ran the work twice.
            EXPECT_EQ(std::set<std::thread::id>(ran.begin(), ran.end()).size(), ran.size());
            EXPECT_NE(std::find(ran.begin(), ran.end(), std::this_thread::get_id()), ran.end());
        }
    }
}

TEST(ShareWork, SharesItemsOutAndReturnsOnlyWhenAllAreDone) {
    constexpr int kItems = 2000;
    std::vector<std::atomic<int>> done(kItems);
    std::atomic<int> next{0};
    shareWork(7, [&] {
        // next++ gives out each index once; every thread stops at its first index past the end.
        for (int i; (i = next++) < kItems;) {
            volatile int spin = 0;
            for (int k = 0; k < 200; ++k) spin = spin + k;
            done[static_cast<std::size_t>(i)] += 1;
        }
    });
    for (int i = 0; i < kItems; ++i) ASSERT_EQ(done[static_cast<std::size_t>(i)], 1) << i;
}

TEST(ShareWork, CallersOnSeveralThreadsTakeTurns) {
    std::atomic<int> calls{0}, inside{0}, most{0};
    std::vector<std::thread> callers;
    for (int t = 0; t < 4; ++t) {
        callers.emplace_back([&] {
            for (int r = 0; r < 10; ++r) {
                std::atomic<int> mine{0};
                const std::size_t joined = shareWork(2, [&] {
                    const int now = ++inside;
                    // A failed exchange reloads seen, so the loop ends once this value is stored
                    // or a higher one is found.
                    for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
                    }
                    ++mine;
                    ++calls;
                    --inside;
                });
                EXPECT_EQ(static_cast<std::size_t>(mine.load()), joined + 1);
            }
        });
    }
    for (auto& c : callers) c.join();
    // Four callers times ten rounds, counting the callers' own runs alone.
    EXPECT_GE(calls.load(), 40);
    EXPECT_LE(most.load(), 3);  // one round at a time: its caller and two helpers at most
}

}  // namespace
