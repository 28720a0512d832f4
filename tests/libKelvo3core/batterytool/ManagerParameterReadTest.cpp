// The manager's reads of the docked tool: the parameter read after a connection (a full read only for a tool
// whose signature differs from the one read last), the device-parameter entry points (battery tool types here,
// every other type to the generic manager, nothing read while the tool runs), the status word, the tightening
// counter, the interface version and one named item.
#include "ManagerReadsFixture.h"

#include "tarn/UWBTrackerManagerTarnSession.h"
#include "toolparams/MaintenanceAlarm.h"
#include "toolparams/ToolError.h"

#include <algorithm>

namespace managerparameterreadtest {

using Strings = std::vector<std::string>;

// Adds one shortcut to the shared fixture. In each test the scripted tool records the calls it
// gets, so the order of calls is checked as well as the code and text returned.
class ManagerParameterReadTest : public ManagerReadsFixture {
public:
    // Returns 0 on success, otherwise the code of the step that failed. The text is the tool's own
    // answer and shows which path was taken: "all of ..." for a full read, "dynamic of ..." for a
    // short one.
    int readParameters(OMString& text) { return manager->readStaticOrDynamicToolParameters(text); }
};

// Three reads in a row walk through the signature history. SIG-A meets an empty history and is
// read in full, SIG-A again needs only the dynamic part, and SIG-B differs from the kept SIG-A and
// is read in full.
TEST_F(ManagerParameterReadTest, OnlyAToolWithAnotherSignatureIsReadInFull)
{
    dock();
    OMString text;
    ASSERT_EQ(0, readParameters(text));
    EXPECT_EQ("all of SIG-A", text.str());
    EXPECT_TRUE(manager->isToolParametersRead());
    ASSERT_EQ(0, readParameters(text));
    EXPECT_EQ("dynamic of SIG-A", text.str());
    script().signature = "SIG-B";
    ASSERT_EQ(0, readParameters(text));
    EXPECT_EQ("all of SIG-B", text.str());
    // The signature is asked for before each read, since it decides the path. The short path first
    // reloads the kept text of the last full read and only then reads the dynamic values.
    EXPECT_EQ(
        (Strings{"readToolSignature", "readAllParameters 0", "readToolSignature", "loadToolParameters all of SIG-A",
                 "readDynamicToolParameters", "readToolSignature", "readAllParameters 0"}),
        script().calls());
    // The message quotes the kept signature, not the new one. The double space in the first text
    // is the empty history, and the third text names SIG-A although SIG-B has just been read.
    const Strings messages = messagesOf("readStaticOrDynamicToolParameters");
    EXPECT_EQ((Strings{"Previous signature is different  thus, read all parameters...",
                       "Previous signature is the same thus, read only dynamic parameters...",
                       "Previous signature is different SIG-A thus, read all parameters..."}),
              messages);
    // The tool's information follows each successful read.
    EXPECT_EQ(3, logs.count(" SerialNumber:S1"));
}

// An empty signature equals the empty history, so a plain comparison would choose the short path
// with nothing to reload. Both reads must therefore be full.
TEST_F(ManagerParameterReadTest, AToolWithoutASignatureIsReadInFullEachTime)
{
    // Nothing is kept at first: an empty signature is none, not the one kept.
    dock();
    script().signature = "";
    OMString text;
    ASSERT_EQ(0, readParameters(text));
    ASSERT_EQ(0, readParameters(text));
    EXPECT_EQ("all of ", text.str());
    EXPECT_EQ((Strings{"readToolSignature", "readAllParameters 0", "readToolSignature", "readAllParameters 0"}),
              script().calls());
}

// Each case makes one step of the read fail with 9. The steps after it must not run, and its code
// must come back unchanged.
TEST_F(ManagerParameterReadTest, AFailedReadReportsItsCodeAndMarksTheParametersUnread)
{
    struct Case {
        const char* name;
        std::string signature;
        // A pointer to member lets each row name the status field it makes fail, so one loop body
        // serves all four steps.
        int ManagerReadsDetail::ReadsAnswers::*failing;
        Strings calls;
        std::string message;
        // Only a failed signature request leaves the parameters marked as read, because nothing
        // has been replaced by then. Once a full read, a reload or a dynamic read has failed, they
        // count as unread and the motor data as invalid.
        bool parametersReadAfter;
    };
    const Case cases[] = {
        {"signature",
         "SIG-A",
         &ManagerReadsDetail::ReadsAnswers::signatureStatus,
         {"readToolSignature"},
         "readToolSignature returns an error(9) !",
         true},
        {"full read",
         "SIG-B",
         &ManagerReadsDetail::ReadsAnswers::fullReadStatus,
         {"readToolSignature", "readAllParameters 0"},
         "reading tool parameters returns an error(9) !",
         false},
        {"reload",
         "SIG-A",
         &ManagerReadsDetail::ReadsAnswers::loadStatus,
         {"readToolSignature", "loadToolParameters all of SIG-A"},
         "reading tool parameters returns an error(9) !",
         false},
        {"dynamic read",
         "SIG-A",
         &ManagerReadsDetail::ReadsAnswers::dynamicReadStatus,
         {"readToolSignature", "loadToolParameters all of SIG-A", "readDynamicToolParameters"},
         "reading tool parameters returns an error(9) !",
         false},
    };
    dock();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script().reset();
        OMString text;
        // This good read puts SIG-A into the history and marks the parameters read. Without it,
        // the two SIG-A cases that must reach the reload would take the full path instead.
        ASSERT_EQ(0, readParameters(text));
        // The flag is lowered after the good read, so a raised flag at the end of the case can
        // only come from the failing one.
        manager->getItsToolError()->setBToolMotorDataInvalid(false);
        script().clear();
        logs.clear();
        script().signature = c.signature;
        script().*c.failing = 9;
        EXPECT_EQ(9, readParameters(text));
        EXPECT_EQ(c.calls, script().calls());
        EXPECT_TRUE(logs.contains(c.message));
        EXPECT_EQ(c.parametersReadAfter, manager->isToolParametersRead());
        EXPECT_EQ(!c.parametersReadAfter, manager->getItsToolError()->getBToolMotorDataInvalid());
    }
}

