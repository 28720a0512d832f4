// The generic device manager: connections dispatched by device type, requests routed by fixed address to the
// scanner's and the tracker's manager sessions or to the image loader's tracking base, every refusal with its
// result and text, firmware loads, attention requests and the time measurements. The manager sessions are the
// real ones over fake stack sessions; the image loader and the owner are recording fakes.
#include "tarn/TarnDeviceManager.h"

#include "FakeTarnSession.h"
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "RecordingEventLog.h"
#include "serialization/factory/SerializerFactory.h"
#include "tarn/ITarnDeviceManagerCallBack.h"
#include "tarn/ITarnImageLoader.h"
#include "tarn/ScannerManagerTarnSession.h"
#include "tarn/TarnItemTableFolder.h"
#include "tarn/UWBTrackerManagerTarnSession.h"
#include "toolconfig/ScannerConfig.h"
#include "toolparams/ITimeMeasurementMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace TarnDeviceManagerImplementationPkg;
using namespace TarnDeviceManagerSpecificationPkg;
using TarnStackSpecificationPkg::ITarnSession;
using TarnStackSpecificationPkg::ITarnSessionCallback;

namespace {

// A stack session of one device type that records what the manager asks of it.
class DeviceSession : public FakeTarnSession {
public:
    explicit DeviceSession(uint16_t type) : type(type) {}

    uint16_t type;
    // Zero means success to the manager; tests set other values to see them turned into a result
    // of 1.
    uint8_t bootStatus = 0; // answer of getSync, completeLoad and prepareLoad
    std::vector<std::string> steps; // "getSync 129", "setBootOptions 1 0", "terminate", ...
    // Not owned. Both setReceiver and setCallback write here, so the last registration wins, and a
    // null shows that the session was let go.
    ITarnSessionCallback* receiver = nullptr;

    uint16_t getDeviceType() override { return type; }
    void setReceiver(ITarnSessionCallback* r) override { receiver = r; }
    void setCallback(ITarnSessionCallback* r) override { receiver = r; }
    // Only recorded: the object stays usable, so a test can count how often it was ended.
    void terminate() override { steps.push_back("terminate"); }
    uint8_t getSync(uint8_t channel) override { return step("getSync", channel); }
    uint8_t completeLoad(uint8_t channel) override { return step("completeLoad", channel); }
    uint8_t prepareLoad(uint8_t channel) override { return step("prepareLoad", channel); }
    void setBootOptions(uint8_t flag, uint32_t mode) override
    {
        steps.push_back("setBootOptions " + std::to_string(flag) + " " + std::to_string(mode));
    }

private:
    // Records the request before answering, so a request that the device refuses still appears in
    // steps.
    uint8_t step(const char* name, uint8_t channel)
    {
        // to_string turns the 8-bit channel into a number: 129 is recorded as the digits "129",
        // not as a character.
        steps.push_back(std::string(name) + " " + std::to_string(channel));
        return bootStatus;
    }
};

class RecordingLoader : public TarnImageLoaderSpecificationPkg::ITarnImageLoader {
public:
    // One queued load as the manager asked for it. The path is copied, while requester is a plain
    // pointer that tests compare with the manager's address.
    struct Load {
        std::string path;
        TarnImageLoaderSpecificationPkg::ITarnImageLoaderCallback* requester;
        int channel;
        bool prepareLoad;
        bool completeLoad;
    };
    std::vector<ITarnSession*> sessions;
    // Set by a successful selection and reset when that session is removed or the list is cleared,
    // so it does not point at a session the loader has given up.
    ITarnSession* active = nullptr;
    std::vector<Load> loads;
    // Answer of the next loads: 0 accepts, and -1 plays a loader that refuses.
    int loadAnswer = 0;

    void addTarnSession(ITarnSession* session) override { sessions.push_back(session); }
    void clearTarnSessions() override
    {
        sessions.clear();
        active = nullptr;
    }
    ITarnSession* getActiveTarnSession() override { return active; }
    int load(const OMString& path, TarnImageLoaderSpecificationPkg::ITarnImageLoaderCallback* requester,
             uint8_t channel, bool prepareLoad, bool completeLoad) override
    {
        // Stored whatever the answer is, so refused loads count in loads too.
        loads.push_back({path.str(), requester, channel, prepareLoad, completeLoad});
        return loadAnswer;
    }
    void removeTarnSession(ITarnSession* session) override
    {
        sessions.erase(std::remove(sessions.begin(), sessions.end(), session), sessions.end());
        if (active == session)
            active = nullptr;
    }
    // Takes the first registered session of the type. Without a match it returns false and leaves
    // the earlier selection in place.
    bool selectActiveTarnSession(uint16_t deviceType) override
    {
        for (ITarnSession* session : sessions)
            if (session->getDeviceType() == deviceType) {
                active = session;
                return true;
            }
        return false;
    }
    void setupSystemCLI(IEventLog*, SystemCLISpecificationPkg::ISystemCLI*) override {}
    void terminate() override {}
    bool startBehavior() override { return true; }
};

class RecordingOwner : public ITarnDeviceManagerCallBack {
public:
    // Reports in order of arrival, repeats included, so a test can check both the sequence and the
    // number of notifications.
    std::vector<int> states;
    void adviseToolParameterChanged(int, int) override {}
    int isTighteningRunning(bool&) override { return 1; }
    int isToolRunning(bool&) override { return 1; }
    void reportTarnDeviceStatus(Enum_DeviceStatusType state, const OMString& text) override
    {
        // Checked inside the fake, so a status report that carries text fails whichever test
        // caused it.
        EXPECT_TRUE(text.empty());
        states.push_back(state);
    }
    void reportScannedBarcode(const OMString&, bool) override {}
};

// The part of a manager that the generic manager leaves to its derived class: here only recorded.
class TestDeviceManager : public TarnDeviceManager {
public:
    std::vector<std::string> barcodes;
    std::vector<int> tmaStatuses;

