/*
 * Exercises the report that collects check messages: how a code turns into a status and a
 * criticality, how several messages combine into a critical report, how the report prints itself
 * and how it keeps what is added. Messages enter as plain values through addCheckMsg or as objects
 * through addMsg. They are read back by position with getMsg, or narrowed to CheckMsg objects with
 * getItsCheckMsg.
 */
#include "conditions/CheckMsg_Accessory.h"
#include "conditions/CheckReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

void addCode(CheckReport& report, int32_t code, int32_t parameterId = 401)
{
    // The order is spindle id, step type, code, parameter id, information, minimum, maximum, step
    // id; DisplayWritesTheMinimumBeforeTheMaximum reads each of them back.
    report.addCheckMsg(0, -1, code, parameterId, 18, 0.0, 1.0, -1);
}

// A message that cannot copy itself.
class UncopiableMsg : public CheckMsgBase {
public:
    CheckMsgBase* clone() const override { return nullptr; }
    int32_t getECheckStatus() const override { return 2; }
    bool isCritical() const override { return true; }
};

std::vector<int32_t> checkMsgCodes(const CheckReport& report)
{
    std::vector<int32_t> codes;
    for (const CheckMsg* msg : report.getItsCheckMsg())
        codes.push_back(msg->getICheckCode());
    return codes;
}

} // namespace

TEST(CheckReport, StatusAndCriticalityFollowTheCheckCode)
{
    struct Case {
        int32_t code;
        int32_t status;
        bool critical;
    };
    // One of the five low bits alone is a plain warning, status 1. Two or more of them, such as 3
    // = 1 | 2, keep status 1 but become critical. The codes from 32 up are errors with status 2,
    // and -1 keeps its own status although all its bits are set.
    const Case cases[] = {{0, 0, false},  {1, 1, false},    {2, 1, false},       {4, 1, false}, {8, 1, false},
                          {16, 1, false}, {3, 1, true},     {5, 1, true},        {15, 1, true}, {31, 1, true},
                          {32, 2, true},  {0x100, 2, true}, {0x100000, 2, true}, {-1, -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const CheckMsg msg(0, -1, c.code, 400, 18, 0.0, 0.0, -1);
        EXPECT_EQ(msg.getECheckStatus(), c.status);
        EXPECT_EQ(msg.isCritical(), c.critical);
        CheckReport report;
        report.addMsg(msg);
        EXPECT_EQ(report.isCritical(), c.critical);
    }
}

TEST(CheckReport, AWarningsOnlyReportTurnsCriticalWithTwoWarningBitsOrAnError)
{
    CheckReport report;
    // Bits are judged per message, not across the report: together these codes would make 31,
    // which is critical as a single code, yet the report stays uncritical.
    for (int32_t code : {0, 1, 2, 4, 8, 16})
        addCode(report, code);
    EXPECT_FALSE(report.isCritical());
    addCode(report, 3);
    EXPECT_TRUE(report.isCritical());
    // Without this the message with code 3 would still make the report critical and hide the
    // effect of 0x200.
    report.clear();
    addCode(report, 1);
    addCode(report, 0x200);
    EXPECT_TRUE(report.isCritical());
}

TEST(CheckReport, AnEmptyReportHasNothingToShow)
{
    CheckReport report;
    EXPECT_EQ(report.display().str(), "");
    EXPECT_FALSE(report.isCritical());
    EXPECT_EQ(report.getMsg(0), nullptr);
    EXPECT_TRUE(report.getItsCheckMsg().isEmpty());
}

TEST(CheckReport, DisplayWritesTheMinimumBeforeTheMaximum)
{
    CheckReport report;
    report.addCheckMsg(3, 8, 0x100, 414, 21, 5.0, 10.0, -1);
    report.addMsg(CheckMsg_Accessory(7, 19));
    report.addMsg(CheckMsg_Accessory(12, 20));
    EXPECT_EQ(report.display().str(),
              "CheckReport::display() message:256 spindle ID: 3 step type: 8 parameter: 414 information: 21 "
              "[ min : 5 /  max : 10 ]  step ID: -1\n"
              "CheckMsg_Accessory::display() message:incoherentinput on bit number 7\n"
              "CheckMsg_Accessory::display() message:incoherentoutput on bit number 12\n");
    const auto* msg = dynamic_cast<const CheckMsg*>(report.getMsg(0));
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->getRMinValue(), 5.0);
    EXPECT_EQ(msg->getRMaxValue(), 10.0);
    EXPECT_EQ(msg->getUiSpindleId(), 3u);
    EXPECT_EQ(msg->getIStepType(), 8);
    EXPECT_EQ(msg->getIParameterId(), 414);
    EXPECT_EQ(msg->getECheckInfo(), 21);
    EXPECT_EQ(msg->getIStepId(), -1);
}

TEST(CheckReport, AccessoryMessagesArePositionsButNotCheckMessages)
{
    CheckReport report;
    addCode(report, 1);
    report.addMsg(CheckMsg_Accessory(4, 20));
    addCode(report, 0x100);
    EXPECT_EQ(checkMsgCodes(report), (std::vector<int32_t>{1, 0x100}));
    const auto* accessory = dynamic_cast<const CheckMsg_Accessory*>(report.getMsg(1));
    ASSERT_NE(accessory, nullptr);
    EXPECT_EQ(accessory->getUiBitNumber(), 4u);
    EXPECT_EQ(accessory->getECheckStatus(), 1);
    EXPECT_FALSE(accessory->isCritical());
    // A negative position reads the first message, while a position past the end gives null.
    EXPECT_EQ(report.getMsg(-5), report.getMsg(0));
    EXPECT_NE(report.getMsg(2), nullptr);
    EXPECT_EQ(report.getMsg(3), nullptr);

    CheckReport accessoriesOnly;
    accessoriesOnly.addMsg(CheckMsg_Accessory(1, 19));
    EXPECT_FALSE(accessoriesOnly.isCritical());
}

TEST(CheckReport, AddedMessagesAreCopiesAndClearEmptiesForReuse)
{
    CheckReport report;
    {
        // The inner scope ends the life of this message before the report is read again, so the
        // code 1 expected further down can only come from a copy.
        CheckMsg local(0, 0, 0x1, 542, 18, 1.0, 2.0, -1);
        report.addMsg(local);
        EXPECT_NE(report.getMsg(0), &local);
    }
    report.addMsg(UncopiableMsg());
    // Null here also fits a position past the end; the next line adds that walking the check
    // messages still works after a failed clone.
    EXPECT_EQ(report.getMsg(1), nullptr);
    EXPECT_EQ(checkMsgCodes(report), std::vector<int32_t>{1});
    report.clear();
    EXPECT_EQ(report.getMsg(0), nullptr);
    EXPECT_TRUE(report.getItsCheckMsg().isEmpty());
    addCode(report, 0x200);
    addCode(report, 0);
    EXPECT_EQ(checkMsgCodes(report), (std::vector<int32_t>{0x200, 0}));
}
