#include "../framework/FrameworkTestSupport.h"
#include "SessionFixture.h"

#include "batterytool/evActivateLed.h"
#include "batterytool/evReqError.h"
#include "batterytool/evTerminate.h"
#include "batterytool/msgDeleteBatteryToolTarnSession.h"
#include "batterytool/msgStartWaitingForAResult.h"
#include "batterytool/msgStopWaitingForAResult.h"
#include "batterytool/msgWaitForAResult.h"
#include "toolframes/BatteryToolAPIAdapter.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace sessionresultwatchtest {

namespace {

using namespace BatteryToolTarnDeviceManagerImplementationPkg;
using Session = SessionFixture::Session;

// What the watch's checks saw; outlives the session, which the framework deletes when it terminates.
struct Checks {
    std::atomic<int> count{0};
    std::atomic<int> stopAt{0}; // the check that finds a result and ends the watch; 0 never
};

class WatchSpy : public SessionFixtureDetail::Session {
public:
    WatchSpy(Checks& checks, FakeManagerLogger* logger, FakeBatteryToolCallBack* client, FakeToolDevice* device,
             const std::string& folder)
        : SessionFixtureDetail::Session(nullptr, logger, client, device, 1, OMString(folder + "/"), nullptr),
          checks(checks)
    {
    }
    // The flash requests taken: each one after what the session's queue held when it was sent.
    std::atomic<int> flashes{0};

private:
    void checkForResult() override
    {
        if (++checks.count == checks.stopAt.load())
            send(new msgStopWaitingForAResult());
    }
    void process_flashTool(uint32_t, double, uint32_t, uint16_t, uint16_t) override { ++flashes; }
    Checks& checks;
};

// A spy whose flash request holds the session's thread until it is let go.
class HeldSpy : public WatchSpy {
public:
    using WatchSpy::WatchSpy;
    std::atomic<bool> held{false};
    std::atomic<bool> letGo{false};

private:
    void process_flashTool(uint32_t, double, uint32_t, uint16_t, uint16_t) override
    {
        held = true;
        while (!letGo.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

// A session whose watch reads the result count for real, the first read waiting on the session's thread until it
// is let go: the watch holds the frame adapter it took meanwhile.
class HeldReadSession : public SessionFixtureDetail::Session {
public:
    HeldReadSession(FakeManagerLogger* logger, FakeBatteryToolCallBack* client, FakeToolDevice* device,
                    const std::string& folder)
        : SessionFixtureDetail::Session(nullptr, logger, client, device, 1, OMString(folder + "/"), nullptr)
    {
    }
    std::atomic<bool> held{false};
    std::atomic<bool> letGo{false};

    using SessionFixtureDetail::Session::readAlpReference;
    bool readAlpReference(const OMString& name, OctetData& data, uint16_t byteOffset, uint32_t byteCount) override
    {
        if (name == "ResultCount" && !letGo.load()) {
            held = true;
            while (!letGo.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return SessionFixtureDetail::Session::readAlpReference(name, data, byteOffset, byteCount);
    }
};

// A manager logger that holds the session's end at its destructor's first line for a while, as a slow end does: the
// watch's pending timeout falls due meanwhile.
class SlowEndLogger : public FakeManagerLogger {
public:
    void logToDeviceManager(OMString& text) override
    {
        if (text.str().find("destructor BatteryToolManagerTarnSession") != std::string::npos)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        FakeManagerLogger::logToDeviceManager(text);
    }
};

// Whether the thread's queue holds a timeout.
bool timeoutQueued(Session& session)
{
    bool found = false;
    session.getEventQueue().forEachQueued(
        [](IOxfEvent* event, void* context) {
            if (event->getId() == OMTimeoutEventId)
                *static_cast<bool*>(context) = true;
        },
        &found);
    return found;
}

bool waitUntil(const std::function<bool()>& condition)
{
    for (int i = 0; i < 4000 && !condition(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return condition();
}

} // namespace

class SessionResultWatchTest : public SessionFixture {
protected:
    WatchSpy* startSpy()
    {
        WatchSpy* spy = new WatchSpy(checks, &managerLog, &callback, &device, folder.path());
        EXPECT_TRUE(spy->startBehavior());
        EXPECT_EQ(Session::watchIdle, spy->getResultWatchState());
        return spy;
    }
    // Terminates the spy and waits until the framework has deleted it on its own thread.
    void terminate(WatchSpy* spy)
    {
        spy->requestTermination();
        EXPECT_TRUE(managerLog.waitFor(FakeManagerLogger::kGone));
    }
    // No further poll. One could come only from a timeout armed by now, due within a poll period: the framework's
    // clock gives out its timeouts in the order of their ends, so once a probe's timeout due later than that has
    // been taken, the clock has given the session each one of them; a flash request sent to the session after that
    // is taken after them (a session gone, spy null, takes nothing more).
    void expectNoMoreChecks(WatchSpy* spy = nullptr)
    {
        const int seen = checks.count.load();
        auto* probe = new fwtest::RecordingActive();
        ASSERT_TRUE(probe->startBehavior());
        ASSERT_NE(nullptr, probe->scheduleTimeout(BatteryToolSessionTimings::resultPollPeriodMs() + 100, nullptr));
        EXPECT_TRUE(probe->waitUntil([](const std::vector<fwtest::Taken>& taken) {
            return std::any_of(taken.begin(), taken.end(),
                               [](const fwtest::Taken& t) { return t.id == OMTimeoutEventId; });
        }));
        probe->destroy();
        if (spy) {
            const int flashes = spy->flashes.load();
            spy->send(evActivateLed::makeFlashTool(1, 2.0, 50, 1, 100));
            EXPECT_TRUE(waitUntil([&] { return spy->flashes.load() > flashes; }));
        }
        EXPECT_EQ(seen, checks.count.load());
    }

    Checks checks;
};

TEST(SessionEvents, Identifiers)
{
    EXPECT_EQ(24801, evTerminate().getId());
    EXPECT_EQ(24802, msgDeleteBatteryToolTarnSession().getId());
    EXPECT_EQ(24803, evReqError().getId());
    EXPECT_EQ(24804, msgWaitForAResult().getId());
    EXPECT_EQ(24805, msgStopWaitingForAResult().getId());
    EXPECT_EQ(24806, msgStartWaitingForAResult().getId());
}

TEST_F(SessionResultWatchTest, PollsUntilStoppedAndIgnoresWhatItsStateDoesNotTake)
{
    WatchSpy* spy = startSpy();
    // Idle: a stop or an error is not taken.
    spy->send(new msgStopWaitingForAResult());
    spy->send(new evReqError());
    spy->send(new msgStartWaitingForAResult());
    ASSERT_TRUE(waitUntil([&] { return checks.count.load() >= 3; }));
    EXPECT_EQ(Session::watchWaiting, spy->getResultWatchState());
    // Waiting: a second start and the two kept events change nothing.
    spy->send(new msgStartWaitingForAResult());
    spy->send(new msgWaitForAResult());
    spy->send(new msgDeleteBatteryToolTarnSession());
    const int before = checks.count.load();
    ASSERT_TRUE(waitUntil([&] { return checks.count.load() >= before + 2; }));
    EXPECT_EQ(Session::watchWaiting, spy->getResultWatchState());

    spy->send(new msgStopWaitingForAResult());
    ASSERT_TRUE(waitUntil([&] { return spy->getResultWatchState() == Session::watchIdle; }));
    expectNoMoreChecks(spy);

    // Again, ended by a failed trigger press.
    spy->send(new msgStartWaitingForAResult());
    const int restarted = checks.count.load();
    ASSERT_TRUE(waitUntil([&] { return checks.count.load() > restarted; }));
    spy->send(new evReqError());
    ASSERT_TRUE(waitUntil([&] { return spy->getResultWatchState() == Session::watchIdle; }));
    expectNoMoreChecks(spy);
    terminate(spy);
}

TEST_F(SessionResultWatchTest, AResultFoundEndsTheWatch)
{
    checks.stopAt = 2;
    WatchSpy* spy = startSpy();
    spy->send(new msgStartWaitingForAResult());
    ASSERT_TRUE(waitUntil([&] { return checks.count.load() >= 2; }));
    ASSERT_TRUE(waitUntil([&] { return spy->getResultWatchState() == Session::watchIdle; }));
    expectNoMoreChecks(spy);
    EXPECT_EQ(2, checks.count.load());
    terminate(spy);
}

// Ended as the manager ends it (its thread told to stop) while the watch's timeout waits in the queue: the
// timeout is freed unseen, and the session's end must not touch it.
TEST_F(SessionResultWatchTest, EndedWhileItsTimeoutIsQueued)
{
    HeldSpy* spy = new HeldSpy(checks, &managerLog, &callback, &device, folder.path());
    ASSERT_TRUE(spy->startBehavior());
    spy->send(new msgStartWaitingForAResult());
    ASSERT_TRUE(waitUntil([&] { return checks.count.load() >= 1; }));
    spy->send(evActivateLed::makeFlashTool(1, 2.0, 50, 1, 100));
    ASSERT_TRUE(waitUntil([&] { return spy->held.load(); }));
    // Held: the armed timeout comes due and is queued, then the end is queued behind it.
    EXPECT_TRUE(waitUntil([&] { return timeoutQueued(*spy); }));
    spy->setBDisconnecting(true);
    spy->destroy();
    spy->letGo = true;
    EXPECT_TRUE(managerLog.waitFor(FakeManagerLogger::kGone));
}

// Ended from another thread while it polls, with a slow end: the watch's timeouts fall due while the session ends,
// one freed by the session's own thread after its delivery, the next one refused and freed by the tick thread. The
// session forgets each under one lock, nothing reaches it once it has begun to go, and the polls stop.
TEST_F(SessionResultWatchTest, EndedWhileItsTimeoutsFallDue)
{
    SlowEndLogger slowLog;
    for (int round = 1; round <= 3; ++round) {
        WatchSpy* spy = new WatchSpy(checks, &slowLog, &callback, &device, folder.path());
        ASSERT_TRUE(spy->startBehavior());
        const int before = checks.count.load();
        spy->send(new msgStartWaitingForAResult());
        ASSERT_TRUE(waitUntil([&] { return checks.count.load() >= before + 2; }));
        spy->setBDisconnecting(true);
        spy->destroy();
        ASSERT_TRUE(waitUntil([&] { return slowLog.count(FakeManagerLogger::kGone) == round; }));
        expectNoMoreChecks();
    }
}

// The manager replaces the frame adapter (a version read) while a check of the watch decodes with it: the check
// finishes with the adapter it took, which goes when the check lets it go; an adapter nobody holds goes at once.
TEST_F(SessionResultWatchTest, AnAdapterReplacedDuringACheckLivesUntilTheCheckEnds)
{
    HeldReadSession* watched = new HeldReadSession(&managerLog, &callback, &device, folder.path());
    watched->setAlpRefFile(OMString(writeReferenceFile(56)));
    watched->init();
    watched->instanciateBatteryToolAPIAdapter(56);
    preloadWords("ResultCount", {4, 0, 3, 1, 0, 4});
    const std::weak_ptr<BatteryToolAPIAdapter> inUse = watched->getItsBatteryToolAPIAdapter();
    ASSERT_TRUE(watched->startBehavior());
    watched->send(new msgStartWaitingForAResult());
    ASSERT_TRUE(waitUntil([&] { return watched->held.load(); }));

    watched->instanciateBatteryToolAPIAdapter(41);
    const std::weak_ptr<BatteryToolAPIAdapter> unused = watched->getItsBatteryToolAPIAdapter();
    watched->instanciateBatteryToolAPIAdapter(57);
    EXPECT_TRUE(unused.expired());
    EXPECT_FALSE(inUse.expired());

    watched->letGo = true;
    // The held check decodes the count with its adapter and reports the new result; then its adapter is gone.
    ASSERT_TRUE(waitUntil([&] { return callback.count("reportTighteningStatus") > 0; }));
    EXPECT_EQ(4, watched->getILastResultCount());
    EXPECT_TRUE(inUse.expired());
    EXPECT_EQ(57u, watched->getItsBatteryToolAPIAdapter()->getTAPIVersion());
    watched->requestTermination();
    EXPECT_TRUE(managerLog.waitFor(FakeManagerLogger::kGone));
}

// A release while a check of the watch, past its look at the trigger, reads the result count: the check presses no
// more, and the release stays the last the tool was told.
TEST_F(SessionResultWatchTest, AReleaseDuringACheckIsNotFollowedByAPress)
{
    HeldReadSession* watched = new HeldReadSession(&managerLog, &callback, &device, folder.path());
    watched->setAlpRefFile(OMString(writeReferenceFile(57)));
    watched->init();
    watched->instanciateBatteryToolAPIAdapter(57);
    preloadWords("DeviceStatus", {0});
    preloadWords("ResultCount", {0, 0, 0, 0, 0, 0});
    watched->setBRemoteTriggerPressed(true);
    ASSERT_TRUE(watched->startBehavior());
    watched->send(new msgStartWaitingForAResult());
    ASSERT_TRUE(waitUntil([&] { return watched->held.load(); }));

    // The release as the manager gives it: the flag cleared, then the trigger let go.
    watched->setBRemoteTriggerPressed(false);
    ASSERT_EQ(0, watched->remoteControlUnpressTrigger());
    const std::vector<uint8_t> release{0x02, 0x10, 0x00, 0x00};
    ASSERT_EQ(release, lastWrittenBytes("Mode"));
    const std::size_t writes = writesTo("Mode").size();

    watched->letGo = true;
    watched->send(new msgStopWaitingForAResult());
    ASSERT_TRUE(waitUntil([&] { return watched->getResultWatchState() == Session::watchIdle; }));
    EXPECT_EQ(writes, writesTo("Mode").size());
    EXPECT_EQ(release, lastWrittenBytes("Mode"));
    watched->requestTermination();
    EXPECT_TRUE(managerLog.waitFor(FakeManagerLogger::kGone));
}

TEST_F(SessionResultWatchTest, TerminationWhileWaitingEndsThePolls)
{
    WatchSpy* spy = startSpy();
    spy->send(new msgStartWaitingForAResult());
    ASSERT_TRUE(waitUntil([&] { return checks.count.load() >= 2; }));
    terminate(spy);
    expectNoMoreChecks();
}

} // namespace sessionresultwatchtest