    void reportScannedBarcode(const OMString& barcode, bool) override { barcodes.push_back(barcode.str()); }
    void reportTMAStatus(const Enum_TMAStatus& status, int progress, const Enum_TMALoadError& error) override
    {
        // Packs three values into one number for easy comparison: 500 reads as status 5, progress
        // 0, error 0. The digits stay separable only while progress and error are below 10.
        tmaStatuses.push_back(status * 100 + progress * 10 + error);
    }
    // The number shows up in the "[TU:3]" prefix of trace records and in the names of the time
    // measurements, so a test sets it before provoking either.
    void setTuNumber(unsigned number) { uiTUNumber = number; }
    // Gives tests a view of inherited state. The pointer is not owned by the caller, and the tests
    // only compare it.
    ToolError* toolError() const { return ItsToolError; }
    VELUStatus& status() { return toolStatus; }

    using TarnDeviceManager::readAllDeviceParameters;
    using TarnDeviceManager::readDeviceParameter;
    using TarnDeviceManager::writeAllDeviceParameters;
    using TarnDeviceManager::writeDeviceParameter;

    // From here on the overrides are inert: they do nothing, or return 1 or an empty string. No
    // expectation in these tests reads those answers.
    void commErrorCallback(int) override {}
    void setBDisconnectingCallback(bool) override {}
    void statusCallback(ITarnSession*, uint32_t) override {}
    void backFromBootCallback(ITarnSession*) override {}
    void loadTMAFileBusy() override {}
    void loadTMAFileFailure() override {}
    void loadTMAFileProgress(int) override {}
    void loadTMAFileSuccess() override {}
    OMString executeCommand(const std::vector<OMString>&, void*) override { return OMString(); }
    OMString getHelp() override { return OMString(); }
    void flashTool(int, double, int, int, int) override {}
    int isTighteningRunning(bool&) override { return 1; }
    int isToolRunning(bool&) override { return 1; }
    int readToolTighteningCounter(uint32_t&, uint32_t&) override { return 1; }
    void setLed(int, int, int, int) override {}
    void setMultipleLeds(AllLedsStatus*) override {}
    int setTorqueCheck(int, int, int, int) override { return 1; }
    void forceDisconnectTool() override {}
    void forceToolDisconnectConnect() override {}
    void reconnectTool() override {}
};

// These are device types, not the addresses 0, 128, 129 and 130 that requests use. Log texts print
// them in decimal: 0x8001 appears as 32769, 0x8006 as 32774 and 0x8007 as 32775.
constexpr uint16_t kScanner = 46;
constexpr uint16_t kTracker = 0x8006;
constexpr uint16_t kTrackingBase = 0x8007;
constexpr uint16_t kBatteryTool = 0x8001;
// The build has to define KELVO_TEST_SOURCE_DIR as a string; the path climbs three levels from
// there to reach the resources.
const std::string kItemTables = std::string(KELVO_TEST_SOURCE_DIR) + "/../../../app/resources/tarn/";

class DeviceManagerTest : public testing::Test {
protected:
    DeviceManagerTest()
    {
        // The scanner's manager session reads its item table from the chosen folder: the shipped tables, not
        // the copy the analyzer's build leaves in the build tree (absent when only this program is built).
        TarnItemTableFolder::set(kItemTables.c_str());
        // The relations are set before a test connects anything, because connecting already writes
        // to the log, notifies the owner and registers sessions with the loader.
        manager.setItsIEventLog(&log);
        manager.setItsITarnDeviceManagerCallBack(&owner);
        manager.setItsITarnImageLoader(&loader);
    }
    // The folder is set through a static call and would outlast the fixture, so it is put back.
    // This body runs before the members are destroyed, which means the manager ends its sessions
    // with the folder already reset.
    ~DeviceManagerTest() override { TarnItemTableFolder::set(""); }

    // Matches a whole record, not a part of it. The prefix is added here, so callers pass only the
    // rest, which in many messages repeats the class name.
    bool logged(const std::string& text) const
    {
        const std::vector<std::string> texts = log.texts();
        return std::find(texts.begin(), texts.end(), "TarnDeviceManager: " + text) != texts.end();
    }
    // Same matching as logged(), for messages whose number matters, such as a warning that must
    // appear once.
    int countLogged(const std::string& text) const
    {
        const std::vector<std::string> texts = log.texts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), "TarnDeviceManager: " + text));
    }

    // The log, owner and loader stand before the manager for the same reason as the sessions:
    // members are destroyed in reverse order, and the manager holds pointers to all three.
    RecordingEventLog log;
    RecordingOwner owner;
    RecordingLoader loader;
    // The stack's sessions outlive the manager, whose sessions close theirs as they go.
    DeviceSession scanner{kScanner};
    DeviceSession secondScanner{kScanner};
    DeviceSession base{kTrackingBase};
    DeviceSession tool{kBatteryTool};
    TestDeviceManager manager;
};