// The signature may be kept only after a successful read. Here SIG-A is kept and the read of SIG-B
// fails with 7. The next SIG-B still differs from SIG-A and is read in full; had SIG-B been kept,
// the reload would bring back the data of the wrong tool.
TEST_F(ManagerParameterReadTest, AFailedFullReadKeepsTheHistorySoTheNextReadIsFullAgain)
{
    dock();
    OMString text;
    ASSERT_EQ(0, readParameters(text));
    script().signature = "SIG-B";
    script().fullReadStatus = 7;
    EXPECT_EQ(7, readParameters(text));
    script().fullReadStatus = 0;
    script().clear();
    ASSERT_EQ(0, readParameters(text));
    EXPECT_EQ((Strings{"readToolSignature", "readAllParameters 0"}), script().calls());
    // A successful read lets the status reports through again.
    manager->setBToolHasBadData(true);
    ASSERT_EQ(0, readParameters(text));
    // Cleared after the read, so that only lines written by the status callback count.
    logs.clear();
    manager->statusCallback(current()->getItsITarnSession(), 0x0400);
    EXPECT_FALSE(logs.contains(" Tool has bad Data"));
}

// The tracker session is made, kept or ended by a successful parameter read, on the full path as
// well as on the short one.
TEST_F(ManagerParameterReadTest, TheTrackerSessionFollowsTheToolsAccessory)
{
    dock();
    OMString text;
    script().trackerFitted = true;
    ASSERT_EQ(0, readParameters(text));
    TarnDeviceManagerImplementationPkg::UWBTrackerManagerTarnSession* tracker
        = manager->getItsUWBTrackerManagerTarnSession();
    ASSERT_NE(nullptr, tracker);
    ASSERT_EQ(0, readParameters(text));
    // The second read takes the short path and must reuse the session: same pointer, and the
    // connection reported to the client once in total, not once per read.
    EXPECT_EQ(tracker, manager->getItsUWBTrackerManagerTarnSession());
    const std::string trackerConnect = "reportTarnDeviceStatus "
                                       + std::to_string(
                                           TarnDeviceManagerSpecificationPkg::Enum_DEVICE_STATE_UWB_TRACKER_CONNECT);
    // The space after the number ends it, so a state whose number only begins with the same digits
    // is not counted.
    EXPECT_EQ(1, client.count(trackerConnect + " "));
    // A tool without a tracker ends the tracker left by the one before.
    script().trackerFitted = false;
    script().signature = "SIG-B";
    ASSERT_EQ(0, readParameters(text));
    EXPECT_EQ(nullptr, manager->getItsUWBTrackerManagerTarnSession());
    // A failed read leaves the tracker as it is.
    script().trackerFitted = true;
    // SIG-B was kept by the read before, so this read takes the short path and reaches the failing
    // dynamic step. The accessory is fitted again, yet no session may appear, because the read did
    // not succeed.
    script().dynamicReadStatus = 1;
    EXPECT_EQ(1, readParameters(text));
    EXPECT_EQ(nullptr, manager->getItsUWBTrackerManagerTarnSession());
}

