// The manager's construction, set-up and log history.
#include "ManagerFixture.h"

#include "batterytool/IBatteryToolVELU_Common.h"

#include <condition_variable>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace managersetuptest {

using Manager = ManagerFixture::Manager;

// The client's interface is implemented by the client alone.
static_assert(std::is_abstract<BatteryToolVELU_Interface::IBatteryToolVELU_Common>::value, "");
static_assert(std::is_base_of<BatteryToolTarnDeviceManagerSpecificationPkg::IBatteryToolManager, Manager>::value, "");

class ManagerSetupTest : public ManagerFixture {};

TEST_F(ManagerSetupTest, ConstructionFillsTheEventBitsAndTheInitialValues)
{
    Manager fresh(12);
    // The mask is the OR of the five event bits listed below: 0x0400 | 0x0800 | 0x4000 | 0x8000 |
    // 0x0040 = 0xCC40. A bit added to the list has to be added to the mask as well.
    EXPECT_EQ(0xCC40u, fresh.getMuiStatusRegisterMask());
    std::vector<uint32_t> types;
    for (uint32_t type : fresh.getMStatusRegisterTypes())
        types.push_back(type);
    // The order counts, not just the content: 0x0040 is the lowest bit but comes last, the same
    // order in which ManagerStatusTest expects simultaneous changes to be reported.
    EXPECT_EQ((std::vector<uint32_t>{0x0400, 0x0800, 0x4000, 0x8000, 0x0040}), types);
    EXPECT_EQ(2u, fresh.getECommSpeed());
    EXPECT_EQ(0u, fresh.getMuiSessionNb());
    EXPECT_FALSE(fresh.getMbMaintenanceMode());
    EXPECT_EQ("BatteryToolTarnDeviceManager12", fresh.getCliName().str());
}

TEST_F(ManagerSetupTest, AManagerWithoutRelationsLogsOnlyItsEnd)
{
    {
        // The recorder is created before the manager and outlives it, so it also catches what the
        // manager's destructor logs.
        SessionLogRecords recorded;
        {
            Manager fresh(5);
        }
        std::vector<std::string> own;
        // Records from other sources may be caught too, so the manager's own are picked by their
        // name tag before they are counted.
        for (const SessionLogRecords::Record& record : recorded.records())
            if (record.text.find("BatteryToolTarnDeviceManager|") != std::string::npos)
                own.push_back(record.text);
        ASSERT_EQ(1u, own.size());
        // Position 0 makes this a prefix check; the 5 is the number given to the constructor.
        EXPECT_EQ(0u, own[0].find("[TU:5]BatteryToolTarnDeviceManager|"));
        EXPECT_EQ(1, recorded.count("~BatteryToolTarnDeviceManager called"));
        // With no callback set and no CLI registered there is nothing to undo, so neither clean-up
        // step may leave a record.
        EXPECT_EQ(0, recorded.count("BatteryToolManagerCallBack set to NULL"));
        EXPECT_EQ(0, recorded.count("CLI BatteryToolTarnDeviceManager unregistered"));
    }
}

TEST_F(ManagerSetupTest, RelationsWithoutStackAndRegistryAreStoredAndLogged)
{
    Manager fresh(4);
    // The callback is set before the relations because setupRelations itself reports the spindle
    // status, which is counted below.
    fresh.setBatteryToolManagerCallBack(&callback);
    SessionLogRecords recorded;
    fresh.setupRelations(&eventLog, nullptr, nullptr, nullptr);
    EXPECT_EQ(&eventLog, fresh.getItsIEventLog());
    // The missing stack is logged but does not stop the set-up: the event log is stored, the 24 V
    // status becomes true and the client gets one report.
    EXPECT_EQ(1, recorded.count(" ItsITarnStack is NULL !"));
    EXPECT_TRUE(fresh.getToolStatus().getB24VStatus());
    EXPECT_EQ(1, callback.count("reportSpindleStatus"));
    fresh.setupSystemCLI(0);
    EXPECT_EQ(1, recorded.count(" ItsISystemCLI is NULL !"));
    OMString folder("/any/folder");
    EXPECT_EQ(0, fresh.setXmlBTFolder(folder));
    EXPECT_EQ("/any/folder", fresh.getSXmlBTFolder().str());
    fresh.setBatteryToolManagerCallBack(nullptr);
    EXPECT_EQ(nullptr, fresh.getItsITarnDeviceManagerCallBack());
}

TEST_F(ManagerSetupTest, TheLogHistoryIsStampedAndKeepsTheLastHundred)
{
    // One entry more than the history holds: "entry 1" is pushed out, which leaves entries 2 to
    // 101.
    for (int i = 1; i <= 101; ++i) {
        OMString text(("entry " + std::to_string(i)).c_str());
        manager->logToDeviceManager(text);
    }
    const OMList<OMString> entries = manager->getLogEntries();
    ASSERT_EQ(100, static_cast<int>(entries.getCount()));
    const std::string first = entries.begin()->str();
    // regex_match has to cover the whole text, so the stamp is exactly [hh:mm:ss] and one space,
    // and "entry 2" cannot pass for "entry 20".
    EXPECT_TRUE(std::regex_match(first, std::regex(R"(\[\d\d:\d\d:\d\d\] entry 2)"))) << first;
}

