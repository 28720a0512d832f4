#include "protocol/ToolLedCommandRequestData.h"

#include "protocol/LoggedCommandDecoding.h"
#include "protocol/PayloadReadOutcome.h"

ToolLedCommandRequestData::ToolLedCommandRequestData()
{
    iTUId = 0;
    iToolId = 0;
    iLedMode = -1;
    iFirstLedStatus = -1;
    iSecondLedStatus = -1;
    iThirdLedStatus = -1;
    iFourthLedStatus = -1;
    iFifthLedStatus = -1;
}

void ToolLedCommandRequestData::declareFields(PayloadFieldTable<ToolLedCommandRequestData>& table)
{
    table.integer(&ToolLedCommandRequestData::iTUId)
        .integer(&ToolLedCommandRequestData::iToolId)
        .integer(&ToolLedCommandRequestData::iLedMode)
        .integer(&ToolLedCommandRequestData::iFirstLedStatus)
        .integer(&ToolLedCommandRequestData::iSecondLedStatus)
        .integer(&ToolLedCommandRequestData::iThirdLedStatus)
        .integer(&ToolLedCommandRequestData::iFourthLedStatus)
        .integer(&ToolLedCommandRequestData::iFifthLedStatus);
}

int32_t ToolLedCommandRequestData::decode(char* text, int32_t length)
{
    const PayloadReadOutcome outcome = PayloadReadOutcome::read(
        text, length, 8, [this](int32_t index, const char* field) { return fieldTable().store(*this, index, field); });
    OMString message;
    const int32_t result = LoggedCommandDecoding::result(outcome, 8, message);
    if (!message.empty())
        KLOG(ERROR, "ToolLedCommandRequestData.cpp", "ToolLedCommandRequestData::decode", message);
    return result;
}
