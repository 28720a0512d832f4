// The manager's mode operations: maintenance (with and without the live-result subscription), legacy and
// calibration modes, boot and application modes, the firmware load through the image loader and its reports,
// the LED flash request and the interface-version test.
#include "ManagerFixture.h"
#include "LogLevelScope.h"

#include "batterytool/evActivateLed.h"
#include "batterytool/msgStopWaitingForAResult.h"
#include "tarn/ITarnImageLoader.h"
#include "tarn/ITarnImageLoaderCallback.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace managermodestest {

using Manager = ManagerFixture::Manager;
using RecordingSession = ManagerFixture::RecordingSession;
using ToolStackSession = ManagerFixture::ToolStackSession;
using Calls = std::vector<std::string>;
using BatteryToolTarnDeviceManagerImplementationPkg::evActivateLed;
using BatteryToolTarnDeviceManagerImplementationPkg::msgStopWaitingForAResult;

// Three of the texts used in ManagerForwardingTest.cpp, with the same blanks at their ends. They
// are compared with what the manager logs, so the blanks matter.
constexpr const char* B = "itsBatteryToolManagerTarnSession is NULL !";
constexpr const char* C = " itsBatteryToolManagerTarnSession is NULL ! no tool found !";
constexpr const char* E = " itsBatteryToolManagerTarnSession is NULL ! ";

// Lets the tests write the services as a braced list. The order is kept, and it matters because
// the session records the list in order, as in "[1,2,3,5,10,11]".
OMList<uint32_t> listOf(const std::vector<uint32_t>& values)
{
    OMList<uint32_t> list;
    for (uint32_t value : values)
        list.add(value);
    return list;
}

// Looks through the session's recorded events without a starting point, unlike callsSince. An
// event sent earlier in the same test counts too, so a false result covers everything sent so far.
bool sent(const RecordingSession& session, IOxfEvent::ID id)
{
    for (IOxfEvent::ID each : session.sentEvents())
        if (each == id)
            return true;
    return false;
}

// A stack session whose boot-loader answers are scripted; records what it was asked.
class BootDevice : public ToolStackSession {
public:
    // The same number that connectTool uses for the fixture's stack session, so the manager sees
    // the same kind of device after the swap.
    BootDevice() : ToolStackSession(0x8001) {}
    // One answer serves both requests. A test sets it before the call, and the manager is expected
    // to return it as it is.
    uint8_t answer = 0;
    Calls asked;
    // What goToAppMode ends up calling. The address is recorded in decimal, for example
    // "completeLoad 10".
    uint8_t completeLoad(uint8_t address) override
    {
        asked.push_back("completeLoad " + std::to_string(address));
        return answer;
    }
    // The counterpart for goToBootMode. The different name in the record shows which of the two
    // switches the manager really asked for.
    uint8_t prepareLoad(uint8_t address) override
    {
        asked.push_back("prepareLoad " + std::to_string(address));
        return answer;
    }
};

// The image loader as the manager uses it: scripted answers, every request recorded.
class RecordingImageLoader : public TarnImageLoaderSpecificationPkg::ITarnImageLoader {
public:
    // By default the loader takes everything, so a test only changes the one answer whose failure
    // it wants to see.
    bool selectAnswer = true;
    // The manager does not pass this value through: a -1 from the loader becomes 1 for the caller
    // of loadTMAFile.
    int loadAnswer = 0;
    Calls calls;
    // Kept so that a test can check that the manager names itself as the receiver of the reports.
    // The loader never calls it.
    TarnImageLoaderSpecificationPkg::ITarnImageLoaderCallback* requester = nullptr;

    void addTarnSession(TarnStackSpecificationPkg::ITarnSession*) override {}
    void clearTarnSessions() override {}
    TarnStackSpecificationPkg::ITarnSession* getActiveTarnSession() override { return nullptr; }
    int load(const OMString& path, TarnImageLoaderSpecificationPkg::ITarnImageLoaderCallback* from, uint8_t channel,
             bool prepare, bool complete) override
    {
        // The two flags end up in the text as 0 or 1 after the channel, so a load on channel 10
        // with both off reads "load image.tma 10 0 0".
        requester = from;
        calls.push_back("load " + path.str() + " " + std::to_string(channel) + " " + std::to_string(prepare) + " "
                        + std::to_string(complete));
        return loadAnswer;
    }
    void removeTarnSession(TarnStackSpecificationPkg::ITarnSession*) override {}
    bool selectActiveTarnSession(uint16_t type) override
    {
        // The type is written in decimal, so 0x8001 shows up as "select 32769".
        calls.push_back("select " + std::to_string(type));
        return selectAnswer;
    }
    void setupSystemCLI(IEventLog*, SystemCLISpecificationPkg::ISystemCLI*) override {}
    void terminate() override {}
    bool startBehavior() override { return true; }
};

