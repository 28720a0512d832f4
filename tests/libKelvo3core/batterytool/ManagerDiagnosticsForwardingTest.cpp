// The manager's diagnostics operations that hand the call to the tool's session: without a tool each answers 1 and
// logs its own text (only when the log level allows it); with a tool the session gets the arguments unchanged,
// fills the out-arguments and its status comes back unchanged.
#include "ManagerFixture.h"
#include "LogLevelScope.h"

#include "serialization/UniqueIdentifier.h"
#include "toolframes/ADCDriver3BT.h"
#include "toolparams/RemovableAccessory.h"

namespace managerdiagnosticsforwardingtest {

using Manager = ManagerFixture::Manager;

// The three texts differ in the leading blank and the ending. Messages are compared whole, so each
// operation must be listed with its exact variant.
constexpr const char* A = " itsBatteryToolManagerTarnSession is NULL !";
constexpr const char* B = "itsBatteryToolManagerTarnSession is NULL !";
constexpr const char* C = " itsBatteryToolManagerTarnSession is NULL ! no tool found !";

// The out-arguments of the calls below.
struct Outs {
    RhpPositive first = 0;
    RhpPositive second = 0;
    RhpPositive third = 0;
    RhpPositive fourth = 0;
    // Seven because readDisplayButtonsStatus fills seven flags; getWirelessMode uses only the
    // first.
    bool flags[7] = {};
    OMString text;
    UniqueIdentifier guid;
    ADCDriver3BT readings;
    RemovableAccessory accessory;
};

// One row serves both situations: message is checked when no tool is docked, recorded when a
// session takes the call. The operation name is also looked for between bars in the log record, so
// it must match the logged name exactly.
struct Row {
    const char* operation;
    const char* message; // logged without a tool
    const char* recorded; // the session's record of the call
    std::function<int(Manager&, Outs&)> call;
};

// A new forwarding operation needs one row here to be covered by the three tests that loop over
// the table. Arguments appear in the recorded text as the session prints them, for example true as
// 1 and 0xFFFF as 65535.
std::vector<Row> diagnosticsOperations()
{
    return {
        {"flushAllTraceAndLog", A, "flushAllTraceAndLog", [](Manager& m, Outs&) { return m.flushAllTraceAndLog(); }},
        {"flushAllUsrInfo", A, "flushAllUsrInfo", [](Manager& m, Outs&) { return m.flushAllUsrInfo(); }},
        {"getBatteryVoltage", A, "getBatteryVoltage", [](Manager& m, Outs& o) { return m.getBatteryVoltage(o.first); }},
        {"getGyroCalibrationStatus", A, "getGyroCalibrationStatus",
         [](Manager& m, Outs& o) { return m.getGyroCalibrationStatus(o.first, o.second); }},
        {"getLogsAfterMotorTuning", A, "getLogsAfterMotorTuning 1",
         [](Manager& m, Outs& o) { return m.getLogsAfterMotorTuning(true, o.text); }},
        {"getStatusAfterMotorTuning", A, "getStatusAfterMotorTuning",
         [](Manager& m, Outs& o) { return m.getStatusAfterMotorTuning(o.text); }},
        {"getTuningStatus", A, "getTuningStatus",
         [](Manager& m, Outs& o) { return m.getTuningStatus(o.first, o.second); }},
        {"getWirelessMode", A, "getWirelessMode", [](Manager& m, Outs& o) { return m.getWirelessMode(o.flags[0]); }},
        {"readADCDriver3", B, "readADCDriver3", [](Manager& m, Outs& o) { return m.readADCDriver3(o.readings); }},
        {"readBatteryInfos", C, "readBatteryInfos 11 12 13 14",
         [](Manager& m, Outs& o) {
             // The scripted session prints the four values it receives and leaves them alone.
             // Distinct numbers make a swapped or dropped argument visible as a record other than
             // 11 12 13 14.
             o.first = 11;
             o.second = 12;
             o.third = 13;
             o.fourth = 14;
             return m.readBatteryInfos(o.first, o.second, o.third, o.fourth);
         }},
        {"readBatterySerialNumber", C, "readBatterySerialNumber",
         [](Manager& m, Outs& o) { return m.readBatterySerialNumber(o.text); }},
        {"readCustomizedProtocol", A, "readCustomizedProtocol",
         [](Manager& m, Outs& o) { return m.readCustomizedProtocol(o.guid); }},
        {"readDisplayButtonsStatus", B, "readDisplayButtonsStatus",
         [](Manager& m, Outs& o) {
             bool* f = o.flags;
             return m.readDisplayButtonsStatus(f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
         }},
        {"readRemovableAcccessoryParameters", C, "readRemovableAcccessoryParameters 65535",
         [](Manager& m, Outs& o) { return m.readRemovableAcccessoryParameters(0xFFFF, o.accessory); }},
        {"readTraces", A, "readTraces set", [](Manager& m, Outs& o) { return m.readTraces(&o.text); }},
        {"readTransducerTorque", A, "readTransducerTorque",
         [](Manager& m, Outs& o) { return m.readTransducerTorque(o.first, o.second); }},
    };
}

class ManagerDiagnosticsForwardingTest : public ManagerFixture {};

TEST_F(ManagerDiagnosticsForwardingTest, WithoutToolEachAnswersOneLogsItsTextAndLeavesTheOutArguments)
{
    // At this level error records still get through, which the check for one record per call
    // depends on.
    LogLevelScope level(Loggable::WARNING);
    for (const Row& row : diagnosticsOperations()) {
        Outs outs;
        // An empty text could not show that an operation had cleared it; this one can.
        outs.text = "kept";
        // Made anew for each row, because expectOneRecord accepts exactly one record and would
        // fail on those of earlier rows.
        SessionLogRecords recorded;
        EXPECT_EQ(1, row.call(*manager, outs)) << row.operation;
        expectOneRecord(recorded, row.operation, row.message);
        EXPECT_EQ("kept", outs.text.str()) << row.operation;
        // With a session, getWirelessMode and readDisplayButtonsStatus would set this flag to
        // true.
        EXPECT_FALSE(outs.flags[0]) << row.operation;
    }
}

TEST_F(ManagerDiagnosticsForwardingTest, WithoutToolAndTheLevelAtCriticalNothingIsLogged)
{
    // One step below ERROR keeps the manager's error records out, while the answer 1 must stay the
    // same.
    LogLevelScope level(Loggable::ERROR - 1);
    SessionLogRecords recorded;
    for (const Row& row : diagnosticsOperations()) {
        Outs outs;
        EXPECT_EQ(1, row.call(*manager, outs)) << row.operation;
    }
    EXPECT_TRUE(recorded.records().empty());
}

TEST_F(ManagerDiagnosticsForwardingTest, WithToolTheSessionGetsTheArgumentsAndItsStatusComesBack)
{
    manager->processConnect(stackSession(0x8001));
    RecordingSession* session = current();
    ASSERT_NE(nullptr, session);
    // Created after the connect, so that log lines written while connecting are not counted
    // against the forwarded calls.
    SessionLogRecords recorded;
    // Two statuses, so that neither a fixed return value nor one that turns failures into 1 would
    // pass: with 12 set in the session, each call must answer 12.
    for (int status : {0, 12}) {
        session->answer = status;
        for (const Row& row : diagnosticsOperations()) {
            Outs outs;
            EXPECT_EQ(status, row.call(*manager, outs)) << row.operation;
            // The newest record is compared, so the forwarded call has to be the last thing the
            // manager asks of the session.
            EXPECT_EQ(row.recorded, session->calls().back());
        }
    }
    // Even the calls that answered 12 leave no record: a failing status is handed back without
    // being logged here.
    EXPECT_TRUE(recorded.records().empty());
}

TEST_F(ManagerDiagnosticsForwardingTest, WithToolTheOutArgumentsAreTheSessions)
{
    manager->processConnect(stackSession(0x8001));
    ASSERT_NE(nullptr, current());
    Outs outs;
    // The returned status is ignored in this test; the session answers its default 37 while still
    // filling the values.
    manager->getBatteryVoltage(outs.first);
    EXPECT_EQ(3700u, outs.first);
    // The same variables are reused on purpose: first must change from 3700 to 3, then to 5, so a
    // call that wrote nothing would be noticed.
    manager->getTuningStatus(outs.first, outs.second);
    EXPECT_EQ(3u, outs.first);
    EXPECT_EQ(4u, outs.second);
    manager->readTransducerTorque(outs.first, outs.second);
    EXPECT_EQ(5u, outs.first);
    EXPECT_EQ(6u, outs.second);
    manager->readBatterySerialNumber(outs.text);
    EXPECT_EQ("B-77", outs.text.str());
    // Passes false where the table passes true, so both values of the flag are seen to reach the
    // session, as 0 and 1.
    manager->getLogsAfterMotorTuning(false, outs.text);
    EXPECT_EQ("tuning logs", outs.text.str());
    EXPECT_EQ("getLogsAfterMotorTuning 0", current()->calls().back());
    bool* f = outs.flags;
    manager->readDisplayButtonsStatus(f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
    EXPECT_TRUE(f[0]);
    // The session sets only the first and seventh flags. The fourth staying false, with both ends
    // true, shows that the ends are not mixed up with the middle one.
    EXPECT_FALSE(f[3]);
    EXPECT_TRUE(f[6]);
}

} // namespace managerdiagnosticsforwardingtest
