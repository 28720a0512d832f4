// The docking station's library object without a station: the components it builds and starts, what init gives
// the stack, the link's registration and the tool-disconnected report of its end (which returns only once the
// stack no longer uses the link), the parameter write that may drop the stack's connections, and a destructor
// that leaves no thread of its components behind.
#include "../framework/BlockedThread.h"
#include "../framework/FrameworkTestSupport.h"
#include "../tarn/QuietConnection.h"
#include "BerthReportRecorder.h"
#include "RecordingBerthLib.h"

#include "batterytool/BatteryToolTarnDeviceManager.h"
#include "batterytool/BerthLibTimings.h"
#include "framework/OXF.h"
#include "tarn/GenericDomainAdministrator.h"
#include "tarn/TarnImageLoader.h"
#include "tarn/TarnStack.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace berthlibtest {

using TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_TOOL_DISCONNECT;

// The sends into a HeldConnection, kept apart from it so that they can be read once it is freed; the next send,
// once asked for, is held inside the connection until released.
class SendTally {
public:
    void holdNextSend()
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        itsHoldNext = true;
    }
    bool waitUntilHeld()
    {
        std::unique_lock<std::mutex> lock(itsMutex);
        return itsChanged.wait_for(lock, std::chrono::seconds(10), [this] { return itsHeld; });
    }
    void releaseHeld()
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        itsHoldNext = false;
        itsHeld = false;
        itsChanged.notify_all();
    }
    // In a send: counted, and held while asked for.
    void enterSend()
    {
        std::unique_lock<std::mutex> lock(itsMutex);
        ++itsSends;
        if (!itsHoldNext)
            return;
        itsHoldNext = false;
        itsHeld = true;
        itsChanged.notify_all();
        itsChanged.wait(lock, [this] { return !itsHeld; });
    }
    int sends()
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        return itsSends;
    }

private:
    std::mutex itsMutex;
    std::condition_variable itsChanged;
    bool itsHoldNext = false;
    bool itsHeld = false;
    int itsSends = 0;
};

// A connection that carries nothing, whose send may be held (SendTally) and then writes into the connection:
// under the address checker a send that outlives the connection is a use of freed memory.
class HeldConnection : public QuietConnection {
public:
    explicit HeldConnection(SendTally& tally) : itsTally(tally) {}
    bool packetTransmit(uint8_t*, uint16_t length) override
    {
        itsTally.enterSend();
        itsLastLength = length;
        return true;
    }

private:
    SendTally& itsTally;
    std::atomic<uint16_t> itsLastLength{0};
};

class BerthLibTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OXF::initialize(10));
        threadsAtStart = fwtest::countThreads();
        lib.reset(new RecordingBerthLib());
        lib->setItsIBTMachineForBatteryToolVELU(&recorder);
    }
    void TearDown() override
    {
        lib.reset();
        OXF::end();
    }
    // INIT_Subscription and init as the station's connection calls them.
    void bringUp()
    {
        ASSERT_TRUE(lib->INIT_Subscription());
        ASSERT_TRUE(lib->init(50, 50, 50));
    }

    BerthReportRecorder recorder;
    std::unique_ptr<RecordingBerthLib> lib;
    int threadsAtStart = 0;
};

