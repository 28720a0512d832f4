// The torque check: the command of each check type, the tool's answer byte turned into the offset and span
// failures of the tool-fault record with the measured values of the shunt report, and the reports to the client.
#include "ManagerFixture.h"

#include "toolparams/ToolError.h"

namespace managertorquechecktest {

// Keeps a copy of each reported tool-fault record.
class ToolErrorCallBack : public FakeBatteryToolCallBack {
public:
    std::vector<ToolError> reported;
    void reportToolError(ToolError& error) override
    {
        reported.push_back(error);
        FakeBatteryToolCallBack::reportToolError(error);
    }
};

constexpr const char* minAboveOffset = " Torque calibration error code : min > offset ";
constexpr const char* offsetAboveMax = " Torque calibration error code : offset > max ";
constexpr const char* offsetChange = " Torque calibration error code : Offset change is greater than 15% ";
constexpr const char* minAboveSpan = " Torque calibration error code : Min > span value ";
constexpr const char* spanAboveMax = " Torque calibration error code : Span value > max ";
constexpr const char* spanChange = " Torque calibration error code : Span change is greater than 15% ";

class ManagerTorqueCheckTest : public ManagerFixture {
protected:
    ToolErrorCallBack errors;
    RecordingSession* session = nullptr;

    void SetUp() override
    {
        manager->processConnect(stackSession(0x8001));
        session = current();
        ASSERT_NE(nullptr, session);
        session->shuntReport[0] = -120;
        session->shuntReport[1] = 4500;
        session->shuntReport[2] = 9;
        session->shuntReport[3] = 9;
        manager->setItsIBatteryToolManagerCallBack(&errors);
    }
    void TearDown() override { manager->setItsIBatteryToolManagerCallBack(&callback); }

