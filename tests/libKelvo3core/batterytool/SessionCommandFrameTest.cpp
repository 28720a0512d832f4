// The session's selections, modes and tool controls: the bytes each writes to its reference on the interface
// versions that have the frame, what the versions without it answer, the missing adapter, and the failures of
// the list writes and gated commands.
#include "LogLevelScope.h"
#include "SessionFixture.h"

#include "toolconfig/TUConfig.h"
#include "toolframes/APSelectBT.h"
#include "toolframes/PSetSelectBT.h"
#include "toolframes/BatteryToolAPIAdapter.h"
#include "toolframes/ToolLockBT.h"
#include "toolframes/ToolLocksBT.h"

#include <functional>

namespace sessioncommandframetest {
namespace {

// Runs the session's frame operations against a fake device and compares the bytes that reach each
// reference. The interface version given to makeSession decides which frames exist; version 0
// gives a session without an adapter. Frames with a simple layout are written out as bytes, while
// the larger ones are compared with what the session's own adapter builds, so those tests check
// the transfer and not the layout. Refused writes are scripted on the device by reference number.
class SessionCommandFrameTest : public SessionFixture {
protected:
    SessionCommandFrameTest()
    {
        // These rows are added in the constructor so that they are in place before a test makes
        // its session.
        references.push_back({"ToolOutputs", 240, 2, ""});
        references.push_back({"BTTUParameter", 241, 512, ""});
        references.push_back({"BatchAction", 242, 2, ""});
    }