// No tool is docked here. The codes differ by operation: 2 for the parameter reads, 1 for the
// status, counter and version reads, and 0 for the named item, where 0 means not read and 1 means
// read.
TEST_F(ManagerParameterReadTest, WithoutAToolEveryReadAnswersItsCodeAndLogsItsText)
{
    struct Row {
        const char* operation;
        std::function<int()> call;
        int result;
        const char* message;
    };
    OMString text;
    OctetData data;
    // The start values are chosen so that a write shows. The two flags start as true and must come
    // back false, while the counters 5 and 6 must stay untouched.
    bool toolRunning = true;
    bool tighteningRunning = true;
    uint32_t counter = 5;
    uint32_t partial = 6;
    const Row rows[] = {
        {"readStaticOrDynamicToolParameters", [&] { return readParameters(text); }, 2,
         " itsBatteryToolManagerTarnSession is NULL !"},
        {"readAllDeviceParameters",
         [&] { return manager->readAllDeviceParameters(Enum_DEVICE_TYPE_BATTERY_TOOL, text, false); }, 2,
         " ItsBatteryToolManagerTarnSession is NULL !"},
        {"readDeviceParameter",
         [&] {
             return manager->readDeviceParameter(Enum_DEVICE_TYPE_BATTERY_TOOL_PARAMETERS, Enum_DeviceParameterId(7),
                                                 text);
         },
         2, " ItsBatteryToolManagerTarnSession is NULL !"},
        {"readDeviceAlpRefHandler", [&] { return manager->readDeviceAlpRefHandler("Name", data, 0); }, 0,
         " ItsBatteryToolManagerTarnSession is NULL !"},
        {"readToolStatus", [&] { return manager->readToolStatus(); }, 1, "itsBatteryToolManagerTarnSession is NULL !"},
        {"isToolRunning", [&] { return manager->isToolRunning(toolRunning); }, 1,
         "itsBatteryToolManagerTarnSession is NULL !"},
        {"isTighteningRunning", [&] { return manager->isTighteningRunning(tighteningRunning); }, 1,
         "itsBatteryToolManagerTarnSession is NULL !"},
        {"readToolTighteningCounter", [&] { return manager->readToolTighteningCounter(counter, partial); }, 1,
         " no tool found"},
        {"readAPIVersion", [&] { return manager->readAPIVersion(text, text); }, 1,
         " itsBatteryToolManagerTarnSession is NULL !"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.operation);
        logs.clear();
        EXPECT_EQ(row.result, row.call());
        // The whole list is compared, so each operation logs exactly one message. The texts differ
        // in their leading space and capital letter and must match to the character.
        EXPECT_EQ(Strings{row.message}, messagesOf(row.operation));
        EXPECT_EQ(0, client.runningAsked.load());
    }
    EXPECT_FALSE(toolRunning);
    EXPECT_FALSE(tighteningRunning);
    EXPECT_EQ(5u, counter);
    EXPECT_EQ(6u, partial);
}