class ManagerModesTest : public ManagerFixture {
public:
    // Runs before the fixture's own destructor, while the manager still exists. A BootDevice or
    // RecordingImageLoader is a local of the test body and is already gone by now, so the manager
    // and its session must not keep pointing to one during the teardown.
    ~ManagerModesTest() override
    {
        // The session ends on the fixture's stack session, and nothing reaches this test's loader afterwards.
        if (current() != nullptr && m_ownStack != nullptr)
            current()->setItsITarnSession(m_ownStack);
        manager->setItsITarnImageLoader(nullptr);
    }

    // May return null when no session came up, so the callers assert on the result before they use
    // it.
    RecordingSession* connectTool()
    {
        manager->processConnect(stackSession(0x8001));
        RecordingSession* session = current();
        // Noted before a test can swap the stack session for a BootDevice or for null, so that the
        // destructor can put the right one back.
        if (session != nullptr)
            m_ownStack = session->getItsITarnSession();
        return session;
    }

    static Calls callsSince(const RecordingSession& session, size_t before)
    {
        // The list is held in one local vector so that both iterators below belong to the same
        // container. With 3 calls before and 5 now, the last 2 are returned; with no new call the
        // result is empty. The value of before must come from the same session, or it could lie
        // past the end.
        const Calls all = session.calls();
        return Calls(all.begin() + static_cast<long>(before), all.end());
    }

private:
    // Stays null in a test that never connects a tool; the destructor then leaves the session
    // alone.
    TarnStackSpecificationPkg::ITarnSession* m_ownStack = nullptr;
};

// ---- Maintenance mode --------------------------------------------------------------------------------------------

struct EnterRow {
    const char* name;
    std::vector<uint32_t> services;
    bool withLiveResult;
    bool fullMaintenance;
    // The three answers are what the session gives to setLegacyMode, setMaintenanceMode and
    // startLiveResultSubscription, in the order in which a live entry asks them. A plain entry
    // sends only setMaintenanceMode.
    int legacyAnswer;
    int maintenanceAnswer;
    int subscriptionAnswer;
    int result;
    // Without live results the list of services decides: the list lacking 1 leaves the mark off
    // even though fullMaintenance is true. With live results the flag decides: {7} with the flag
    // sets the mark, while the longer list without it does not.
    bool maintenanceMode;
    // The complete list of calls for the entry. It shows where the sequence stops: a legacy mode
    // refused with 126 ends it before setMaintenanceMode is sent.
    Calls calls;
    const char* logged; // the one record, or null for none
};

// Status 12 is treated in two ways. From setLegacyMode it is passed over and the entry goes on to
// succeed; from startLiveResultSubscription it is returned as 12 without a record. A 126 is
// returned and logged wherever it occurs, and a refused legacy mode is logged under the text of
// setMaintenanceMode.
const std::vector<EnterRow>& enterRows()
{
    // Static, so the reference handed out stays valid. The table is also needed when the
    // parameterised tests are named and counted, before any test body runs.
    static const std::vector<EnterRow> rows = {
        {"the six remote-control options",
         {1, 2, 3, 5, 10, 11},
         false,
         false,
         0,
         0,
         0,
         0,
         true,
         {"setMaintenanceMode 1 [1,2,3,5,10,11]"},
         nullptr},
        {"every option",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         false,
         true,
         0,
         0,
         0,
         0,
         true,
         {"setMaintenanceMode 1 [0,1,2,3,4,5,6,7,8,9,10,11]"},
         nullptr},
        {"without the idle screen",
         {2, 3, 5, 10, 11},
         false,
         true,
         0,
         0,
         0,
         0,
         false,
         {"setMaintenanceMode 1 [2,3,5,10,11]"},
         nullptr},
        {"refused by the tool",
         {1, 2, 3, 5, 10, 11},
         false,
         false,
         0,
         126,
         0,
         126,
         false,
         {"setMaintenanceMode 1 [1,2,3,5,10,11]"},
         "setMaintenanceMode Error = 126"},
        {"live result, not full",
         {1, 2, 3, 5, 10, 11},
         true,
         false,
         0,
         0,
         0,
         0,
         false,
         {"setLegacyMode 1", "setMaintenanceMode 1 [1,2,3,5,10,11]", "startLiveResultSubscription set"},
         nullptr},
        {"live result, full",
         {7},
         true,
         true,
         0,
         0,
         0,
         0,
         true,
         {"setLegacyMode 1", "setMaintenanceMode 1 [7]", "startLiveResultSubscription set"},
         nullptr},
        {"no legacy mode in the interface",
         {7},
         true,
         true,
         12,
         0,
         0,
         0,
         true,
         {"setLegacyMode 1", "setMaintenanceMode 1 [7]", "startLiveResultSubscription set"},
         nullptr},
        {"legacy mode refused",
         {7},
         true,
         true,
         126,
         0,
         0,
         126,
         false,
         {"setLegacyMode 1"},
         "setMaintenanceMode Error = 126"},
        {"live maintenance refused",
         {7},
         true,
         true,
         0,
         5,
         0,
         5,
         false,
         {"setLegacyMode 1", "setMaintenanceMode 1 [7]"},
         nullptr},
        {"no live result in the interface",
         {7},
         true,
         true,
         0,
         0,
         12,
         12,
         false,
         {"setLegacyMode 1", "setMaintenanceMode 1 [7]", "startLiveResultSubscription set"},
         nullptr},
        {"subscription refused",
         {7},
         true,
         true,
         0,
         0,
         126,
         126,
         false,
         {"setLegacyMode 1", "setMaintenanceMode 1 [7]", "startLiveResultSubscription set"},
         "startLiveResultSubscription Error = 126"},
    };
    return rows;
}