TEST_F(BerthLibTest, BringsUpWiresAndRestartsTheStack)
{
    // Before INIT_Subscription nothing is there to serve the link or take the folder.
    QuietConnection connection;
    EXPECT_EQ(nullptr, lib->registerEthOverRs232Connection(&connection, 0, 0x8001));
    EXPECT_EQ(1, lib->setXmlBTFolder(OMString("/tmp/tables/")));
    lib->unregisterEthOverRs232Connection(&connection);
    EXPECT_TRUE(recorder.deviceStatuses().empty());

    ASSERT_TRUE(lib->INIT_Subscription());
    ASSERT_NE(nullptr, lib->getItsTarnStack());
    ASSERT_NE(nullptr, lib->getItsTarnImageLoader());
    ASSERT_NE(nullptr, lib->getItsEventLogStub());
    ASSERT_NE(nullptr, lib->getItsSystemCLIStub());
    ASSERT_NE(nullptr, lib->getItsBatteryToolTarnDeviceManager());
    EXPECT_EQ(lib->getItsBatteryToolTarnDeviceManager(), lib->getItsIBatteryToolManager());
    EXPECT_EQ(6678, lib->getItsTarnStack()->getLogPort());
    EXPECT_TRUE(lib->getItsBatteryToolTarnDeviceManager()->isBehaviorStarted());
    EXPECT_EQ(TarnImageLoaderImplementationPkg::TarnImageLoader::Idle, lib->getItsTarnImageLoader()->getActiveState());

    EXPECT_TRUE(lib->init(50, 50, 50));
    EXPECT_EQ(6728, lib->getItsTarnStack()->getLogPort());
    EXPECT_EQ(2500, lib->getItsTarnStack()->getResetTimer());
    EXPECT_EQ(50, lib->getToolId());
    EXPECT_EQ(50, lib->getTUNumber());
    EXPECT_EQ(0, lib->setXmlBTFolder(OMString("/tmp/tables/")));
}

TEST_F(BerthLibTest, InitGivesTheStackTheWaitsOfItsTableAndTheDefaultsComeBackAfterAShortenedScope)
{
    using berthLib_ImplementationPkg::BerthLibTimings;
    using TarnStackImplementationPkg::TarnStack;
    const struct {
        BerthLibTimings::Wait wait;
        int program;
        int (*stackValue)(const TarnStack&);
    } rows[] = {
        {BerthLibTimings::DisconnectDelay, 2500, [](const TarnStack& s) { return s.getResetTimer(); }},
        {BerthLibTimings::LinkTimeout, 300,
         [](const TarnStack& s) { return s.getItsGenericDomainAdministrator()->getLinkTimeout(); }},
        {BerthLibTimings::LinkLossResends, 14,
         [](const TarnStack& s) { return s.getItsGenericDomainAdministrator()->getMaxRetries(); }},
    };
    const auto expectStack = [&](const char* when, std::function<int(BerthLibTimings::Wait, int)> expected) {
        ASSERT_TRUE(lib->init(50, 50, 50));
        for (const auto& row : rows)
            EXPECT_EQ(expected(row.wait, row.program), row.stackValue(*lib->getItsTarnStack())) << when << row.wait;
    };
    ASSERT_TRUE(lib->INIT_Subscription());
    for (const auto& row : rows)
        EXPECT_EQ(row.program, BerthLibTimings::defaultMs(row.wait)) << row.wait;
    expectStack("defaults", [](BerthLibTimings::Wait, int program) { return program; });
    {
        // The disconnect delay and the resends are cut; the link time-out stays.
        BerthLibTimings::ScopedFast fast{100, 4};
        const int shortened[] = {100, 300, 4};
        expectStack("shortened", [&](BerthLibTimings::Wait wait, int) { return shortened[wait]; });
        BerthLibTimings::set(BerthLibTimings::LinkTimeout, 120);
        EXPECT_EQ(120, BerthLibTimings::ms(BerthLibTimings::LinkTimeout));
    }
    expectStack("after the scope", [](BerthLibTimings::Wait, int program) { return program; });
}

TEST_F(BerthLibTest, TheLinkRegistersAndItsEndReportsTheToolGone)
{
    bringUp();
    QuietConnection connection;
    EXPECT_NE(nullptr, lib->registerEthOverRs232Connection(&connection, 0, 0x8001));
    EXPECT_FALSE(lib->getItsTarnStack()->areAllConnectionsDeleted());

    // Reported also when no tool was ever connected, with the unit index of init.
    lib->unregisterEthOverRs232Connection(&connection);
    EXPECT_EQ(std::vector<int>{Enum_DEVICE_STATE_TOOL_DISCONNECT}, recorder.deviceStatuses());
    EXPECT_EQ(std::vector<int>{50}, recorder.units());
    EXPECT_TRUE(fwtest::waitUntil([&] { return lib->getItsTarnStack()->areAllConnectionsDeleted(); }));
}