    // An analysed torque check whose command write answers the byte.
    int check(uint8_t answer)
    {
        session->commandAnswer = answer;
        return manager->setTorqueCheck(1, 0, 0, 7);
    }
    const ToolError& record() const { return *manager->getItsToolError(); }
};

TEST_F(ManagerTorqueCheckTest, EachAnswerSetsItsFailuresLogsItsCodesAndIsReported)
{
    struct Row {
        uint8_t answer;
        std::vector<std::string> messages;
        bool offsetFailure;
        bool spanFailure;
    };
    const std::vector<Row> rows = {
        {0x85, {minAboveOffset, offsetChange}, true, false},
        {0x98, {minAboveSpan, spanAboveMax}, false, true},
        {0xBF, {minAboveOffset, offsetAboveMax, offsetChange, minAboveSpan, spanAboveMax, spanChange}, true, true},
        {0xA2, {offsetAboveMax, spanChange}, true, true},
        {0x40, {" Unexpected returned value : 64"}, true, false},
        {0x15, {" Unexpected returned value : 21"}, true, false},
        {0x80, {}, false, false},
    };
    for (const Row& row : rows) {
        manager->getItsToolError()->resetToDefault();
        errors.reported.clear();
        SessionLogRecords recorded;
        EXPECT_EQ(row.answer, check(row.answer));
        EXPECT_EQ(row.messages, recorded.messages()) << int(row.answer);
        EXPECT_EQ(row.offsetFailure, record().getBToolOffsetFailure()) << int(row.answer);
        EXPECT_EQ(row.spanFailure, record().getBToolSpanFailure()) << int(row.answer);
        const bool failed = row.offsetFailure || row.spanFailure;
        EXPECT_EQ(failed ? -120 : 0, record().getIToolOffsetValue()) << int(row.answer);
        EXPECT_EQ(failed ? 4500 : 0, record().getIToolSpanValue()) << int(row.answer);
        ASSERT_EQ(1u, errors.reported.size()) << int(row.answer);
        EXPECT_EQ(row.offsetFailure, errors.reported[0].getBToolOffsetFailure());
        EXPECT_EQ(row.spanFailure, errors.reported[0].getBToolSpanFailure());
        EXPECT_EQ(record().getIToolSpanValue(), errors.reported[0].getIToolSpanValue());
    }
    const std::vector<std::string> calls = session->calls();
    EXPECT_EQ("sendCommand 512", calls[calls.size() - 2]);
    EXPECT_EQ("getShuntCalibrationReport", calls.back());
}

TEST_F(ManagerTorqueCheckTest, AFailureAfterAFailureFirstReportsTheOldOnesCleared)
{
    manager->getItsToolError()->setBToolTemperatureHigh(true);
    check(0x81);
    errors.reported.clear();
    check(0x88);
    ASSERT_EQ(2u, errors.reported.size());
    EXPECT_FALSE(errors.reported[0].getBToolOffsetFailure());
    EXPECT_FALSE(errors.reported[0].getBToolSpanFailure());
    EXPECT_TRUE(errors.reported[0].getBToolTemperatureHigh());
    // The working record starts from the current one: the offset failure stays beside the new span failure.
    EXPECT_TRUE(errors.reported[1].getBToolOffsetFailure());
    EXPECT_TRUE(errors.reported[1].getBToolSpanFailure());
    EXPECT_TRUE(record().getBToolTemperatureHigh());
}

TEST_F(ManagerTorqueCheckTest, APassedCheckClearsEarlierFailuresOnceAndThenReportsNothing)
{
    check(0x90);
    errors.reported.clear();
    SessionLogRecords recorded;
    EXPECT_EQ(0, check(0));
    ASSERT_EQ(1u, errors.reported.size());
    EXPECT_FALSE(errors.reported[0].getBToolSpanFailure());
    EXPECT_FALSE(record().getBToolSpanFailure());
    // The values of the failed check are carried along.
    EXPECT_EQ(4500, record().getIToolSpanValue());
    EXPECT_EQ(0, check(0));
    EXPECT_EQ(1u, errors.reported.size());
    EXPECT_TRUE(recorded.records().empty());
}

TEST_F(ManagerTorqueCheckTest, TheCheckTypeChoosesTheCommandAndOtherTypesSendNothing)
{
    session->commandAnswer = 0x81;
    EXPECT_EQ(0x81, manager->setTorqueCheck(1, 4, 0, 7));
    EXPECT_EQ("sendCommand 2", session->calls()[session->calls().size() - 2]);
    const size_t callsBefore = session->calls().size();
    errors.reported.clear();
    SessionLogRecords recorded;
    EXPECT_EQ(0, manager->setTorqueCheck(1, 2, 0, 7));
    EXPECT_TRUE(recorded.records().empty());
    EXPECT_EQ(0, manager->setTorqueCheck(1, 9, 0, 7));
    EXPECT_EQ(std::vector<std::string>{" Torque Check with unknow value :9"}, recorded.messages());
    EXPECT_EQ(callsBefore, session->calls().size());
    EXPECT_TRUE(errors.reported.empty());
    EXPECT_TRUE(record().getBToolOffsetFailure());
}

TEST_F(ManagerTorqueCheckTest, SkippingTheAnalysisReadsTheReportButLeavesTheRecord)
{
    session->commandAnswer = 0x85;
    EXPECT_EQ(0x85, manager->setTorqueCheck(1, 0, 1, 7));
    EXPECT_EQ("getShuntCalibrationReport", session->calls().back());
    EXPECT_FALSE(record().getBToolOffsetFailure());
    EXPECT_TRUE(errors.reported.empty());
}

TEST_F(ManagerTorqueCheckTest, WithoutCallbackTheCommandIsSentAndTheReportNotRead)
{
    manager->setItsIBatteryToolManagerCallBack(nullptr);
    session->commandAnswer = 0x85;
    SessionLogRecords recorded;
    EXPECT_EQ(0x85, manager->setTorqueCheck(1, 0, 0, 7));
    EXPECT_EQ(std::vector<std::string>{" ItsIBatteryToolManagerCallBack is NULL !"}, recorded.messages());
    EXPECT_EQ("sendCommand 512", session->calls().back());
    EXPECT_FALSE(record().getBToolOffsetFailure());
}

TEST_F(ManagerTorqueCheckTest, AFailedReportReadIsLoggedAndTheAnalysisGoesOnWithZeroValues)
{
    session->shuntStatus = 1;
    session->shuntReport[0] = 0;
    session->shuntReport[1] = 0;
    SessionLogRecords recorded;
    EXPECT_EQ(0x84, check(0x84));
    EXPECT_EQ((std::vector<std::string>{" - Unable to read calibration report", offsetChange}), recorded.messages());
    EXPECT_TRUE(record().getBToolOffsetFailure());
    EXPECT_EQ(0, record().getIToolOffsetValue());
    EXPECT_EQ(1u, errors.reported.size());
}

TEST_F(ManagerTorqueCheckTest, WithoutToolNothingIsSentOrLogged)
{
    manager->deleteBatteryToolTarnSession();
    SessionLogRecords recorded;
    EXPECT_EQ(0, manager->setTorqueCheck(1, 0, 0, 7));
    EXPECT_EQ(0, manager->setTorqueCheck(1, 4, 0, 7));
    EXPECT_TRUE(recorded.records().empty());
    EXPECT_TRUE(errors.reported.empty());
}

} // namespace managertorquechecktest
