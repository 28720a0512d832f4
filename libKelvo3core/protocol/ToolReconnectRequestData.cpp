#include "protocol/ToolReconnectRequestData.h"

#include "protocol/PayloadReadOutcome.h"

void ToolReconnectRequestData::declareFields(PayloadFieldTable<ToolReconnectRequestData>& table)
{
    table.integer(&ToolReconnectRequestData::iUnitId);
}

namespace {
const char* const kToolReconnectRequestDataUnit = "ToolReconnectRequestData.cpp";
const char* const kReconnectMethod = "ToolReconnectRequestData::decode";
} // namespace

int32_t ToolReconnectRequestData::decode(char* text, int32_t length)
{
    const PayloadReadOutcome outcome = PayloadReadOutcome::read(
        text, length, 1, [this](int32_t index, const char* field) { return fieldTable().store(*this, index, field); });
    if (outcome.stop == PayloadReadOutcome::kNoPayload && length == 0)
        KLOG(ERROR, kToolReconnectRequestDataUnit, kReconnectMethod, "Error number of parameter is incorrect");
    if (outcome.stop == PayloadReadOutcome::kBeyondLast)
        KLOG(ERROR, kToolReconnectRequestDataUnit, kReconnectMethod,
             OMString::format("Unknown parameter %i", static_cast<int>(outcome.fieldCount - 1)));
    return outcome.result(1);
}
