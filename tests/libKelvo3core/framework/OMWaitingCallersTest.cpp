#include "framework/OMWaitingCallers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace {

// The answer reaches the caller whether it is given before or after the caller begins to wait, and an answer
// left from an earlier wait is not taken for the next one.
TEST(OMWaitingCallers, TheCallerGetsTheAnswerGivenAfterItsExpect)
{
    OMWaitingCallers callers;
    callers.expect();
    callers.answer(true);
    EXPECT_TRUE(callers.wait());

    callers.answer(true); // stale: nobody expected it
    callers.expect();
    std::thread answering([&] { callers.answer(false); });
    EXPECT_FALSE(callers.wait());
    answering.join();

    callers.expect();
    std::promise<bool> waited;
    std::thread caller([&] { waited.set_value(callers.wait()); });
    callers.answer(true);
    EXPECT_TRUE(waited.get_future().get());
    caller.join();
    EXPECT_FALSE(callers.isEnded());
}

// The end lets a waiting caller go with false and returns only once that caller has left; a wait begun after
// the end returns false at once, unless its answer came before.
TEST(OMWaitingCallers, TheEndReleasesTheWaitingCallerAndWaitsUntilItHasLeft)
{
    OMWaitingCallers callers;
    std::atomic<bool> endReturned{false};
    std::promise<void> waiting;
    bool endReturnedInside = true;
    bool result = true;
    std::thread caller([&] {
        OMWaitingCallers::Use use(callers);
        callers.expect();
        waiting.set_value();
        result = callers.wait();
        endReturnedInside = endReturned.load();
    });
    waiting.get_future().wait();
    std::thread ending([&] {
        callers.end();
        endReturned = true;
    });
    caller.join();
    ending.join();
    EXPECT_FALSE(result);
    EXPECT_FALSE(endReturnedInside);
    EXPECT_TRUE(endReturned.load());
    EXPECT_TRUE(callers.isEnded());

    OMWaitingCallers::Use late(callers);
    callers.expect();
    callers.answer(true);
    EXPECT_TRUE(callers.wait()); // an answer given still counts
    EXPECT_FALSE(callers.wait());
}

} // namespace
