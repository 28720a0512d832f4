#include "berth/BerthLibHandle.h"
#include "berth/CBerthLib.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

// The library object is taken back only once every lease of it has ended; after that no lease finds it.
TEST(BerthLibHandleTest, TakingTheObjectBackWaitsForTheLeasesInProgress)
{
    CBerthLib berthLib;
    BerthLibHandle handle;
    EXPECT_FALSE(handle.lease());
    handle.set(&berthLib);

    std::promise<void> leased;
    std::promise<void> release;
    std::atomic<bool> bSawObject{false};
    std::thread caller([&] {
        const BerthLibHandle::Lease outer = handle.lease();
        // A lease taken again on the same thread counts as one more.
        const BerthLibHandle::Lease inner = handle.lease();
        bSawObject = outer.get() == &berthLib && inner.get() == &berthLib;
        leased.set_value();
        release.get_future().wait();
    });
    leased.get_future().wait();

    std::future<CBerthLib*> taken = std::async(std::launch::async, [&] { return handle.take(); });
    EXPECT_EQ(taken.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    // Taking back has begun: new operations find no object, the one in progress still has it.
    while (handle.isSet())
        std::this_thread::yield();
    EXPECT_FALSE(handle.lease());
    release.set_value();
    EXPECT_EQ(taken.get(), &berthLib);
    caller.join();
    EXPECT_TRUE(bSawObject);
    EXPECT_EQ(handle.take(), nullptr);
}

TEST(BerthLibHandleTest, AMovedLeaseEndsOnce)
{
    CBerthLib berthLib;
    BerthLibHandle handle;
    handle.set(&berthLib);
    {
        BerthLibHandle::Lease first = handle.lease();
        BerthLibHandle::Lease second(std::move(first));
        EXPECT_FALSE(first);
        BerthLibHandle::Lease third;
        third = std::move(second);
        EXPECT_EQ(third.get(), &berthLib);
    }
    // No lease is left: taking back returns at once.
    EXPECT_EQ(handle.take(), &berthLib);
}

} // namespace