TEST_F(ManagerSetupTest, TheBehaviourStartsOnceAndEndsOnShutdown)
{
    manager->processConnect(stackSession(0x8001));
    ASSERT_NE(nullptr, current());
    EXPECT_TRUE(manager->startBehavior());
    EXPECT_FALSE(manager->startBehavior());
    manager->shutdown(false);
    EXPECT_EQ(nullptr, current());
    // With the session gone the call answers 1 instead of reaching a tool.
    EXPECT_EQ(1, manager->deletePSet(1));
    // A session ends on its own thread, so its end is waited for rather than read right after the
    // shutdown.
    EXPECT_TRUE(waitForEndedSessions(1));
}

} // namespace managersetuptest

namespace managersetuptest {

TEST_F(ManagerSetupTest, AManagerDestroyedBeforeItsSessionLeavesTheSessionNothingToCallBack)
{
    auto* fresh = new ManagerFixtureDetail::TestManager(6);
    fresh->setupRelations(&eventLog, nullptr, nullptr, nullptr);
    fresh->setBatteryToolManagerCallBack(&callback);
    fresh->processConnect(stackSession(0x8001));
    // The pointer is taken now because the manager, the way to the session, is deleted before the
    // session is checked.
    Session* session = fresh->getItsBatteryToolManagerTarnSession();
    ASSERT_NE(nullptr, session);
    delete fresh;
    // Deleting the manager clears both back pointers but leaves the session alive, so the test has
    // to end it itself below.
    EXPECT_EQ(nullptr, session->getItsIBatteryToolTarnDeviceManagerLogger());
    EXPECT_EQ(nullptr, session->getItsIBatteryToolManagerCallBack());
    session->setBDisconnecting(true);
    session->destroy();
}

// A session let go ends on its own thread and writes to the manager until its destructor's last line: a manager
// deleted right after it let its session go (a docking station's port closing) is not freed before that end.
TEST_F(ManagerSetupTest, AManagerDeletedRightAfterLettingItsSessionGoOutlivesTheSessionsEnd)
{
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer, so both ways of letting
        // go fit one table.
        void (*letGo)(Manager&);
    };
    const Case cases[] = {
        {"the session deleted", [](Manager& m) { m.deleteBatteryToolTarnSession(); }},
        {"the manager shut down", [](Manager& m) { m.shutdown(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* fresh = new ManagerFixtureDetail::TestManager(6);
        fresh->setupRelations(&eventLog, nullptr, nullptr, nullptr);
        fresh->setBatteryToolManagerCallBack(&callback);
        fresh->processConnect(stackSession(0x8001));
        auto* session = static_cast<RecordingSession*>(fresh->getItsBatteryToolManagerTarnSession());
        ASSERT_NE(nullptr, session);
        // These locals are shared by the test, the deleting thread and the session's thread, and
        // are guarded by `lock`. The join below keeps them alive until the deletion is over.
        std::mutex lock;
        std::condition_variable changed;
        std::vector<std::string> order;
        bool ending = false;
        bool released = false;
        // The session's end is held until the test lets it go on.
        session->atEnd = [&] {
            // The wait gives the mutex back while the session is held, which lets the test thread
            // see `ending` and set `released`.
            std::unique_lock<std::mutex> hold(lock);
            ending = true;
            changed.notify_all();
            changed.wait(hold, [&] { return released; });
            order.push_back("session ended");
        };
        // The deletion blocks until the session has ended, and the test thread is the one that
        // releases the session. Deleting on the test thread would therefore deadlock.
        std::thread deleting([&] {
            c.letGo(*fresh);
            // The wait of the manager's destructor, here before the test manager's own parts end (a derived class's
            // end would otherwise race with the session's last calls on its virtual functions).
            fresh->waitForSessionsLetGo();
            delete fresh;
            std::lock_guard<std::mutex> hold(lock);
            order.push_back("manager deleted");
            changed.notify_all();
        });
        {
            std::unique_lock<std::mutex> hold(lock);
            // EXPECT and not ASSERT: a return here would destroy a thread that is still joinable,
            // which terminates the program, and would leave the session held.
            EXPECT_TRUE(changed.wait_for(hold, std::chrono::seconds(20), [&] { return ending; }));
            // Time for the deletion to go on while the session is held: it does not end meanwhile.
            changed.wait_for(hold, std::chrono::milliseconds(300), [&] { return !order.empty(); });
            released = true;
            changed.notify_all();
        }
        // After the join the deleting thread no longer touches `order`, so it is read without the
        // mutex. A deletion that did not wait would have put "manager deleted" first.
        deleting.join();
        EXPECT_EQ(order, (std::vector<std::string>{"session ended", "manager deleted"}));
    }
}

} // namespace managersetuptest