// Covers both battery tool types against each state that is not idle. The two parameter reads
// return the code of that state, while the named item has no code to give and answers 0.
TEST_F(ManagerParameterReadTest, NothingIsReadUnlessTheClientSaysTheToolIsIdle)
{
    dock();
    current()->answer = 0;
    for (Enum_DeviceType type : {Enum_DEVICE_TYPE_BATTERY_TOOL, Enum_DEVICE_TYPE_BATTERY_TOOL_PARAMETERS}) {
        for (const IdleCase& c : notIdleCases()) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(type));
            OMString text;
            OctetData data;
            apply(c);
            EXPECT_EQ(c.result, manager->readAllDeviceParameters(type, text, true));
            EXPECT_EQ(c.result, manager->readDeviceParameter(type, Enum_DeviceParameterId(7), text));
            EXPECT_EQ(0, manager->readDeviceAlpRefHandler("Name", data, 0));
            EXPECT_EQ(Strings{}, script().calls());
            // The three entry points ask the client once each, which makes 3. Without a callback
            // there is nobody to ask, and the read is refused with a message instead of going
            // ahead.
            EXPECT_EQ(c.withCallBack ? 3 : 0, client.runningAsked.load());
            const Strings noCallBack{" ItsIBatteryToolManagerCallBack is null !"};
            EXPECT_EQ(c.withCallBack ? Strings{} : noCallBack, messagesOf("readAllDeviceParameters"));
            EXPECT_EQ(c.withCallBack ? Strings{} : noCallBack, messagesOf("readDeviceParameter"));
            EXPECT_EQ(c.withCallBack ? Strings{} : Strings{" getItsIBatteryToolManagerCallBack is null !"},
                      messagesOf("readDeviceAlpRefHandler"));
        }
        idle();
        OMString text;
        EXPECT_EQ(0, manager->readAllDeviceParameters(type, text, true));
        // The second type finds the tool read already.
        EXPECT_EQ(type == Enum_DEVICE_TYPE_BATTERY_TOOL ? "all of SIG-A" : "dynamic of SIG-A", text.str());
        EXPECT_EQ(0, manager->readDeviceParameter(type, Enum_DeviceParameterId(7), text));
        EXPECT_EQ("S1", text.str());
        manager->getItsToolError()->setBToolMotorDataInvalid(false);
    }
}

// The client answers the manager's question by asking the manager in turn. A lock held during the
// question must therefore let the same thread in again, or this test would hang.
TEST_F(ManagerParameterReadTest, TheClientMayAskTheManagerItselfWhileTheLockIsHeld)
{
    dock();
    current()->answer = 0;
    client.askManager = manager.get();
    OMString text;
    // 0x4000 is the bit of a running tool, so the read is refused with 4. With 0x8000 alone, a
    // tightening without a running tool, the read goes ahead.
    current()->deviceStatus = 0x4000;
    EXPECT_EQ(4, manager->readAllDeviceParameters(Enum_DEVICE_TYPE_BATTERY_TOOL, text, false));
    current()->deviceStatus = 0x8000;
    manager->setBToolHasBadData(true);
    EXPECT_EQ(0, manager->readAllDeviceParameters(Enum_DEVICE_TYPE_BATTERY_TOOL, text, false));
    EXPECT_EQ("all of SIG-A", text.str());
    logs.clear();
    manager->statusCallback(current()->getItsITarnSession(), 0x0400);
    EXPECT_FALSE(logs.contains(" Tool has bad Data"));
}