// The parameter is the index of a row, not the row itself, which keeps the parameter small and
// easy to print when a test fails.
class ManagerMaintenanceEntryTest : public ManagerModesTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(ManagerMaintenanceEntryTest, TheToolIsAskedInOrderAndTheMarkFollowsTheOptions)
{
    const EnterRow& row = enterRows()[GetParam()];
    LogLevelScope level(Loggable::WARNING);
    RecordingSession* session = connectTool();
    ASSERT_NE(nullptr, session);
    // The answers are set after the connection and before the entry, so they apply to the calls
    // this test is about.
    session->legacyAnswer = row.legacyAnswer;
    session->maintenanceAnswer = row.maintenanceAnswer;
    session->liveSubscriptionAnswer = row.subscriptionAnswer;
    SessionLogRecords recorded;
    // Calls the session received while connecting are left out of the comparison through this
    // count.
    const size_t before = session->calls().size();

    EXPECT_EQ(row.result, manager->enterMaintenanceMode(listOf(row.services), row.withLiveResult, row.fullMaintenance));

    EXPECT_EQ(row.calls, callsSince(*session, before));
    // Two accessors exist for the same mark, and they must agree.
    EXPECT_EQ(row.maintenanceMode, manager->isInMaintenanceMode());
    EXPECT_EQ(row.maintenanceMode, manager->getMbMaintenanceMode());
    // The live-result mark is set from the start of a live entry, whatever follows.
    EXPECT_EQ(row.withLiveResult, manager->isLiveResultSubscribed());
    if (row.logged == nullptr) {
        // The message is evaluated only when the check fails, and then there is at least one
        // record, so index 0 exists.
        EXPECT_TRUE(recorded.records().empty()) << recorded.messages()[0];
    } else {
        ASSERT_EQ(1u, recorded.records().size());
        EXPECT_EQ(row.logged, recorded.messages()[0]);
        // The record carries the name of the manager's operation between bars, even where its
        // message speaks of a call made to the session.
        EXPECT_NE(std::string::npos, recorded.records()[0].text.find("|enterMaintenanceMode|"));
    }
}