TEST_F(DeviceManagerTest, ConnectionsAreDispatchedByDeviceType)
{
    // Only the scanner and the tracking base are taken on by deviceConnect: the first gets a
    // manager session, the second goes to the loader. The tracker's type is refused like the
    // battery tool's, since trackers come in through processConnectUWBTracker.
    struct Case {
        uint16_t type;
        bool scannerSession;
        std::vector<int> states;
        bool withLoader;
        const char* trace; // second standard-output line, or empty
        const char* error; // event-log text, or empty
    };
    const Case cases[] = {
        {kScanner,
         true,
         {Enum_DEVICE_STATE_SCANNER_CONNECT},
         false,
         "[TarnDeviceManager::processConnect()] BARCODE_SCANNER Type device detected ",
         ""},
        {kTrackingBase,
         false,
         {Enum_DEVICE_STATE_UWB_TRACKING_BASE_CONNECT},
         true,
         "[TarnDeviceManager::processConnect()] reportTarnDeviceStatus Enum_DEVICE_STATE_UWB_TRACKING_BASE_CONNECT ",
         ""},
        {kTracker, false, {}, false, "", "TarnDeviceManager::processConnect() Not a generic DEVICE TYPE 32774"},
        {kBatteryTool, false, {}, false, "", "TarnDeviceManager::processConnect() Not a generic DEVICE TYPE 32769"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Each row gets its own log, owner, loader and manager, so nothing from an earlier row is
        // counted. The manager is declared last and therefore destroyed before what it points to.
        RecordingEventLog caseLog;
        RecordingOwner caseOwner;
        RecordingLoader caseLoader;
        DeviceSession session(c.type);
        TestDeviceManager caseManager;
        caseManager.setItsIEventLog(&caseLog);
        caseManager.setItsITarnDeviceManagerCallBack(&caseOwner);
        caseManager.setItsITarnImageLoader(&caseLoader);
        // The capture has to begin before the connection, because the traces are printed during
        // the call.
        LogCapture out;
        caseManager.deviceConnect(&session);
        const std::string text = out.text();

        // The manager registers itself as receiver for every type in the table, including the two
        // it then refuses.
        EXPECT_EQ(session.receiver, &caseManager);
        EXPECT_NE(text.find("[TarnDeviceManager::processConnect()] Device CONNECT , mDeviceType = "
                            + std::to_string(c.type) + ", mDeviceId = 0"),
                  std::string::npos);
        // An empty trace makes no claim about the output; it does not demand silence. The error
        // column is stricter: when that is empty, the manager must have logged nothing.
        if (*c.trace != '\0') {
            EXPECT_NE(text.find(c.trace), std::string::npos) << text;
        }
        EXPECT_EQ(caseManager.getItsScannerManagerTarnSession() != nullptr, c.scannerSession);
        // Guards the dereference below, as the other rows have no scanner session.
        if (c.scannerSession) {
            EXPECT_EQ(caseManager.getItsScannerManagerTarnSession()->getItsITarnSession(), &session);
        }
        EXPECT_EQ(caseOwner.states, c.states);
        EXPECT_EQ(caseLoader.sessions,
                  c.withLoader ? std::vector<ITarnSession*>{&session} : std::vector<ITarnSession*>{});
        std::vector<std::string> errors;
        // The log may also hold records of other writers, so only the manager's own are kept.
        // rfind with position 0 can match only at the very start, which makes it a prefix test.
        for (const RecordingEventLog::Event& event : caseLog.events())
            if (event.text.rfind("TarnDeviceManager: ", 0) == 0)
                errors.push_back(event.text);
        if (*c.error != '\0') {
            // Has to stop the test on failure, because errors[0] is read next.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0], std::string("TarnDeviceManager: ") + c.error);
            // The collected errors keep only the text, so the event is looked up again for its
            // category and severity.
            for (const RecordingEventLog::Event& event : caseLog.events())
                if (event.text == errors[0]) {
                    EXPECT_EQ(event.category, IEventLog::CATEGORY_DEFAULT);
                    EXPECT_EQ(event.severity, IEventLog::SEVERITY_EMERGENCY);
                }
        } else {
            EXPECT_TRUE(errors.empty());
        }
    }
}

TEST_F(DeviceManagerTest, NullSessionsAreRefusedWithTheirTexts)
{
    manager.deviceConnect(nullptr);
    manager.disconnectCallback(nullptr);
    manager.processConnect(nullptr);
    manager.processDisconnect(nullptr);
    manager.processConnectUWBTracker(nullptr, "folder");
    EXPECT_TRUE(logged("TarnDeviceManager::deviceConnect pTarnSession is null !"));
    EXPECT_TRUE(logged("TarnDeviceManager::disconnectCallback tarnSession is null !"));
    // Five null calls share one log and this text is due twice in it. An exact count notices if
    // one of the two goes missing, which logged() would not.
    EXPECT_EQ(countLogged("TarnDeviceManager::processConnect pTarnSession is null !"), 2);
    EXPECT_TRUE(logged("TarnDeviceManager::processDisconnect pTarnSession is null !"));
    // A refusal stays in the log: the owner hears nothing about it.
    EXPECT_TRUE(owner.states.empty());
    EXPECT_EQ(manager.getItsUWBTrackerManagerTarnSession(), nullptr);
}

TEST_F(DeviceManagerTest, SecondScannerAndSecondTrackerKeepTheFirstSessionWithOneWarning)
{
    manager.deviceConnect(&scanner);
    manager.deviceConnect(&secondScanner);
    // The tracker sits behind the battery tool's stack session, so it is connected with that
    // session. Offering the same session again counts as a second tracker too.
    manager.processConnectUWBTracker(&tool, "folder");
    manager.processConnectUWBTracker(&tool, "folder");

    EXPECT_EQ(manager.getItsScannerManagerTarnSession()->getItsITarnSession(), &scanner);
    EXPECT_EQ(manager.getItsUWBTrackerManagerTarnSession()->getItsITarnSession(), &tool);
    EXPECT_EQ(countLogged("TarnDeviceManager::Cannot handle more than one scanner"), 1);
    EXPECT_EQ(countLogged("TarnDeviceManager::Cannot handle more than 1 UWB Tracker"), 1);
    for (const RecordingEventLog::Event& event : log.events())
        if (event.text.find("Cannot handle") != std::string::npos) {
            EXPECT_EQ(event.category, IEventLog::CATEGORY_DEVEL);
            EXPECT_EQ(event.severity, IEventLog::SEVERITY_WARNING);
        }
    // One entry per accepted device: the refused second connections reach the log but not the
    // owner.
    EXPECT_EQ(owner.states,
              (std::vector<int>{Enum_DEVICE_STATE_SCANNER_CONNECT, Enum_DEVICE_STATE_UWB_TRACKER_CONNECT}));
}

TEST_F(DeviceManagerTest, DisconnectionsEndTheirSessionsByDeviceType)
{
    manager.deviceConnect(&scanner);
    manager.deviceConnect(&base);
    manager.processConnectUWBTracker(&tool, "folder");
    // Done ahead of the serialize call below and of the manager's reading of the resulting markup.
    SerializerFactory::ensureInstance();
    ScannerConfig config;
    // A recognisable value, checked again after the trip through markup and manager.
    config.setUiMaxScanTime(7000);
    RhpString markup;
    ASSERT_TRUE(config.serialize(markup, SERIALIZATION_MARKUP));
    // Text that cannot be read gives 1 and leaves the manager without a configuration, rather than
    // with a default one.
    EXPECT_EQ(manager.setScannerConfig("not a configuration"), 1);
    EXPECT_EQ(manager.getItsScannerConfig(), nullptr);
    manager.setScannerConfig(markup);
    ASSERT_NE(manager.getItsScannerConfig(), nullptr);
    EXPECT_EQ(manager.getItsScannerConfig()->getUiMaxScanTime(), 7000u);
    // Drops the connect reports, so that the comparison below sees only what the disconnections
    // cause.
    owner.states.clear();

    LogCapture out;
    manager.disconnectCallback(&scanner);
    manager.disconnectCallback(&base);
    // The session's type is that of the battery tool, so this path only logs a refusal. The
    // tracker session lives on until processDisconnectUWBTracker.
    manager.disconnectCallback(&tool);
    manager.processDisconnectUWBTracker();
    // The second call finds no session to delete, yet the owner is told again: two tracker
    // disconnect reports stand against a single "deleted" record. The base's disconnection adds no
    // state at all.
    manager.processDisconnectUWBTracker();
    const std::string text = out.text();

    EXPECT_EQ(manager.getItsScannerManagerTarnSession(), nullptr);
    EXPECT_EQ(manager.getItsScannerConfig(), nullptr);
    EXPECT_EQ(manager.getItsUWBTrackerManagerTarnSession(), nullptr);
    EXPECT_TRUE(loader.sessions.empty());
    EXPECT_EQ(owner.states,
              (std::vector<int>{Enum_DEVICE_STATE_SCANNER_DISCONNECT, Enum_DEVICE_STATE_UWB_TRACKER_DISCONNECT,
                                Enum_DEVICE_STATE_UWB_TRACKER_DISCONNECT}));
    // Each stack session is ended exactly once, even the tool's, which went through three
    // disconnect calls. The loader fake does not terminate what it removes, so the base's entry
    // comes from the manager.
    for (DeviceSession* session : {&scanner, &base, &tool})
        EXPECT_EQ(std::count(session->steps.begin(), session->steps.end(), "terminate"), 1);
    EXPECT_NE(text.find("[TarnDeviceManager::processDisconnect()] Device DISCONNECT , mDeviceType = 46, mDeviceId = 0"),
              std::string::npos);
    EXPECT_TRUE(logged("TarnDeviceManager::processDisconnect() SCANNER TARN session deleted"));
    EXPECT_TRUE(logged("TarnDeviceManager::processDisconnect Not a generic DEVICE TYPE 32769"));
    EXPECT_EQ(countLogged("TarnDeviceManager::processDisconnect() UWB TRACKER TARN session deleted"), 1);
}

// Which stack session a request by address reaches, and with which channel.
TEST_F(DeviceManagerTest, LoadingRequestsAreRoutedByAddress)
{
    manager.deviceConnect(&scanner);
    manager.deviceConnect(&base);
    manager.processConnectUWBTracker(&tool, "folder");

    // Sync, App and Boot select getSync, goToAppMode and goToBootMode. The last two arrive at the
    // stack session under other names, completeLoad and prepareLoad.
    enum Operation { Sync, App, Boot };
    struct Case {
        Operation operation;
        uint8_t address;
        DeviceSession* reached; // null: refused
        const char* step;
        const char* error;
    };
    // The scanner answers to 0 and 128 alike, and the address is passed on unchanged as the
    // channel. Address 130 can be synchronised and completed but not sent to boot, although the
    // base is connected.
    const Case cases[] = {
        {Sync, 0, &scanner, "getSync 0", ""},
        {Sync, 128, &scanner, "getSync 128", ""},
        {Sync, 129, &tool, "getSync 129", ""},
        {Sync, 130, &base, "getSync 130", ""},
        {Sync, 2, nullptr, "", "TarnDeviceManager::getSync() Not a generic DEVICE TYPE 2"},
        {App, 0, &scanner, "completeLoad 0", ""},
        {App, 128, &scanner, "completeLoad 128", ""},
        {App, 129, &tool, "completeLoad 129", ""},
        {App, 130, &base, "completeLoad 130", ""},
        {App, 10, nullptr, "", "TarnDeviceManager::completeLoad() Not a generic DEVICE TYPE 10"},
        {Boot, 0, &scanner, "prepareLoad 0", ""},
        {Boot, 128, &scanner, "prepareLoad 128", ""},
        {Boot, 129, &tool, "prepareLoad 129", ""},
        {Boot, 130, nullptr, "", "TarnDeviceManager::prepareLoadImage() Not a generic DEVICE TYPE 130"},
    };
    // Runs the table once with a succeeding device and once with a failing one. The casts give the
    // list the element type uint8_t.
    for (uint8_t status : {uint8_t(0), uint8_t(5)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.operation) + " " + std::to_string(c.address) + " status "
                         + std::to_string(status));
            // Clearing the steps on all three sessions leaves exactly the current request to
            // compare.
            for (DeviceSession* session : {&scanner, &base, &tool}) {
                session->steps.clear();
                session->bootStatus = status;
            }
            // The log grows over all rows, so a refusal is checked as one added event instead of a
            // total.
            const std::size_t before = log.events().size();
            const int result = c.operation == Sync  ? manager.getSync(c.address)
                               : c.operation == App ? manager.goToAppMode(c.address)
                                                    : manager.goToBootMode(c.address);
            // Also checks the sessions that should not be reached: their step lists must stay
            // empty.
            for (DeviceSession* session : {&scanner, &base, &tool})
                EXPECT_EQ(session->steps,
                          session == c.reached ? std::vector<std::string>{c.step} : std::vector<std::string>{});
            if (c.reached == nullptr) {
                EXPECT_EQ(result, 1);
                ASSERT_EQ(log.events().size(), before + 1);
                EXPECT_EQ(log.events().back().text, std::string("TarnDeviceManager: ") + c.error);
            } else {
                // The device's own status is not handed through: 5 becomes 1, the same result as a
                // refusal.
                EXPECT_EQ(result, status == 0 ? 0 : 1);
            }
        }
    }
}