TEST_F(BerthLibTest, TheLinksUnregistrationWaitsForASendInProgressAndNoSendComesAfter)
{
    bringUp();
    SendTally tally;
    auto* connection = new HeldConnection(tally);
    ASSERT_NE(nullptr, lib->registerEthOverRs232Connection(connection, 0, 0x8001));
    // The link layer asks for its link at every link time-out: the next ask is held inside the send.
    tally.holdNextSend();
    ASSERT_TRUE(tally.waitUntilHeld());

    // As the station's serial thread does: the connection goes as soon as its registration is taken back.
    std::atomic<bool> unregistered{false};
    std::atomic<pid_t> ownerThread{0};
    std::thread owner([&] {
        ownerThread = fwtest::currentThreadId();
        lib->unregisterEthOverRs232Connection(connection);
        unregistered = true;
        delete connection;
    });
    // Until the owner waits (for the send, or a lock on its way) or has got through.
    EXPECT_TRUE(fwtest::waitUntilBlockedOrDone(ownerThread, [&] { return unregistered.load(); }));
    EXPECT_FALSE(unregistered) << "the registration was taken back while a send still used the connection";
    tally.releaseHeld();
    owner.join();
    EXPECT_EQ(std::vector<int>{Enum_DEVICE_STATE_TOOL_DISCONNECT}, recorder.deviceStatuses());

    // The layers end on their own threads once their disconnect delay is over; their link timer, of a shorter
    // period, falls due before it again and again (one clock serves both, in the order of their ends). Once they
    // are gone nothing can send, and nothing has.
    using berthLib_ImplementationPkg::BerthLibTimings;
    ASSERT_LT(BerthLibTimings::ms(BerthLibTimings::LinkTimeout), BerthLibTimings::ms(BerthLibTimings::DisconnectDelay));
    const int sends = tally.sends();
    EXPECT_TRUE(fwtest::waitUntil([&] { return lib->getItsTarnStack()->areAllConnectionsDeleted(); }));
    EXPECT_EQ(sends, tally.sends());
}

TEST_F(BerthLibTest, TheParameterWriteDropsTheConnectionsOnlyWhenAsked)
{
    bringUp();
    QuietConnection connection;
    ASSERT_NE(nullptr, lib->registerEthOverRs232Connection(&connection, 0, 0x8001));
    // No tool is docked: the facade's answer (2, no device connected), whatever the flag.
    EXPECT_EQ(2, lib->writeAllDeviceParameters(0x8005, OMString("<ToolParameters/>"), false));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(lib->getItsTarnStack()->areAllConnectionsDeleted());
    EXPECT_EQ(2, lib->writeAllDeviceParameters(0x8005, OMString("<ToolParameters/>"), true));
    EXPECT_TRUE(fwtest::waitUntil([&] { return lib->getItsTarnStack()->areAllConnectionsDeleted(); }));
}

TEST_F(BerthLibTest, TheDestructorEndsEveryComponentAndReportsTheToolGone)
{
    bringUp();
    QuietConnection connection;
    ASSERT_NE(nullptr, lib->registerEthOverRs232Connection(&connection, 0, 0x8001));
    EXPECT_GT(fwtest::countThreads(), threadsAtStart);

    lib.reset();
    EXPECT_EQ(std::vector<int>{Enum_DEVICE_STATE_TOOL_DISCONNECT}, recorder.deviceStatuses());
    EXPECT_TRUE(fwtest::waitForThreadCount(threadsAtStart));
}

} // namespace berthlibtest