// The end of the range is not included, so the 11 rows give the indexes 0 to 10. A row added to
// the table is picked up without a change here.
INSTANTIATE_TEST_SUITE_P(Rows, ManagerMaintenanceEntryTest, ::testing::Range<size_t>(0, enterRows().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string name = enterRows()[info.param].name;
                             // GoogleTest does not accept blanks or commas in test names, so they
                             // become underscores: "live result, full" turns into
                             // "live_result__full". Two rows must not end up with the same name.
                             // The cast is needed because isalnum is undefined for negative char
                             // values.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST_F(ManagerModesTest, LeavingAPlainMaintenanceClearsTheMarkAndEndsTheResultWatch)
{
    RecordingSession* session = connectTool();
    ASSERT_NE(nullptr, session);
    ASSERT_EQ(0, manager->enterMaintenanceMode(listOf({1, 2, 3, 5, 10, 11}), false, false));
    ASSERT_TRUE(manager->isInMaintenanceMode());
    // Set after the entry has succeeded, so only the exit is refused. The caller gets the 126 and
    // it is logged, but the mark is cleared and the stop event is sent all the same.
    session->maintenanceAnswer = 126;
    SessionLogRecords recorded;

    EXPECT_EQ(126, manager->exitMaintenanceMode());

    EXPECT_EQ("setMaintenanceMode 0 []", session->calls().back());
    EXPECT_FALSE(manager->isInMaintenanceMode());
    EXPECT_TRUE(sent(*session, msgStopWaitingForAResult::Id));
    EXPECT_EQ(1, recorded.count("setMaintenanceMode Error !"));
}

struct ExitRow {
    const char* name;
    int subscriptionAnswer; // of the stop
    // The answer to "setLegacyMode 0", which is sent once the subscription has been stopped or
    // that stop has answered 12.
    int legacyAnswer;
    int result;
    Calls calls;
    const char* logged;
};

// The exit undoes the entry step by step: subscription, legacy mode, maintenance mode. A 12 from
// either of the first two is passed over, while a 126 ends the sequence there and is returned. The
// live-result mark goes off in all four rows, even when the stop is refused.
TEST_F(ManagerModesTest, LeavingALiveResultMaintenanceKeepsTheMarkAndSendsNoStop)
{
    LogLevelScope level(Loggable::WARNING);
    const std::vector<ExitRow> rows = {
        {"all done", 0, 0, 0, {"stopLiveResultSubscription", "setLegacyMode 0", "setMaintenanceMode 0 []"}, nullptr},
        {"no legacy mode",
         12,
         12,
         0,
         {"stopLiveResultSubscription", "setLegacyMode 0", "setMaintenanceMode 0 []"},
         nullptr},
        {"stop refused", 126, 0, 126, {"stopLiveResultSubscription"}, "stopLiveResultSubscription Error = 126"},
        {"legacy refused",
         0,
         126,
         126,
         {"stopLiveResultSubscription", "setLegacyMode 0"},
         "setMaintenanceMode Error = 126"},
    };
    RecordingSession* session = connectTool();
    ASSERT_NE(nullptr, session);
    for (const ExitRow& row : rows) {
        // The rows share one session, so the answers of the row before are still set. Without this
        // reset a 126 left over from a refused row would make the next entry fail.
        session->legacyAnswer = 0;
        session->liveSubscriptionAnswer = 0;
        ASSERT_EQ(0, manager->enterMaintenanceMode(listOf({7}), true, true)) << row.name;
        ASSERT_TRUE(manager->isInMaintenanceMode());
        session->liveSubscriptionAnswer = row.subscriptionAnswer;
        session->legacyAnswer = row.legacyAnswer;
        // Taken after the entry, so that its own three calls are not mixed with those of the exit.
        const size_t before = session->calls().size();
        SessionLogRecords recorded;

        EXPECT_EQ(row.result, manager->exitMaintenanceMode()) << row.name;

        EXPECT_EQ(row.calls, callsSince(*session, before)) << row.name;
        EXPECT_FALSE(manager->isLiveResultSubscribed()) << row.name;
        EXPECT_TRUE(manager->isInMaintenanceMode()) << row.name;
        EXPECT_EQ(row.logged == nullptr ? 0 : 1, static_cast<int>(recorded.records().size())) << row.name;
        // A row without a text holds a null pointer, which must not be given to count.
        if (row.logged != nullptr) {
            EXPECT_EQ(1, recorded.count(row.logged)) << row.name;
        }
    }
    // The event list is never reset, so this one check at the end covers the exits of all four
    // rows.
    EXPECT_FALSE(sent(*session, msgStopWaitingForAResult::Id));
}

// ---- Without a tool ----------------------------------------------------------------------------------------------

struct MissingRow {
    const char* operation;
    const char* message;
    std::function<int(Manager&)> call;
    // The failure value is not the same for all: LoadPsetInCalibrationMode answers 5 where the
    // others answer 1.
    int result;
};

TEST_F(ManagerModesTest, WithoutToolEachOperationAnswersItsFailureAndLogsItsTextOnce)
{
    LogLevelScope level(Loggable::WARNING);
    const std::vector<MissingRow> rows = {
        {"activateLegacyMode", B, [](Manager& m) { return m.activateLegacyMode(true); }, 1},
        {"enterMaintenanceMode", B, [](Manager& m) { return m.enterMaintenanceMode(listOf({1}), true, true); }, 1},
        {"exitMaintenanceMode", B, [](Manager& m) { return m.exitMaintenanceMode(); }, 1},
        {"LoadPsetInCalibrationMode", B, [](Manager& m) { return m.LoadPsetInCalibrationMode(3); }, 5},
        {"goToAppMode", C, [](Manager& m) { return m.goToAppMode(2); }, 1},
        {"goToAppMode", C, [](Manager& m) { return m.goToAppMode(10); }, 1},
        {"goToBootMode", C, [](Manager& m) { return m.goToBootMode(2); }, 1},
        {"goToBootMode", C, [](Manager& m) { return m.goToBootMode(128); }, 1},
        {"flashTool", E,
         [](Manager& m) {
             // flashTool returns nothing, so the lambda adds a 0 to fit the table. For this row
             // only the logged text says anything.
             m.flashTool(1, 2.0, 3, 4, 5);
             return 0;
         },
         0},
    };
    for (const MissingRow& row : rows) {
        SessionLogRecords recorded;
        // Each capture must be ended by GetCapturedStdout before the next round starts another
        // one. The captured output shows whether the watch for a result was started, as it prints
        // "start loop..." when it begins.
        testing::internal::CaptureStdout();
        EXPECT_EQ(row.result, row.call(*manager)) << row.operation;
        EXPECT_EQ(std::string::npos, testing::internal::GetCapturedStdout().find("start loop...")) << row.operation;
        expectOneRecord(recorded, row.operation, row.message);
    }
    // The three questions, unlike the operations above, answer no without a tool and log nothing.
    SessionLogRecords recorded;
    EXPECT_FALSE(manager->isCalibrationRunning());
    EXPECT_FALSE(manager->isInMaintenanceMode());
    EXPECT_FALSE(manager->isLiveResultSubscribed());
    EXPECT_TRUE(recorded.records().empty());
}

// ---- Legacy mode, calibration, LEDs, interface versions ----------------------------------------------------------

TEST_F(ManagerModesTest, TheSimpleQuestionsAndRequestsReachTheSessionUnchanged)
{
    RecordingSession* session = connectTool();
    ASSERT_NE(nullptr, session);
    SessionLogRecords recorded;
    // Here 12 goes straight back to the caller, whereas enterMaintenanceMode passes over the same
    // answer.
    session->legacyAnswer = 12;
    EXPECT_EQ(12, manager->activateLegacyMode(false));
    EXPECT_EQ("setLegacyMode 0", session->calls().back());
    EXPECT_FALSE(manager->isCalibrationRunning());
    session->calibrationRunning = true;
    EXPECT_TRUE(manager->isCalibrationRunning());
    EXPECT_EQ("isCalibrationRunning", session->calls().back());
    // A fraction, a negative number and a value above 255 go in, so a narrowing or a lost sign on
    // the way to the session would change the text.
    manager->flashTool(2, 2.5, 3, -4, 500);
    EXPECT_EQ("flashTool 2 2.500000 3 -4 500", session->calls().back());
    EXPECT_TRUE(recorded.records().empty());
}

// The rows sit on both sides of the limits: 31 is refused and 32 served, 36 served and 37 refused,
// 39 refused and 40 served, 62 served and 63 refused. Version 1 is served on its own, with 0 and 2
// refused next to it.
TEST_F(ManagerModesTest, OnlyTheServedInterfaceVersionsAreSupported)
{
    const struct {
        // A 64-bit type, so that -1 and 0xFFFFFFFF can stand in one table without turning into
        // each other.
        int64_t version;
        bool supported;
    } rows[] = {{1, true},   {32, true},  {36, true},  {40, true},          {62, true},           {0, false},
                {31, false}, {37, false}, {39, false}, {63, false},         {0xFFFFFFFFu, false}, {-1, false},
                {2, false},  {35, true},  {50, true},  {0x100000001, false}};
    for (const auto& row : rows) {
        // The static check takes an unsigned number and isAPIHandled a signed one, so a version is
        // passed only to a function whose parameter can hold it. The -1 goes to isAPIHandled alone
        // and 4294967295 to isApiVersionSupported alone; the small versions go to both.
        if (row.version >= 0 && row.version <= 0xFFFFFFFF) {
            EXPECT_EQ(row.supported, Manager::isApiVersionSupported(static_cast<uint32_t>(row.version))) << row.version;
        }
        if (row.version >= INT32_MIN && row.version <= INT32_MAX) {
            EXPECT_EQ(row.supported, manager->isAPIHandled(static_cast<int>(row.version))) << row.version;
        }
    }
}

// ---- Boot and application modes ---------------------------------------------------------------------------------

struct BootRow {
    const char* name;
    std::function<int(Manager&)> call;
    uint8_t answer;
    const char* asked;
};

TEST_F(ManagerModesTest, TheModeSwitchesAskTheStackSessionAndReturnItsAnswer)
{
    // The answers include 124, 126 and 127 to show that the manager does not fold failures into 1.
    // Booting with address 128 still reaches the tool's stack session, unlike goToAppMode(128)
    // further down.
    const std::vector<BootRow> rows = {
        {"application, main device", [](Manager& m) { return m.goToAppMode(2); }, 0, "completeLoad 2"},
        {"application, no answer", [](Manager& m) { return m.goToAppMode(2); }, 126, "completeLoad 2"},
        {"application, display", [](Manager& m) { return m.goToAppMode(10); }, 1, "completeLoad 10"},
        {"boot, main device", [](Manager& m) { return m.goToBootMode(2); }, 0, "prepareLoad 2"},
        {"boot, refused", [](Manager& m) { return m.goToBootMode(10); }, 124, "prepareLoad 10"},
        {"boot, any address", [](Manager& m) { return m.goToBootMode(128); }, 127, "prepareLoad 128"},
    };
    RecordingSession* session = connectTool();
    ASSERT_NE(nullptr, session);
    BootDevice device;
    // The device is a local of this test. The pointer is replaced by null below, and the
    // destructor of the test class puts the fixture's stack session back.
    session->setItsITarnSession(&device);
    SessionLogRecords recorded;
    for (const BootRow& row : rows) {
        device.answer = row.answer;
        EXPECT_EQ(row.answer, row.call(*manager)) << row.name;
        // Calling back() on an empty vector is undefined, so the test stops here if the manager
        // asked nothing.
        ASSERT_FALSE(device.asked.empty());
        EXPECT_EQ(row.asked, device.asked.back()) << row.name;
    }
    // One request per row: the manager neither repeats a switch nor tries the other one after a
    // failure.
    EXPECT_EQ(rows.size(), device.asked.size());
    EXPECT_TRUE(recorded.records().empty());

    // Another address is the generic manager's: no scanner here, and the tool is not asked.
    EXPECT_EQ(1, manager->goToAppMode(128));
    EXPECT_EQ(rows.size(), device.asked.size());
    EXPECT_EQ(1, recorded.count("no TARN session found !"));

    // The tool is still connected but has no stack session. Both switches then answer 1 and log
    // the same text, hence the count of 2.
    session->setItsITarnSession(nullptr);
    EXPECT_EQ(1, manager->goToAppMode(2));
    EXPECT_EQ(1, manager->goToBootMode(2));
    EXPECT_EQ(2, recorded.count(" no TarnSession"));
}

// ---- Firmware load --------------------------------------------------------------------------------------------------

TEST_F(ManagerModesTest, WithoutImageLoaderTheLoadFailsBeforeAnySessionCheck)
{
    // No tool is connected either, yet the record is about the loader. That shows the order of the
    // checks, and that it holds for the tool's addresses 2 and 10 as well as for 129.
    for (uint8_t address : {uint8_t(2), uint8_t(10), uint8_t(129)}) {
        SessionLogRecords recorded;
        EXPECT_EQ(1, manager->loadTMAFile("image.tma", address));
        EXPECT_EQ((std::vector<std::string>{" ItsITarnImageLoader is NULL !"}), recorded.messages());
    }
}

TEST_F(ManagerModesTest, TheLoadSelectsTheToolsSessionAndHandsThePathToTheLoader)
{
    RecordingImageLoader loader;
    manager->setItsITarnImageLoader(&loader);
    {
        SessionLogRecords recorded;
        // Now the loader is there but the tool is not, so the next check in the order answers.
        EXPECT_EQ(1, manager->loadTMAFile("image.tma", 2));
        EXPECT_EQ((std::vector<std::string>{C}), recorded.messages());
    }
    RecordingSession* session = connectTool();
    ASSERT_NE(nullptr, session);
    SessionLogRecords recorded;

    // The loader is first told which session to use, by the type 0x8001 of the tool's stack
    // session, and only then given the path. The blank in the path must survive, and both flags
    // are passed as 0.
    EXPECT_EQ(0, manager->loadTMAFile("/tmp/tool image.tma", 2));
    EXPECT_EQ((Calls{"select 32769", "load /tmp/tool image.tma 2 0 0"}), loader.calls);
    // The cast brings the manager to the interface type of the stored pointer, so that the same
    // base part of the object is compared.
    EXPECT_EQ(static_cast<TarnImageLoaderSpecificationPkg::ITarnImageLoaderCallback*>(manager.get()), loader.requester);

    // A load refused by the loader gives 1 without a record; the check for none follows two lines
    // down.
    loader.loadAnswer = -1;
    EXPECT_EQ(1, manager->loadTMAFile("image.tma", 10));
    EXPECT_EQ("load image.tma 10 0 0", loader.calls.back());
    EXPECT_TRUE(recorded.records().empty());

    loader.calls.clear();
    // When the selection fails, load must not be called, since it would go to whatever session was
    // active before. The call list therefore ends after the select.
    loader.selectAnswer = false;
    EXPECT_EQ(1, manager->loadTMAFile("image.tma", 2));
    EXPECT_EQ((Calls{"select 32769"}), loader.calls);
    EXPECT_EQ(1, recorded.count("unable to select device to loadTMAFile"));

    // Another address is the generic manager's (no tracker here).
    loader.calls.clear();
    EXPECT_EQ(1, manager->loadTMAFile("image.tma", 129));
    EXPECT_TRUE(loader.calls.empty());
    EXPECT_EQ(1, recorded.count("itsUWBTrackerManagerTarnSession is NULL ! No device found !"));

    // Without a stack session there is no type to select by, so the loader is not even asked.
    session->setItsITarnSession(nullptr);
    EXPECT_EQ(1, manager->loadTMAFile("image.tma", 2));
    EXPECT_EQ(1, recorded.count(" ITarnSession is NULL ! no tool found !"));
    EXPECT_TRUE(loader.calls.empty());
}

struct LoaderRow {
    const char* operation;
    std::function<void(Manager&)> call;
    // The first number tells the reports apart: 1 busy, 2 failure, 3 progress, 4 success. The
    // second carries the progress, here 42, and the third is 1 only for the failure.
    const char* report;
};

TEST_F(ManagerModesTest, EachLoaderReportReachesTheClientOrIsLoggedWithoutOne)
{
    const std::vector<LoaderRow> rows = {
        {"loadTMAFileBusy", [](Manager& m) { m.loadTMAFileBusy(); }, "reportTMAStatus 1 0 0"},
        {"loadTMAFileFailure", [](Manager& m) { m.loadTMAFileFailure(); }, "reportTMAStatus 2 0 1"},
        {"loadTMAFileProgress", [](Manager& m) { m.loadTMAFileProgress(42); }, "reportTMAStatus 3 42 0"},
        {"loadTMAFileSuccess", [](Manager& m) { m.loadTMAFileSuccess(); }, "reportTMAStatus 4 0 0"},
    };
    LogLevelScope level(Loggable::WARNING);
    for (const LoaderRow& row : rows) {
        // Cleared per row, so the comparison below also proves that a report reaches the client
        // exactly once.
        callback.clear();
        SessionLogRecords recorded;
        row.call(*manager);
        EXPECT_EQ((Calls{row.report}), callback.calls()) << row.operation;
        EXPECT_TRUE(recorded.records().empty()) << row.operation;
    }
    // From here on the same four reports find no client. None of them may fail on that; each logs
    // one record under its own name.
    manager->setBatteryToolManagerCallBack(nullptr);
    for (const LoaderRow& row : rows) {
        SessionLogRecords recorded;
        row.call(*manager);
        ASSERT_EQ(1u, recorded.records().size()) << row.operation;
        EXPECT_EQ(" IBatteryToolManagerCallBack is NULL !", recorded.messages()[0]);
        EXPECT_NE(std::string::npos, recorded.records()[0].text.find(std::string("|") + row.operation + "|"));
    }
}

TEST_F(ManagerModesTest, ASuccessfulLoadPutsTheLinkSpeedBackEvenWithoutClient)
{
    RecordingSession* session = connectTool();
    ASSERT_NE(nullptr, session);
    // Moves the speed away from 2 first, otherwise its return to 2 at the end would prove nothing.
    ASSERT_EQ(0, manager->setCommSpeed(2, 4));
    ASSERT_EQ(4u, manager->getECommSpeed());
    manager->loadTMAFileProgress(50);
    manager->loadTMAFileFailure();
    EXPECT_EQ(4u, manager->getECommSpeed());
    // Removing the client just before the success shows that the speed is put back whether or not
    // there is anyone to report to. A check for the client that returned too early would leave it
    // at 4.
    manager->setBatteryToolManagerCallBack(nullptr);
    manager->loadTMAFileSuccess();
    EXPECT_EQ(2u, manager->getECommSpeed());
}

// ---- Program load in calibration mode -------------------------------------------------------------------------

struct CalibrationRow {
    const char* name;
    // Decides whether the loaded PSet is read back: at 66 and 70 the manager asks for it, at 65 it
    // does not.
    uint8_t versionLevel;
    int loadAnswer;
    int checkAnswer;
    RhpPositive loaded;
    // A load refused with 5 comes back as 1, a read-back that fails with 5 comes back as 5, and a
    // read-back of PSet 4 after asking for 3 gives 2, without a record.
    int result;
    const char* logged;
};

TEST_F(ManagerModesTest, ACalibrationLoadIsCheckedOnNewerToolsAndFailuresReturnBeforeTheWatch)
{
    LogLevelScope level(Loggable::WARNING);
    const std::vector<CalibrationRow> rows = {
        {"refused", 66, 5, 0, 3, 1, " unable to load PSet"},
        {"check fails", 66, 0, 5, 3, 5, " unable to check PSet!"},
        {"another PSet loaded", 66, 0, 0, 4, 2, nullptr},
    };
    RecordingSession* session = connectTool();
    ASSERT_NE(nullptr, session);
    for (const CalibrationRow& row : rows) {
        session->setMApplicationVersionLevel(row.versionLevel);
        session->psetLoadAnswer = row.loadAnswer;
        session->psetCheckAnswer = row.checkAnswer;
        session->loadedPSet = row.loaded;
        const size_t before = session->calls().size();
        SessionLogRecords recorded;
        testing::internal::CaptureStdout();

        EXPECT_EQ(row.result, manager->LoadPsetInCalibrationMode(3)) << row.name;

        EXPECT_EQ(std::string::npos, testing::internal::GetCapturedStdout().find("start loop...")) << row.name;
        // The read-back comes after the load and only if the load was taken, so the refused row
        // expects a single call.
        Calls expected{"LoadPsetInCalibrationMode 3"};
        if (row.loadAnswer == 0)
            expected.push_back("getLoadedPSet 0 0");
        EXPECT_EQ(expected, callsSince(*session, before)) << row.name;
        EXPECT_EQ(row.logged == nullptr ? 0u : 1u, recorded.records().size()) << row.name;
        if (row.logged != nullptr) {
            EXPECT_EQ(1, recorded.count(row.logged)) << row.name;
        }
    }
    // Without live results, any watch still running is stopped before each load.
    int stops = 0;
    for (IOxfEvent::ID id : session->sentEvents())
        stops += id == msgStopWaitingForAResult::Id;
    // The stop is sent before the outcome of the load is known, so the three failing rows add up
    // to three events.
    EXPECT_EQ(static_cast<int>(rows.size()), stops);
}

TEST_F(ManagerModesTest, AGoodCalibrationLoadWithoutLiveResultsStartsTheWatchWithTheTriggerReleased)
{
    RecordingSession* session = connectTool();
    ASSERT_NE(nullptr, session);
    session->setMApplicationVersionLevel(65); // no check at this level: another loaded PSet goes unnoticed
    session->loadedPSet = 9;
    // Starts as pressed, so the released state found afterwards must come from the load.
    session->setBRemoteTriggerPressed(true);
    testing::internal::CaptureStdout();

    const int result = manager->LoadPsetInCalibrationMode(3);

    // The printed text contains the full signature of the method, so renaming it, its class, its
    // namespace or its parameter type changes what is expected here.
    EXPECT_NE(std::string::npos,
              testing::internal::GetCapturedStdout().find(
                  "virtual Enum_BTPsetSelectRwResult BatteryToolTarnDeviceManagerImplementationPkg::"
                  "BatteryToolTarnDeviceManager::LoadPsetInCalibrationMode(RhpPositive)start loop...\n"));
    EXPECT_FALSE(session->getBRemoteTriggerPressed());
    const Calls calls = session->calls();
    // The whole list is counted rather than its last entry, because the load need not be the last
    // call once the watch has begun.
    EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "LoadPsetInCalibrationMode 3"));
    EXPECT_EQ(0, std::count(calls.begin(), calls.end(), "getLoadedPSet 0 0"));
    // The watch's own answer decides between done and 5.
    EXPECT_TRUE(result == 0 || result == 5) << result;
    EXPECT_TRUE(sent(*session, msgStopWaitingForAResult::Id));
}

TEST_F(ManagerModesTest, WithLiveResultsACalibrationLoadNeitherStopsNorStartsTheWatch)
{
    RecordingSession* session = connectTool();
    ASSERT_NE(nullptr, session);
    // The third argument is false, so the maintenance mark stays off. It is the live-result mark
    // alone that changes how the load behaves.
    ASSERT_EQ(0, manager->enterMaintenanceMode(listOf({7}), true, false));
    // At this level the loaded PSet is read back, so loadedPSet has to be the requested 3 for the
    // answer to be 0.
    session->setMApplicationVersionLevel(70);
    session->loadedPSet = 3;
    session->setBRemoteTriggerPressed(true);
    testing::internal::CaptureStdout();

    EXPECT_EQ(0, manager->LoadPsetInCalibrationMode(3));

    EXPECT_EQ(std::string::npos, testing::internal::GetCapturedStdout().find("start loop..."));
    // With live results the manager leaves the trigger as it is, while the load without them
    // released it.
    EXPECT_TRUE(session->getBRemoteTriggerPressed());
    EXPECT_FALSE(sent(*session, msgStopWaitingForAResult::Id));
    EXPECT_FALSE(sent(*session, evActivateLed::Id));
}

} // namespace managermodestest