TEST_F(DeviceManagerTest, RequestsWithoutTheirSessionAnswerOneWithTheirRecords)
{
    // Pins the log level for the length of this test, since the expected records are read from the
    // printed log.
    LogLevelScope level(Loggable::WARNING);
    manager.setTuNumber(3);
    struct Case {
        const char* name;
        // Lambdas that capture nothing convert to plain function pointers, which is why the
        // manager is passed in as an argument.
        int (*call)(TestDeviceManager&);
        // The operation named in the record is not always the method called: getSync(130) is
        // recorded under getSyncUWBTrackingBase.
        const char* operation;
        const char* text;
    };
    const Case cases[] = {
        {"getSync 0", [](TestDeviceManager& m) { return m.getSync(0); }, "getSync", "no TARN session found !"},
        {"getSync 128", [](TestDeviceManager& m) { return m.getSync(128); }, "getSync", "no TARN session found !"},
        {"getSync 129", [](TestDeviceManager& m) { return m.getSync(129); }, "getSync", "no TARN session found !"},
        {"getSync 130", [](TestDeviceManager& m) { return m.getSync(130); }, "getSyncUWBTrackingBase",
         "Tracking base sync: no TARN session found !"},
        {"goToAppMode 0", [](TestDeviceManager& m) { return m.goToAppMode(0); }, "goToAppMode",
         "no TARN session found !"},
        {"goToAppMode 130", [](TestDeviceManager& m) { return m.goToAppMode(130); }, "completeLoadUWBTrackingBase",
         "Tracking base completeLoad: no TARN session found !"},
        {"goToBootMode 129", [](TestDeviceManager& m) { return m.goToBootMode(129); }, "goToBootMode",
         "no TARN session found !"},
        {"readAll",
         [](TestDeviceManager& m) {
             // A refused read must leave the caller's text as it was, so the argument starts with
             // content that can be recognised.
             OMString text("kept");
             const int result = m.readAllDeviceParameters(Enum_DEVICE_TYPE_UWB_TRACKER, text, false);
             EXPECT_EQ(text.str(), "kept");
             return result;
         },
         "readAllDeviceParameters", "no TARN session found !"},
        {"read",
         [](TestDeviceManager& m) {
             OMString text;
             return m.readDeviceParameter(Enum_DEVICE_TYPE_UWB_TRACKER, Enum_DeviceParameterId(1), text);
         },
         "readDeviceParameter", "no TARN session found !"},
        {"writeAll", [](TestDeviceManager& m) { return m.writeAllDeviceParameters(Enum_DEVICE_TYPE_UWB_TRACKER, ""); },
         "writeAllDeviceParameters", "no TARN session found !"},
        {"write",
         [](TestDeviceManager& m) {
             return m.writeDeviceParameter(Enum_DEVICE_TYPE_UWB_TRACKER, Enum_DeviceParameterId(1), "x");
         },
         "writeDeviceParameter", "no TARN session found !"},
        {"load 129", [](TestDeviceManager& m) { return m.loadTMAFile("image.tma", 129); }, "loadTMAFile",
         "itsUWBTrackerManagerTarnSession is NULL ! No device found !"},
        {"load 130", [](TestDeviceManager& m) { return m.loadTMAFile("image.tma", 130); }, "loadTMAFile",
         "unable to select device to loadTMAFile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture out;
        EXPECT_EQ(c.call(manager), 1);
        const std::string text = out.text();
        EXPECT_NE(text.find("[TU:3]TarnDeviceManager"), std::string::npos) << text;
        // Operation and text are neighbouring fields divided by "|". Searching for them joined
        // proves that they belong to the same record.
        EXPECT_NE(text.find(std::string("|") + c.operation + "|" + c.text), std::string::npos) << text;
    }
    // The two load rows failed before anything was handed to the loader.
    EXPECT_TRUE(loader.loads.empty());

    // Other device types are not the generic manager's: an event-log error each.
    OMString text;
    EXPECT_EQ(manager.readAllDeviceParameters(Enum_DEVICE_TYPE_BARCODE_SCANNER, text, true), 1);
    EXPECT_EQ(manager.readDeviceParameter(Enum_DEVICE_TYPE_BATTERY_TOOL, Enum_DeviceParameterId(1), text), 1);
    EXPECT_EQ(manager.writeAllDeviceParameters(Enum_DEVICE_TYPE_UWB_TRACKING_BASE, text), 1);
    EXPECT_EQ(manager.writeDeviceParameter(Enum_DEVICE_TYPE_BARCODE_SCANNER, Enum_DeviceParameterId(1), text), 1);
    // 128 reaches the scanner for synchronising and mode changes, but loadTMAFile does not accept
    // it.
    EXPECT_EQ(manager.loadTMAFile("image.tma", 128), 1);
    EXPECT_TRUE(logged("TarnDeviceManager::readAllDeviceParameters() Not a generic DEVICE TYPE 46"));
    EXPECT_TRUE(logged("TarnDeviceManager::readDeviceParameter() Not a generic DEVICE TYPE 32769"));
    EXPECT_TRUE(logged("TarnDeviceManager::writeAllDeviceParameters() Not a generic DEVICE TYPE 32775"));
    EXPECT_TRUE(logged("TarnDeviceManager::writeDeviceParameter() Not a generic DEVICE TYPE 46"));
    EXPECT_TRUE(logged("TarnDeviceManager::loadTMAFile() Not a generic DEVICE TYPE 128"));

    // This manager lacks both a loader and a tracker session. The record that appears is the one
    // about the loader, so a missing loader is reported even when the session is missing too.
    TestDeviceManager withoutLoader;
    LogCapture out;
    EXPECT_EQ(withoutLoader.loadTMAFile("image.tma", 129), 1);
    EXPECT_NE(out.text().find("|loadTMAFile| ItsITarnImageLoader is NULL !"), std::string::npos);
}

TEST_F(DeviceManagerTest, FirmwareLoadsSendTheDeviceToBootAndQueueTheLoad)
{
    manager.processConnectUWBTracker(&tool, "folder");
    LogLevelScope level(Loggable::WARNING);

    // The tracker's device type is not among the loader's sessions: refused before anything is sent.
    {
        LogCapture out;
        EXPECT_EQ(manager.loadTMAFile("tracker.tma", 129), 1);
        EXPECT_NE(
            out.text().find(
                "|loadTMAFile|Unable to select UWB Tracker device session in TarnImageLoader to call loadTMAFile"),
            std::string::npos);
        // The device must not be sent towards boot before the loader has a session through which
        // the load can follow.
        EXPECT_TRUE(tool.steps.empty());
    }
    // The battery tool manager registers the tool's stack session, through which the tracker is loaded.
    loader.addTarnSession(&tool);
    // A nonzero answer to prepareLoad stops the attempt: the boot options and the boot request
    // have gone out, but no load is queued.
    tool.bootStatus = 7;
    {
        LogCapture out;
        EXPECT_EQ(manager.loadTMAFile("tracker.tma", 129), 1);
        EXPECT_NE(out.text().find("|loadTMAFile|Unable to go to boot with UWB Tracker device"), std::string::npos);
        EXPECT_EQ(tool.steps, (std::vector<std::string>{"setBootOptions 1 0", "prepareLoad 129"}));
        EXPECT_TRUE(loader.loads.empty());
    }
    tool.bootStatus = 0;
    // Leaves only the successful attempt for the next comparison, which shows the same two steps
    // in the same order: boot options first, then the boot request.
    tool.steps.clear();
    EXPECT_EQ(manager.loadTMAFile("tracker.tma", 129), 0);
    EXPECT_EQ(tool.steps, (std::vector<std::string>{"setBootOptions 1 0", "prepareLoad 129"}));
    ASSERT_EQ(loader.loads.size(), 1u);
    EXPECT_EQ(loader.loads[0].path, "tracker.tma");
    // The manager names itself as the requester, so the load's callbacks come back to it.
    EXPECT_EQ(loader.loads[0].requester, &manager);
    EXPECT_EQ(loader.loads[0].channel, 129);
    // prepareLoad is false because the manager has just made that request itself. Completing the
    // load is left to the loader.
    EXPECT_FALSE(loader.loads[0].prepareLoad);
    EXPECT_TRUE(loader.loads[0].completeLoad);

    manager.deviceConnect(&base);
    // The loader's -1 comes out of the manager as 1. The empty path still reaches the loader, so
    // the failure is the loader's answer and not a check of the path.
    loader.loadAnswer = -1;
    EXPECT_EQ(manager.loadTMAFile("", 130), 1);
    loader.loadAnswer = 0;
    EXPECT_EQ(manager.loadTMAFile("base.tma", 130), 0);
    // Two attempts, each setting only the boot options: unlike the tracker, the base gets no
    // prepareLoad from the manager.
    EXPECT_EQ(base.steps, (std::vector<std::string>{"setBootOptions 1 0", "setBootOptions 1 0"}));
    // One load for the tracker and two for the base, the refused one included; index 2 is the
    // accepted base load.
    ASSERT_EQ(loader.loads.size(), 3u);
    EXPECT_EQ(loader.loads[2].channel, 130);
    EXPECT_FALSE(loader.loads[2].prepareLoad);
    EXPECT_FALSE(loader.loads[2].completeLoad);
    // The owner completes the base's load later.
    EXPECT_EQ(manager.goToAppMode(130), 0);
    EXPECT_EQ(base.steps.back(), "completeLoad 130");
}

TEST_F(DeviceManagerTest, ScannerAttentionRequestsReportTheCodeAndReArmTheScanner)
{
    // Item numbers of the scanner's table: 20 "StatusRegister", 34 "ReceiveFromScanEngine", 33 "Command".
    manager.deviceConnect(&scanner);
    // Returns the first word of each write to item 33, in order. Searching for "rite" matches an
    // operation name with either a capital or a small w. It reads the calls anew each time it is
    // invoked.
    const auto commands = [this]() {
        std::vector<uint16_t> written;
        for (const FakeTarnSession::Call& call : scanner.calls)
            if (call.reference == 33 && call.operation.find("rite") != std::string::npos && !call.words.empty())
                written.push_back(call.words[0]);
        return written;
    };
    struct Case {
        std::vector<uint16_t> status;
        std::vector<uint16_t> data;
        std::vector<std::string> barcodes;
    };
    // The lower byte of a word comes first: 0x4241 is 'A' (0x41) then 'B' (0x42), and 0x0043 adds
    // 'C'. The length 3 is the low byte of 0x0103. The second row adds 0x0080 to the data bit, and
    // the same readable data is then not reported.
    const Case cases[] = {
        {{0x0100}, {0x0103, 0x4241, 0x0043}, {"ABC"}}, // data bit, 3 bytes "ABC"
        {{0x0180}, {0x0103, 0x4241, 0x0043}, {}}, // scanning error: nothing reported
        {{0x0000}, {}, {}}, // nothing scanned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status[0]);
        scanner.device[20] = c.status;
        scanner.device[34] = c.data;
        // Removes the calls made while connecting and in earlier rows, so that written[0] is the
        // first command of this request.
        scanner.calls.clear();
        manager.barcodes.clear();
        EXPECT_EQ(manager.arqCallback(&scanner, 0), 0);
        EXPECT_EQ(manager.barcodes, c.barcodes);
        const std::vector<uint16_t> written = commands();
        // Guards the access to the first element: a scanner that received no command would
        // otherwise be an out-of-range read.
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(written[0], 0x000C); // reset for a new scan, in every case
    }
}

TEST_F(DeviceManagerTest, AttentionRequestsAreNeverTakenOver)
{
    EXPECT_EQ(manager.arqCallback(&base, 3), 0);
    EXPECT_TRUE(logged("TarnDeviceManager::arqCallback No DEVICE TYPE 32775 found"));
    // The session is a scanner's, but it was never connected, so the manager has no scanner
    // session to ask. The answer is still 0 and no barcode appears.
    EXPECT_EQ(manager.arqCallback(&scanner, 0), 0);
    EXPECT_TRUE(manager.barcodes.empty());
}

TEST_F(DeviceManagerTest, PackageProcessingIsReportedOnlyToAnOwner)
{
    manager.packageProcessingCallback();
    // 500 is the packed form of status 5, progress 0 and error 0.
    EXPECT_EQ(manager.tmaStatuses, std::vector<int>{500});
    // With the owner gone the same call must report nothing, so the count stays at one.
    manager.setItsITarnDeviceManagerCallBack(nullptr);
    manager.packageProcessingCallback();
    EXPECT_EQ(manager.tmaStatuses.size(), 1u);
}

TEST_F(DeviceManagerTest, DestructionEndsTheSessionsAndClearsTheRelationsInOrder)
{
    LogLevelScope level(Loggable::WARNING);
    // Declared outside the inner block so that it outlives the manager, which still ends its
    // tracker session during destruction.
    DeviceSession tracked(kBatteryTool);
    std::string text;
    {
        auto doomed = std::make_unique<TestDeviceManager>();
        // A new manager's tool error points into its own status object. It is not a separate
        // allocation, which fits the destructor setting the pointer to NULL rather than deleting
        // it.
        EXPECT_EQ(doomed->toolError(), &doomed->status().getItsToolDefault());
        EXPECT_FALSE(doomed->isToolParametersRead());
        EXPECT_EQ(doomed->getDeviceManagerValue(), 0);
        doomed->setItsITarnDeviceManagerCallBack(&owner);
        doomed->setItsITarnImageLoader(&loader);
        // The manager only holds the stack: any address stands for it here, it is never called.
        doomed->setItsITarnStack(reinterpret_cast<TarnStackSpecificationPkg::ITarnStack*>(&tracked));
        doomed->deviceConnect(&scanner);
        doomed->processConnectUWBTracker(&tracked, "folder");
        // Starts only after the connections, so the text holds nothing but the destruction.
        LogCapture out;
        doomed.reset();
        // Copied out before the capture ends with the block, because the checks come afterwards.
        text = out.text();
    }
    // The links to owner, loader and stack are dropped before the two sessions are deleted, the
    // scanner's ahead of the tracker's.
    const char* const order[] = {"|~TarnDeviceManager|~TarnDeviceManager called",
                                 "|~TarnDeviceManager|ITarnDeviceManagerCallBack set to NULL",
                                 "|~TarnDeviceManager|ITarnImageLoader set to NULL",
                                 "|~TarnDeviceManager|ITarnStack set to NULL",
                                 "|~TarnDeviceManager|ScannerManagerTarnSession deleted",
                                 "|~TarnDeviceManager|UWBTrackerManagerTarnSession deleted",
                                 "|~TarnDeviceManager|ItsToolError set to NULL"};
    std::size_t at = 0;
    for (const char* line : order) {
        // The search resumes at the previous hit, so the lines must come in this order. Other
        // records may stand between them.
        const std::size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << text;
        at = found;
    }
    EXPECT_EQ(scanner.receiver, nullptr); // the scanner's session let its stack session go
}

class NamingTimeMeasurementMgr : public ITimeMeasurementMgr {
public:
    std::vector<std::string> names;
    TimeMeasure* getTimeMeasure(const OMString& name, int32_t) override
    {
        names.push_back(name.str());
        // Makes distinct markers 1, 2, 3 and so on. The name was added first, so the size is at
        // least 1 and the pointer is not null. It must not be dereferenced.
        return reinterpret_cast<TimeMeasure*>(names.size());
    }
};

TEST_F(DeviceManagerTest, TimeMeasurementsNeedTheProcessWideManager)
{
    // A precondition: an instance left behind by another test would make the missing-manager half
    // of this test meaningless, so the test stops here.
    ASSERT_EQ(ITimeMeasurementMgr::GetInstance(), nullptr);
    EXPECT_EQ(manager.setupRelations(true), 0);
    EXPECT_TRUE(logged("TarnDeviceManager::setupRelations() pITimeMeasurementMgr is NULL !"));
    EXPECT_EQ(manager.getTimeMeasure(0), nullptr);

    // The number becomes part of each name, so it has to be set before the measurements are
    // requested.
    manager.setTuNumber(2);
    // Creating the object is all it takes for setupRelations to find a manager; it is not passed
    // to the device manager anywhere.
    NamingTimeMeasurementMgr measures;
    EXPECT_EQ(manager.setupRelations(true), 1);
    // The names are compared in request order. initKelvo2Tool appears twice because the manager
    // asks for it twice.
    EXPECT_EQ(measures.names,
              (std::vector<std::string>{"TarnDeviceManager [2]:writeAllParam", "TarnDeviceManager [2]:readAllParam",
                                        "TarnDeviceManager [2]:updateToolSW", "TarnDeviceManager [2]:initKelvo2Tool",
                                        "TarnDeviceManager [2]:initKelvo2Tool", "TarnDeviceManager [2]:initKelvo3Tool",
                                        "TarnDeviceManager [2]:initBTTool"}));
    for (int i = 0; i < TarnDeviceManager::timeMeasureCount; ++i)
        EXPECT_NE(manager.getTimeMeasure(i), nullptr);
    // Clears the stored pointers while measures still exists: as a local it is destroyed before
    // the fixture's manager.
    EXPECT_EQ(manager.setupRelations(false), 1);
    for (int i = 0; i < TarnDeviceManager::timeMeasureCount; ++i)
        EXPECT_EQ(manager.getTimeMeasure(i), nullptr);
}

} // namespace