// These types must neither reach the docked tool nor cause a question to the client; both entry
// points return 1 for them.
TEST_F(ManagerParameterReadTest, OtherDeviceTypesGoToTheGenericManager)
{
    dock();
    for (Enum_DeviceType type :
         {Enum_DEVICE_TYPE_BARCODE_SCANNER, Enum_DEVICE_TYPE_BATTERY_TOOL_SECOND, Enum_DEVICE_TYPE_UWB_TRACKER}) {
        SCOPED_TRACE(type);
        logs.clear();
        OMString text;
        EXPECT_EQ(1, manager->readAllDeviceParameters(type, text, false));
        EXPECT_EQ(1, manager->readDeviceParameter(type, Enum_DeviceParameterId(7), text));
        EXPECT_EQ(Strings{}, script().calls());
        EXPECT_EQ(0, client.runningAsked.load());
        // The tracker type is the generic manager's own: it has no tracker session.
        EXPECT_EQ(type == Enum_DEVICE_TYPE_UWB_TRACKER ? 2 : 0, logs.count("no TARN session found !"));
    }
    const Strings events = eventLog.texts();
    // The event log is not cleared inside the loop, so the count covers all three types. Two
    // events are one for each of the two calls made with the type numbered 46.
    EXPECT_EQ(2, std::count_if(events.begin(), events.end(), [](const std::string& event) {
                  return event.find("Not a generic DEVICE TYPE 46") != std::string::npos;
              }));
}

// Tightening is bit 0x8000 and running is bit 0x4000, each read without regard to the other.
// 0x3FFF sets every bit but these two and must give false twice.
TEST_F(ManagerParameterReadTest, TheRunningTestsReadTheirBitOfTheStatusWord)
{
    struct Case {
        uint16_t word;
        int status;
        int result;
        bool tightening;
        bool tool;
    };
    const Case cases[] = {
        {0x8000, 0, 0, true, false},  {0x4000, 0, 0, false, true},  {0xC000, 0, 0, true, true},
        {0x3FFF, 0, 0, false, false}, {0xC000, 6, 6, false, false},
    };
    dock();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        current()->deviceStatus = c.word;
        current()->answer = c.status;
        logs.clear();
        // Both start as true, so a false result proves that the method wrote it, on failure too.
        bool tightening = true;
        bool tool = true;
        EXPECT_EQ(c.result, manager->isTighteningRunning(tightening));
        EXPECT_EQ(c.result, manager->isToolRunning(tool));
        EXPECT_EQ(c.tightening, tightening);
        EXPECT_EQ(c.tool, tool);
        EXPECT_EQ(c.status != 0 ? 1 : 0, logs.count("isTighteningRunning returns an error"));
        EXPECT_EQ(c.status != 0 ? 1 : 0, logs.count("isToolRunning returned an error"));
    }
}

// The status word stays the same over both rounds. Reports sent only on a change would leave the
// second round empty, so the refresh has to force them.
TEST_F(ManagerParameterReadTest, TheStatusRefreshReportsEveryStatusAgain)
{
    dock();
    current()->answer = 0;
    current()->deviceStatus = 0x8000 | 0x0001 | 0x2000;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        client.clear();
        ASSERT_EQ(0, manager->readToolStatus());
        Strings tightening;
        // Only the tightening reports are picked out, by prefix and in the order sent, because the
        // client records its other reports in the same list.
        for (const std::string& call : client.calls())
            if (call.rfind("reportTighteningStatus", 0) == 0)
                tightening.push_back(call);
        EXPECT_EQ((Strings{"reportTighteningStatus 2 0", "reportTighteningStatus 5 0", "reportTighteningStatus 6 0",
                           "reportTighteningStatus 7 1", "reportTighteningStatus 22 0"}),
                  tightening);
        // The triggers and the battery level are reported, both forced.
        EXPECT_EQ(2, client.count("reportSpindleStatus"));
        EXPECT_TRUE(manager->getToolStatus().getBToolMainTriggerStart());
        EXPECT_EQ(50u, manager->getToolStatus().getUiBatteryLevel());
    }
    // When the status read fails, its code is returned and the client gets no spindle report, so
    // it is never told of a state that was not read.
    current()->answer = 5;
    client.clear();
    EXPECT_EQ(5, manager->readToolStatus());
    EXPECT_EQ(1, logs.count("readDeviceStatus returns an error"));
    EXPECT_EQ(0, client.count("reportSpindleStatus"));
}