    // Every write to the reference as the tool's byte stream, in order.
    std::vector<std::vector<uint8_t>> allWrittenBytes(const std::string& name)
    {
        // Repeated attempts of a refused write appear as entries of their own, which the tool lock
        // test counts on.
        std::vector<std::vector<uint8_t>> out;
        for (const FakeTarnSession::Call& call : writesTo(name))
            out.push_back(bytesOf(call.words));
        return out;
    }
};

// One row of the version table. The null values are checks too: a null reference demands that the
// device saw no call at all, and a null message demands that no record contains "Error".
struct FrameCase {
    const char* name;
    int version;
    std::function<int(SessionFixture::Session&)> operation;
    int result;
    const char* reference; // where the frame goes (null: nothing may be written anywhere)
    std::vector<std::vector<uint8_t>> writes; // the tool byte streams written, in order
    const char* message; // a record the operation logs, or null
};

TEST_F(SessionCommandFrameTest, WritesTheFrameOfTheInterfaceVersion)
{
    using S = SessionFixture::Session;
    // Most rows come in pairs on both sides of the version where a frame starts, such as legacy
    // mode at 41 and 42 or the fixture mode at 49 and 50. The code for a missing frame depends on
    // the operation: the fixture mode gives 1, legacy mode gives 12 and logs no error. Values go
    // out high byte first, so 0x1234 becomes 12 34, and an output mask of 0x10000 is refused
    // because it does not fit 16 bits. Formatting takes one frame with 0xFF at version 32, but
    // eight frames numbered 1 to 8 from 33.
    const std::vector<FrameCase> cases = {
        {"remote control mode",
         33,
         [](S& s) { return s.selectRemoteControlMode(0x1234); },
         0,
         "Mode",
         {{0x02, 0x00, 0x12, 0x34}},
         nullptr},
        {"remote control mode of a fixture",
         50,
         [](S& s) { return s.selectRemoteControlModeFixture(5); },
         0,
         "Mode",
         {{0x06, 0x00, 0x00, 0x05}},
         nullptr},
        {"fixture mode before 50",
         49,
         [](S& s) { return s.selectRemoteControlModeFixture(5); },
         1,
         nullptr,
         {},
         "Error while building RemoteControlModeSelect frame"},
        {"screen test image",
         34,
         [](S& s) { return s.selectScreenTestImage(3); },
         0,
         "Mode",
         {{0x05, 0x00, 0x00, 0x03}},
         nullptr},
        {"screen test before 34",
         33,
         [](S& s) { return s.selectScreenTestImage(3); },
         12,
         nullptr,
         {},
         "Error while building ScreenTestSelect frame, tReturn = 12"},
        {"legacy mode", 42, [](S& s) { return s.setLegacyMode(true); }, 0, "Mode", {{0xFF, 0x00, 0x80, 0x00}}, nullptr},
        {"legacy mode left",
         42,
         [](S& s) { return s.setLegacyMode(false); },
         0,
         "Mode",
         {{0xFF, 0x00, 0x00, 0x00}},
         nullptr},
        {"legacy mode at 41", 41, [](S& s) { return s.setLegacyMode(true); }, 12, nullptr, {}, nullptr},
        {"wireless standalone",
         44,
         [](S& s) { return s.setWirelessMode(true); },
         0,
         "Mode",
         {{0x00, 0x10, 0x00, 0x01}},
         nullptr},
        {"wireless before 44",
         43,
         [](S& s) { return s.setWirelessMode(true); },
         1,
         nullptr,
         {},
         "Error while building WirelessMode frame"},
        {"tool outputs",
         50,
         [](S& s) { return s.setToolOutputsControl(0x0102); },
         0,
         "ToolOutputs",
         {{0x00, 0x01, 0x01, 0x02}},
         nullptr},
        {"tool outputs above 16 bits",
         50,
         [](S& s) { return s.setToolOutputsControl(0x10000); },
         1,
         nullptr,
         {},
         "Error while building ToolOutputs frame"},
        {"tool outputs before 50",
         49,
         [](S& s) { return s.setToolOutputsControl(1); },
         1,
         nullptr,
         {},
         "Error while building ToolOutputs frame"},
        {"format at 32",
         32,
         [](S& s) { return s.setFormatNAND(0x0010); },
         0,
         "DeleteStoredData",
         {{0x58, 0xFF, 0x00, 0x10}},
         nullptr},
        {"format from 33",
         33,
         [](S& s) { return s.setFormatNAND(0x0010); },
         0,
         "DeleteStoredData",
         {{0x58, 1, 0x00, 0x10},
          {0x58, 2, 0x00, 0x10},
          {0x58, 3, 0x00, 0x10},
          {0x58, 4, 0x00, 0x10},
          {0x58, 5, 0x00, 0x10},
          {0x58, 6, 0x00, 0x10},
          {0x58, 7, 0x00, 0x10},
          {0x58, 8, 0x00, 0x10}},
         nullptr},
        {"tuning start",
         34,
         [](S& s) { return s.setStartStopMotorTuning(true); },
         0,
         "Command",
         {{0x00, 0x01}},
         nullptr},
        {"tuning stop",
         34,
         [](S& s) { return s.setStartStopMotorTuning(false); },
         0,
         "Command",
         {{0x00, 0x00}},
         nullptr},
        {"tuning stop at 32",
         32,
         [](S& s) { return s.setStartStopMotorTuning(false); },
         1,
         nullptr,
         {},
         "Error while building frame"},
        {"gyro calibration", 57, [](S& s) { return s.startGyroCalibration(); }, 0, "Command", {{0x40, 0x00}}, nullptr},
        {"gyro calibration at 56", 56, [](S& s) { return s.startGyroCalibration(); }, 12, nullptr, {}, nullptr},
        {"batch action before 36",
         35,
         [](S& s) { return s.setBatchAction(2, 5); },
         1,
         nullptr,
         {},
         "Error while building batchAction frame, tReturn = 1"},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Several rows in turn write to Mode and are compared with the complete list of writes, so
        // the table relies on makeSession leaving no calls or log records of the row before.
        Session& s = makeSession(c.version);
        EXPECT_EQ(c.operation(s), c.result);
        if (c.reference != nullptr) {
            EXPECT_EQ(allWrittenBytes(c.reference), c.writes);
        } else {
            // Reads count here as well, so an operation without a frame must not even query the
            // tool.
            EXPECT_TRUE(device.allCalls().empty());
        }
        if (c.message != nullptr) {
            EXPECT_TRUE(logs.contains(c.message)) << c.message;
        } else {
            EXPECT_FALSE(logs.contains("Error")) << logs.find("Error");
        }
    }
}

TEST_F(SessionCommandFrameTest, SelectionsAndToolEventsGoWhole)
{
    Session& s = makeSession(56);
    // The expected frames are built by the adapter of the session under test, so both sides use
    // the same interface version.
    BatteryToolAPIAdapter& adapter = *s.getItsBatteryToolAPIAdapter();
    APSelectBT ap;
    ap.setUiId(4);
    PSetSelectBT pset;
    pset.setUiId(9);
    OMList<Enum_BTToolEvent> first;
    first.add(static_cast<Enum_BTToolEvent>(1));
    // Stays empty, so the event frame is built from one filled and one empty list.
    const OMList<Enum_BTToolEvent> second;
    RhpBinary apFrame, psetFrame, eventFrame;
    ASSERT_TRUE(adapter.buildFrameAPSelect(apFrame, ap));
    ASSERT_TRUE(adapter.buildFramePSetSelect(psetFrame, pset));
    ASSERT_TRUE(adapter.buildFrameToolEvent(eventFrame, first, second));
    // References are written in whole words, so a frame with an odd number of bytes is padded with
    // a zero: 5 bytes become (5 + 1) / 2 * 2 = 6, while 6 stay 6.
    auto bytes = [](const RhpBinary& frame) {
        std::vector<uint8_t> out(frame.getData(), frame.getData() + frame.getLength());
        out.resize((out.size() + 1) / 2 * 2, 0);
        return out;
    };

    EXPECT_EQ(s.selectAP(&ap), 0);
    EXPECT_EQ(lastWrittenBytes("APSelect"), bytes(apFrame));
    EXPECT_EQ(s.selectPSet(&pset), 0);
    EXPECT_EQ(lastWrittenBytes("PSetSelect"), bytes(psetFrame));
    EXPECT_EQ(s.setToolEvent(first, second), 0);
    EXPECT_EQ(lastWrittenBytes("ToolEvent"), bytes(eventFrame));

    // Four refusals are scripted because a refused write is repeated; with fewer, a later attempt
    // would succeed. The caller gets 1, and the status 5 is found in the log alone.
    device.scriptWrites(numberOf("APSelect"), {5, 5, 5, 5});
    EXPECT_EQ(s.selectAP(&ap), 1);
    EXPECT_TRUE(logs.contains("Error when writing ref APSelect error = 5"));
    // A null selection is answered as a failed frame build, with a log record instead of a crash.
    EXPECT_EQ(s.selectPSet(nullptr), 1);
    EXPECT_TRUE(logs.contains("Error while building PSetSelect frame"));
}

TEST_F(SessionCommandFrameTest, SessionWordsGoNativeToTheirReferences)
{
    // Version 36 is the first with the batch action, which the table above shows refused at 35.
    Session& s = makeSession(36);
    EXPECT_EQ(s.setBatchAction(2, 5), 0);
    // Compared as words and not as a byte stream: each argument fills one word unchanged, so
    // 0x0102 stays 0x0102.
    EXPECT_EQ(deviceWords("BatchAction"), (std::vector<uint16_t>{2, 5}));
    EXPECT_EQ(s.setStartAcknowledge(7, 0x0102), 0);
    EXPECT_EQ(deviceWords("StartAcknowledge"), (std::vector<uint16_t>{7, 0x0102}));
    EXPECT_EQ(s.setToolMutex(0x0003), 0);
    EXPECT_EQ(deviceWords("ToolMutex"), (std::vector<uint16_t>{3}));

    device.scriptWrites(numberOf("ToolMutex"), {5, 5, 5, 5});
    EXPECT_EQ(s.setToolMutex(1), 1);
    EXPECT_TRUE(logs.contains("Error when writing ref ToolMutex error = 5"));
}

TEST_F(SessionCommandFrameTest, MaintenanceModeSetsTheLiveResultModeFirst)
{
    // Without an adapter the call fails with 1, yet the live result mode is already on and the
    // notified flag already cleared. Both changes come before the adapter check, and a caller
    // cannot take the failure to mean that the session is unchanged.
    Session& bare = makeSession(0);
    bare.setBLiveResultNotified(true);
    EXPECT_EQ(bare.setMaintenanceMode(true, OMList<uint32_t>({1, 7})), 1);
    EXPECT_TRUE(bare.getBLiveResultMode());
    EXPECT_FALSE(bare.getBLiveResultNotified());
    EXPECT_TRUE(logs.contains("itsBatteryToolAPIAdapter is NULL"));

    Session& s = makeSession(34);
    // Starts from the opposite value, so that the false found afterwards has to come from the
    // call.
    s.setBLiveResultMode(true);
    const OMList<uint32_t> services({2});
    EXPECT_EQ(s.setMaintenanceMode(false, services), 0);
    EXPECT_FALSE(s.getBLiveResultMode());
    RhpBinary expected;
    ASSERT_EQ(s.getItsBatteryToolAPIAdapter()->buildFrameSetMaintenanceMode(expected, false, services), 0);
    EXPECT_EQ(lastWrittenBytes("Mode"),
              std::vector<uint8_t>(expected.getData(), expected.getData() + expected.getLength()));

    // At version 32 the frame cannot be built: the adapter's code 12 is passed on to the caller
    // and nothing reaches Mode.
    Session& old = makeSession(32);
    EXPECT_EQ(old.setMaintenanceMode(true, services), 12);
    EXPECT_TRUE(logs.contains("Error while building setMaintenanceMode frame, tReturn = 12"));
    EXPECT_TRUE(writesTo("Mode").empty());
}

TEST_F(SessionCommandFrameTest, EveryFrameOperationNeedsTheAdapter)
{
    using S = SessionFixture::Session;
    // Null pointers are fine as arguments here because the missing adapter has to be noticed
    // before an argument is used. An operation that looked at its argument first would crash or
    // log something else.
    const std::vector<std::function<int(S&)>> operations = {
        [](S& s) { return s.selectAP(nullptr); },
        [](S& s) { return s.selectPSet(nullptr); },
        [](S& s) { return s.selectRemoteControlMode(1); },
        [](S& s) { return s.selectRemoteControlModeFixture(1); },
        [](S& s) { return s.selectScreenTestImage(1); },
        [](S& s) { return s.setLegacyMode(true); },
        [](S& s) { return s.setWirelessMode(true); },
        [](S& s) { return s.setTUParameter(nullptr); },
        [](S& s) { return s.setToolEvent(OMList<Enum_BTToolEvent>(), OMList<Enum_BTToolEvent>()); },
        [](S& s) { return s.setToolOutputsControl(1); },
        [](S& s) { return s.setToolLock(nullptr); },
        [](S& s) { return s.setFormatNAND(1); },
        [](S& s) { return s.setBatchAction(1, 1); },
        [](S& s) { return s.setStartStopMotorTuning(true); },
        [](S& s) { return s.startGyroCalibration(); },
    };
    Session& s = makeSession(0);
    for (size_t i = 0; i < operations.size(); ++i) {
        SCOPED_TRACE(i);
        // Cleared for each operation, so that the count of 1 below belongs to this one alone.
        logs.clear();
        EXPECT_EQ(operations[i](s), 1);
        EXPECT_EQ(logs.count("itsBatteryToolAPIAdapter is NULL"), 1);
    }
    // Checked once after the loop, so it covers all the operations together.
    EXPECT_TRUE(device.allCalls().empty());
}

TEST_F(SessionCommandFrameTest, ToolLockFramesStopAtTheFirstFailedWrite)
{
    Session& s = makeSession(32);
    // Three locks with different ids, so that the frames differ and can be told apart below.
    ToolLocksBT locks;
    for (int id : {1, 2, 3})
        locks.addItsToolLockBT(new ToolLockBT(static_cast<Enum_Tool_Lock>(id), 1));
    // One lock per frame at 32: three frames; the second is refused on each attempt.
    device.scriptWrites(numberOf("ToolLock"), {0, 5, 5, 5, 5});
    EXPECT_EQ(s.setToolLock(&locks), 1);
    const std::vector<std::vector<uint8_t>> written = allWrittenBytes("ToolLock");
    // One accepted write for the first lock and four refused attempts for the second make five. A
    // sixth entry would mean that the third lock was sent after the failure.
    ASSERT_EQ(written.size(), 5u);
    // Shows that the refused write carries the next lock and is not the first frame again.
    EXPECT_NE(written[0], written[1]);
    EXPECT_TRUE(logs.contains("Error when writing ref ToolLock error = 5"));

    ToolLocksBT none;
    // Holds the log level at INFO until the test ends, for the record about the empty list. A list
    // without locks yields no frame, and that is answered with 1 and not taken as success.
    const LogLevelScope verbose(Loggable::INFO);
    logs.clear();
    EXPECT_EQ(s.setToolLock(&none), 1);
    EXPECT_TRUE(logs.contains("No tool lock frame has been returned from the building process"));
}

TEST_F(SessionCommandFrameTest, TUConfigIsTracedBeforeItsWrite)
{
    Session& s = makeSession(56);
    TUConfig config;
    config.setTTypeTU(static_cast<TYPE_TU>(2));
    config.newItsTUConfigBT();
    // Gives the tool configuration the same id as the TU it belongs to.
    config.newItsToolConfig()->setUiToolId(config.getUiTUId());
    device.scriptWrites(numberOf("BTTUParameter"), {5, 5, 5, 5});
    EXPECT_EQ(s.setTUParameter(&config), 1);
    // The trace goes to the manager's log and is there although the write failed, while the write
    // error goes to the session's log.
    EXPECT_TRUE(managerLog.contains("Send TUConfig"));
    EXPECT_TRUE(logs.contains("Error when writing ref BTTUParameter error = 5"));

    RhpBinary expected;
    ASSERT_TRUE(s.getItsBatteryToolAPIAdapter()->buildFrameTUConfig(expected, config));
    // The four scripted refusals were used up by the first call, so the same configuration now
    // goes through and its bytes can be compared.
    EXPECT_EQ(s.setTUParameter(&config), 0);
    EXPECT_EQ(lastWrittenBytes("BTTUParameter"),
              std::vector<uint8_t>(expected.getData(), expected.getData() + expected.getLength()));
}

} // namespace
} // namespace sessioncommandframetest
