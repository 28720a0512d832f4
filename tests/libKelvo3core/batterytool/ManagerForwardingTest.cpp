// The manager's operations that hand the call to the tool's session: without a tool each answers its failure
// value and logs its own text (only when the log level allows it); with a tool the session gets the arguments
// unchanged and its status comes back unchanged.
#include "ManagerFixture.h"
#include "LogLevelScope.h"

#include "toolframes/APSelectBT.h"
#include "results/Result.h"
#include "serialization/UniqueIdentifier.h"
#include "toolparams/ToolParameters.h"

namespace managerforwardingtest {

using Manager = ManagerFixture::Manager;

// The six texts differ in their leading and trailing blanks as well as in their endings: A starts
// with a blank, B is the same text without it, and E has a blank at both ends. A row in the table
// therefore has to name the exact constant its operation logs.
constexpr const char* A = " itsBatteryToolManagerTarnSession is NULL !";
constexpr const char* B = "itsBatteryToolManagerTarnSession is NULL !";
constexpr const char* C = " itsBatteryToolManagerTarnSession is NULL ! no tool found !";
constexpr const char* D = "No BatteryToolManagerTarnSession";
constexpr const char* E = " itsBatteryToolManagerTarnSession is NULL ! ";
constexpr const char* F = "itsBatteryToolManagerTarnSession is NULL";

// Gives operations with quite different parameters one shape: the lambda fixes the arguments and
// leaves only the manager open, so a single loop can run the whole table.
struct Row {
    const char* operation;
    const char* message;
    // The operation's status is converted to int here, so it can be compared with plain numbers
    // whatever type the operation returns.
    std::function<int(Manager&)> call;
};

// Every forwarded operation, the text it logs without a tool, and a call of it.
std::vector<Row> forwardedOperations()
{
    // These are static for two reasons: the lambdas capture nothing and may still name them, and
    // the rows are called after this function has returned. They are shared by the rows, so a
    // value that one call writes is still there for the next.
    static uint32_t u32 = 0;
    static uint16_t u16 = 0;
    static bool flag = false;
    static OMString text;
    static UniqueIdentifier guid;
    static OMList<uint32_t> numbers;
    static OMList<Enum_BTToolEvent> events;
    static Cycle* program = nullptr;
    static RunReverseParam* runReverse = nullptr;
    static uint8_t bytes[16] = {};
    // A new operation needs one row here to be covered by both tests that run without a tool. An
    // overloaded operation needs a row per overload, which is why getPSetFromLunetAdvanced stands
    // here with two arguments and again at the end with four.
    return {
        {"checkTask", C, [](Manager& m) { return m.checkTask(2, 5); }},
        {"checkToolProtection", A, [](Manager& m) { return m.checkToolProtection(); }},
        {"deleteAP", E, [](Manager& m) { return m.deleteAP(1); }},
        {"deleteAllTightCode", A, [](Manager& m) { return m.deleteAllTightCode(); }},
        {"deleteCurves", B, [](Manager& m) { return m.deleteCurves(1, true, 2); }},
        {"deleteLocalProgram", B, [](Manager& m) { return m.deleteLocalProgram(1); }},
        {"deletePSet", A, [](Manager& m) { return m.deletePSet(1); }},
        {"deleteRemovableAccessory", B, [](Manager& m) { return m.deleteRemovableAccessory(1); }},
        {"deleteTightCode", A, [](Manager& m) { return m.deleteTightCode(numbers); }},
        {"flushAllCurve", A, [](Manager& m) { return m.flushAllCurve(1); }},
        {"flushAllResult", A, [](Manager& m) { return m.flushAllResult(1); }},
        {"getAPListGUID", B, [](Manager& m) { return m.getAPListGUID(guid); }},
        {"getBankInfo", A, [](Manager& m) { return m.getBankInfo(2, u32); }},
        {"getBatteryLevel", A, [](Manager& m) { return m.getBatteryLevel(u32); }},
        {"getCurrentGicLength", A, [](Manager& m) { return m.getCurrentGicLength(u32); }},
        {"getIdentifier", A, [](Manager& m) { return m.getIdentifier(text); }},
        {"getLocalProgramListGUID", B, [](Manager& m) { return m.getLocalProgramListGUID(guid); }},
        {"getMaxGicLength", A, [](Manager& m) { return m.getMaxGicLength(u32); }},
        {"getModelVariant", A, [](Manager& m) { return m.getModelVariant(2, u16, u16, 0); }},
        {"getPSetFromLunetAdvanced", B, [](Manager& m) { return m.getPSetFromLunetAdvanced(1, program); }},
        {"getPSetListGUID", B, [](Manager& m) { return m.getPSetListGUID(guid); }},
        {"getRAListGUID", B, [](Manager& m) { return m.getRAListGUID(guid); }},
        {"getSync", C, [](Manager& m) { return m.getSync(2); }},
        {"getToolMutex", A, [](Manager& m) { return m.getToolMutex(u32); }},
        {"isToolRunning", B, [](Manager& m) { return m.isToolRunning(flag); }},
        {"isTighteningRunning", B, [](Manager& m) { return m.isTighteningRunning(flag); }},
        {"readAPIVersion", A, [](Manager& m) { return m.readAPIVersion(text, text); }},
        {"readAPStatus", F, [](Manager& m) { return m.readAPStatus(u16, guid, u16, u16, u16, u16); }},
        {"readBank", A, [](Manager& m) { return m.readBank(2, 1, 0, 4, bytes); }},
        {"readCommInfo", A, [](Manager& m) { return m.readCommInfo(2, 1, bytes); }},
        {"readCurveCorrupted", A, [](Manager& m) { return m.readCurveCorrupted(true, false); }},
        {"readResultCorrupted", A, [](Manager& m) { return m.readResultCorrupted(1); }},
        {"readResultCount", C, [](Manager& m) { return m.readResultCount(u32, u32, u32, flag, u32); }},
        {"readSupervisorStatus", A, [](Manager& m) { return m.readSupervisorStatus(u32, u32); }},
        {"readToolEvent", F, [](Manager& m) { return m.readToolEvent(events, events, u32, u32, u32, flag); }},
        {"selectAP", A, [](Manager& m) { return m.selectAP(nullptr); }},
        {"selectPSet", A, [](Manager& m) { return m.selectPSet(nullptr); }},
        {"selectScreenTestImage", B, [](Manager& m) { return m.selectScreenTestImage(1); }},
        {"sendCustomizedProtocol", C, [](Manager& m) { return m.sendCustomizedProtocol(1, nullptr, nullptr); }},
        {"sendRemovableAcccessoryParameters", C,
         [](Manager& m) { return m.sendRemovableAcccessoryParameters(nullptr); }},
        {"sendUsrInfo", C, [](Manager& m) { return m.sendUsrInfo(nullptr); }},
        {"setAP", A, [](Manager& m) { return m.setAP(nullptr, true); }},
        {"setAPListGUID", B, [](Manager& m) { return m.setAPListGUID(&guid); }},
        {"setBatchAction", A, [](Manager& m) { return m.setBatchAction(1, 2); }},
        {"setClearTighteningCounter", A, [](Manager& m) { return m.setClearTighteningCounter(1); }},
        {"setCommSpeed", A, [](Manager& m) { return m.setCommSpeed(2, 4); }},
        {"setCurveAck", A, [](Manager& m) { return m.setCurveAck(&guid); }},
        {"setCurveAckByIndex", A, [](Manager& m) { return m.setCurveAckByIndex(1); }},
        {"setFormatNAND", A, [](Manager& m) { return m.setFormatNAND(1); }},
        {"setLastCurveAck", A, [](Manager& m) { return m.setLastCurveAck(&guid, true); }},
        {"setLocalProgramListGUID", B, [](Manager& m) { return m.setLocalProgramListGUID(&guid); }},
        {"setMaxGicLength", A, [](Manager& m) { return m.setMaxGicLength(100); }},
        {"setPSet", A, [](Manager& m) { return m.setPSet(nullptr, nullptr, nullptr, nullptr); }},
        {"setPSetForLunetAdvanced", B,
         [](Manager& m) { return m.setPSetForLunetAdvanced(nullptr, nullptr, nullptr, nullptr, nullptr); }},
        {"setPSetListGUID", B, [](Manager& m) { return m.setPSetListGUID(&guid); }},
        {"setPlayMsg", A, [](Manager& m) { return m.setPlayMsg(1); }},
        {"setPlaySound", A, [](Manager& m) { return m.setPlaySound(1); }},
        {"setRAListGUID", B, [](Manager& m) { return m.setRAListGUID(&guid); }},
        {"setResetFactory", A, [](Manager& m) { return m.setResetFactory(1); }},
        {"setResultAck", A, [](Manager& m) { return m.setResultAck(&guid); }},
        {"setStartAcknowledge", A, [](Manager& m) { return m.setStartAcknowledge(1, 2); }},
        {"setStartStopMotorTuning", A, [](Manager& m) { return m.setStartStopMotorTuning(true); }},
        {"setTUParameter", A, [](Manager& m) { return m.setTUParameter(nullptr); }},
        {"setToolEepromErase", A, [](Manager& m) { return m.setToolEepromErase(1); }},
        {"setToolEvent", A, [](Manager& m) { return m.setToolEvent(events, events); }},
        {"setToolLock", A, [](Manager& m) { return m.setToolLock(nullptr); }},
        {"setToolMutex", A, [](Manager& m) { return m.setToolMutex(1); }},
        {"setToolProtection", A, [](Manager& m) { return m.setToolProtection(); }},
        {"setToolReboot", A, [](Manager& m) { return m.setToolReboot(); }},
        {"setTorqueCalibration", A, [](Manager& m) { return m.setTorqueCalibration(); }},
        {"setWirelessMode", A, [](Manager& m) { return m.setWirelessMode(true); }},
        {"startGyroCalibration", B, [](Manager& m) { return m.startGyroCalibration(); }},
        {"startSubscription", D, [](Manager& m) { return m.startSubscription(); }},
        {"stopSubscription", D, [](Manager& m) { return m.stopSubscription(); }},
        {"updateAllChecksum", A, [](Manager& m) { return m.updateAllChecksum(); }},
        {"updateTime", A, [](Manager& m) { return m.updateTime(); }},
        {"writeBank", A, [](Manager& m) { return m.writeBank(9, 1, true, bytes); }},
        {"getPSetFromLunetAdvanced", B,
         [](Manager& m) {
             // Built the first time this row is called, not when the table is made, and kept for
             // later calls.
             static ToolParameters tool;
             return m.getPSetFromLunetAdvanced(1, program, tool, runReverse);
         }},
    };
}

class ManagerForwardingTest : public ManagerFixture {};

// The rows run one after another on the same manager, so this also shows that a failed call leaves
// nothing behind that changes the answer or the text of the next one.
TEST_F(ManagerForwardingTest, WithoutToolEachOperationAnswersOneAndLogsItsTextOnce)
{
    LogLevelScope level(Loggable::WARNING);
    for (const Row& row : forwardedOperations()) {
        // A new recording per row makes the check exact: one record from this operation, with
        // earlier rows not counted.
        SessionLogRecords recorded;
        EXPECT_EQ(1, row.call(*manager)) << row.operation;
        expectOneRecord(recorded, row.operation, row.message);
    }
}

// The status must not depend on logging. The rows still answer 1 when their texts are held back.
TEST_F(ManagerForwardingTest, WithoutToolAndTheLevelAtCriticalNothingIsLogged)
{
    // One step below ERROR is enough to hold back the texts that pass at WARNING in the test
    // above.
    LogLevelScope level(Loggable::ERROR - 1);
    // One recording spans the whole table here, since a single record from any row is already a
    // failure.
    SessionLogRecords recorded;
    for (const Row& row : forwardedOperations())
        EXPECT_EQ(1, row.call(*manager)) << row.operation;
    EXPECT_TRUE(recorded.records().empty());
}

TEST_F(ManagerForwardingTest, WithoutToolTheQuestionsAnswerNoAndTheAccessorsZero)
{
    SessionLogRecords recorded;
    // The start value 5 is neither 0 nor 1, so a failing call that cleared or set its first output
    // would show up.
    int values[4] = {5, 5, 5, 5};
    EXPECT_FALSE(manager->getMinimumAPIForFunctions(values[0], values[1], values[2], values[3]));
    EXPECT_EQ(5, values[0]);
    EXPECT_EQ(1, recorded.count(B));
    EXPECT_FALSE(manager->isFormatNANDneeded());
    EXPECT_EQ(0, manager->getStackSessionValue());
    EXPECT_EQ(0, manager->getSessionNumber());
    // Address 5 is refused without a record, while getSync(2) in the table above logs its text.
    // That is why the total below is still the one record from getMinimumAPIForFunctions.
    EXPECT_EQ(1, manager->getSync(5));
    EXPECT_EQ(1u, recorded.records().size());
    // The spare operations come after the record count, so only their answer 1 is checked here,
    // not whether they log.
    EXPECT_EQ(1, manager->spareOperation1(0));
    EXPECT_EQ(1, manager->spareOperation2(0));
}

// With a connected tool: the session's record of the call, and its status back.
struct SessionRow {
    std::function<int(Manager&)> call;
    // The session's own text for the call: its name and then the arguments separated by blanks,
    // with numbers in decimal and a bool as 0 or 1. For example, deleteCurves(3, true, 9) becomes
    // "deleteCurves 3 1 9".
    const char* recorded;
};

TEST_F(ManagerForwardingTest, WithToolTheSessionGetsTheArgumentsAndItsStatusComesBack)
{
    static APSelectBT selection;
    static Result result;
    static uint8_t bytes[8] = {};
    static uint32_t corrupted = 0;
    static OMString identifier;
    // The values mostly differ within a row, so swapped arguments change the text, and 0xFFFF must
    // arrive as 65535, uncut. The flag of setAP picks between two session calls: true leads to
    // setAPinRAM, false to setAP. The first argument of writeBank, 77, does not appear in the
    // session's text.
    const std::vector<SessionRow> rows = {
        {[](Manager& m) { return m.deleteAP(11); }, "deleteAP 11"},
        {[](Manager& m) { return m.deletePSet(12); }, "deletePSet 12"},
        {[](Manager& m) { return m.deleteCurves(3, true, 9); }, "deleteCurves 3 1 9"},
        {[](Manager& m) { return m.readBank(2, 4, 1000, 8, bytes); }, "readBank 2 4 1000 8 1"},
        {[](Manager& m) { return m.readResult(result, corrupted, 6); }, "readResult 6"},
        {[](Manager& m) { return m.selectAP(&selection); }, "selectAP set"},
        {[](Manager& m) { return m.setAP(nullptr, true); }, "setAPinRAM"},
        {[](Manager& m) { return m.setAP(nullptr, false); }, "setAP"},
        {[](Manager& m) { return m.setPlayMsg(0x55); }, "setPlayMsg 85"},
        {[](Manager& m) { return m.setStartAcknowledge(0xFFFF, 2); }, "setStartAcknowledge 65535 2"},
        {[](Manager& m) { return m.writeBank(77, 5, true, bytes); }, "writeBank 5 1"},
        {[](Manager& m) { return m.setFormatNAND(3); }, "setFormatNAND 3"},
        {[](Manager& m) { return m.getIdentifier(identifier); }, "getIdentifier"},
        {[](Manager& m) { return m.stopSubscription(); }, "stopSubscription"},
    };
    manager->processConnect(stackSession(0x8001));
    RecordingSession* session = current();
    // This has to be an ASSERT, because the loop below dereferences the pointer and a mere EXPECT
    // would let the test run on with null.
    ASSERT_NE(nullptr, session);
    // Recording starts after the connection, so records written while connecting do not disturb
    // the final check for none.
    SessionLogRecords recorded;
    for (const SessionRow& row : rows) {
        // 37 is the session's answer. It differs from the 1 the manager gives without a tool, so
        // it can only have come back through the session.
        EXPECT_EQ(37, row.call(*manager)) << row.recorded;
        EXPECT_EQ(row.recorded, session->calls().back());
    }
    // Results travel back through the reference parameters too: readResult turned the 0 into 4 and
    // getIdentifier filled the text.
    EXPECT_EQ(4u, corrupted);
    EXPECT_EQ("ID-1", identifier.str());
    EXPECT_TRUE(recorded.records().empty());
}

// The manager holds the speed itself, so it can still be read after the session is gone. A refused
// change must leave it alone: setCommSpeed(2, 5) answers 1 without a session and the speed stays
// 2. A change that is taken, from 2 to 4, is checked in ManagerModesTest.cpp.
TEST_F(ManagerForwardingTest, TheCommunicationSpeedIsKeptOnlyWhenTheToolTakesIt)
{
    manager->processConnect(stackSession(0x8001));
    ASSERT_NE(nullptr, current());
    EXPECT_EQ(2u, manager->getECommSpeed());
    EXPECT_EQ(0, manager->setCommSpeed(2, 2));
    EXPECT_EQ(2u, manager->getECommSpeed());
    manager->deleteBatteryToolTarnSession();
    EXPECT_EQ(1, manager->setCommSpeed(2, 5));
    EXPECT_EQ(2u, manager->getECommSpeed());
}

TEST_F(ManagerForwardingTest, AnOperationCalledWhileTheLockIsHeldDoesNotBlock)
{
    manager->processConnect(stackSession(0x8001));
    RecordingSession* session = current();
    ASSERT_NE(nullptr, session);
    // The hook runs inside the session's selectAP, so the manager is entered a second time on the
    // same thread before its first call has returned. With a lock that cannot be taken twice by
    // one thread the test would hang here. The inner deletePSet gives 37, the hook adds 1, and
    // selectAP must hand back 38.
    session->insideSelectAP = [this] { return manager->deletePSet(4) + 1; };
    EXPECT_EQ(38, manager->selectAP(nullptr));
    // The inner call is the last one recorded, which proves that it reached the session while
    // selectAP was still under way.
    EXPECT_EQ("deletePSet 4", session->calls().back());
}

TEST_F(ManagerForwardingTest, TheDeviceStatusBitsAnswerRunningAndTighteningRunning)
{
    manager->processConnect(stackSession(0x8001));
    RecordingSession* session = current();
    ASSERT_NE(nullptr, session);
    session->answer = 0;
    // With just this bit set the tool counts as running but no tightening does, so the two
    // questions must look at different parts of the status.
    session->deviceStatus = 0x4000;
    // Both flags start at the opposite of the expected answer, so a call that left its output
    // unwritten would fail the test.
    bool tool = false;
    bool tightening = true;
    EXPECT_EQ(0, manager->isToolRunning(tool));
    EXPECT_EQ(0, manager->isTighteningRunning(tightening));
    EXPECT_TRUE(tool);
    EXPECT_FALSE(tightening);
    // When the session fails, its status 126 comes back unchanged and the failure is logged. The
    // flag's value is not checked in that case.
    session->answer = 126;
    EXPECT_EQ(126, manager->isToolRunning(tool));
    EXPECT_EQ(1, logs.count("isToolRunning returned an error"));
}

TEST_F(ManagerForwardingTest, AfterTheSessionIsDeletedNoOperationFindsIt)
{
    manager->processConnect(stackSession(0x8001));
    ASSERT_NE(nullptr, current());
    // The manager lets go of the session at once, so operations answer 1 as if no tool had ever
    // been connected. The end of the session itself is waited for separately below.
    manager->deleteBatteryToolTarnSession();
    EXPECT_EQ(nullptr, current());
    EXPECT_EQ(1, manager->deletePSet(1));
    EXPECT_TRUE(waitForEndedSessions(1));
}

} // namespace managerforwardingtest