// The two numbers have different sources: the counter is read from the tool, the partial counter
// comes from maintenance alarm 2 in the session's parameters.
TEST_F(ManagerParameterReadTest, TheTighteningCounterReadReportsItsStatus)
{
    dock();
    current()->getToolParameters().getItsMaintenanceAlarm(2)->setUiPartialCounter(17);
    uint32_t counter = 1;
    uint32_t partial = 2;
    script().counter = 1234;
    EXPECT_EQ(0, manager->readToolTighteningCounter(counter, partial));
    EXPECT_EQ(1234u, counter);
    EXPECT_EQ(17u, partial);
    script().counterStatus = 6;
    script().counter = 99;
    // Set back to 1 because the good read left 1234 here. After the failure it must still be 1 and
    // not the 99 the tool holds.
    counter = 1;
    EXPECT_EQ(6, manager->readToolTighteningCounter(counter, partial));
    EXPECT_EQ(1u, counter);
    EXPECT_EQ(1, logs.count(" readToolTighteningCounter returns Error"));
}

// A version that is not handled gives 12, and a failed version read gives its own code. In both
// cases the session must stay unprepared.
TEST_F(ManagerParameterReadTest, OnlyAHandledInterfaceVersionPreparesTheSession)
{
    struct Case {
        int version;
        int status;
        int result;
        bool prepared;
    };
    const Case cases[] = {{40, 0, 0, true},   {1, 0, 0, true},   {62, 0, 0, true}, {31, 0, 12, false},
                          {37, 0, 12, false}, {0, 0, 12, false}, {36, 1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        ManagerFixtureDetail::ToolScript tool;
        tool.apiVersion = c.version;
        tool.apiStatus = c.status;
        // Each case docks a new tool, so the calls recorded by its session belong to that case
        // alone.
        RecordingSession* session = dock(tool);
        OMString version;
        OMString versionByte;
        EXPECT_EQ(c.result, manager->readAPIVersion(version, versionByte));
        // Both texts are filled in on the refused and failed reads too, so a caller can still show
        // which version was met.
        EXPECT_EQ(std::to_string(c.version), version.str());
        EXPECT_EQ("0A", versionByte.str());
        // The order matters: the version's objects are created first, then the reference file is
        // updated, and init comes last.
        const Strings prepared{"instanciate " + std::to_string(c.version),
                               "updateAlpRefXMLFile " + std::to_string(c.version), "init"};
        EXPECT_EQ(c.prepared ? prepared : Strings{}, session->calls());
        // The logs are not cleared between cases. The count still holds, because the message
        // contains the version and no version appears twice.
        EXPECT_EQ(c.result == 12 ? 1 : 0, logs.count("API " + std::to_string(c.version) + " Not handled"));
    }
}

// The named item reports success as 1, the reverse of the other reads, where 0 means success.
TEST_F(ManagerParameterReadTest, ANamedItemIsReadWholeForAnIdleTool)
{
    dock();
    idle();
    OctetData data;
    // The 5 given here does not reach the session, which is asked with 0 0, so the item comes back
    // whole.
    EXPECT_EQ(1, manager->readDeviceAlpRefHandler("EEPROMRevision", data, 5));
    // The string is built from pointer and length, so no terminating zero is needed after the
    // item's bytes.
    EXPECT_EQ("ITEM", std::string(reinterpret_cast<const char*>(data.getData()), data.getLength()));
    EXPECT_EQ((Strings{"readAlpReference EEPROMRevision 0 0"}), script().calls());
    EXPECT_EQ(Strings{}, messagesOf("readDeviceAlpRefHandler"));
    script().itemRead = false;
    EXPECT_EQ(0, manager->readDeviceAlpRefHandler("EEPROMRevision", data, 0));
    EXPECT_EQ(Strings{" readAlpReference returned false !"}, messagesOf("readDeviceAlpRefHandler"));
}

} // namespace managerparameterreadtest