namespace managerforwardingtest {

TEST_F(ManagerForwardingTest, TheTaskCheckAndTheSynchronisationAskTheStackSession)
{
    ManagerFixture::ToolStackSession* stack = stackSession(0x8001);
    manager->processConnect(stack);
    ASSERT_NE(nullptr, current());
    EXPECT_EQ(0, manager->checkTask(2, 9));
    // The manager turns the arguments round: checkTask(2, 9) reaches the stack session as 9 first
    // and then 2.
    EXPECT_EQ("9 2", stack->taskAsked);
    // The meaning is turned round as well: an answer of 0 from the stack session becomes the
    // failure value 1, where the call before it gave 0.
    stack->taskAnswer = 0;
    EXPECT_EQ(1, manager->checkTask(2, 9));
    EXPECT_EQ(0, manager->getSync(10));
    EXPECT_EQ(1, manager->getSync(5));
    // The tool's session stays but loses its stack session. This is a different case from having
    // no tool, and it has its own text.
    current()->setItsITarnSession(nullptr);
    EXPECT_EQ(1, manager->checkTask(2, 9));
    EXPECT_EQ(1, logs.count(" no TarnSession"));
    EXPECT_EQ(1, manager->getSync(2));
}

TEST_F(ManagerForwardingTest, AForcedDisconnectionEndsTheToolsSession)
{
    // Without a tool the forced disconnection must stay silent towards the client: no status 5 is
    // reported.
    manager->forceDisconnectTool();
    EXPECT_EQ(0, callback.count("reportTarnDeviceStatus 5 "));
    manager->processConnect(stackSession(0x8001));
    ASSERT_NE(nullptr, current());
    // With a tool, one call drops the session, reports status 5 once, and leaves the tool's
    // parameters marked as not read.
    manager->forceDisconnectTool();
    EXPECT_EQ(nullptr, current());
    EXPECT_EQ(1, callback.count("reportTarnDeviceStatus 5 "));
    EXPECT_FALSE(manager->isToolParametersRead());
}

} // namespace managerforwardingtest
