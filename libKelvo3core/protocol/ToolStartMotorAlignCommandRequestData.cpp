#include "protocol/ToolStartMotorAlignCommandRequestData.h"

#include "protocol/PayloadFieldWriter.h"
#include "protocol/PayloadReadOutcome.h"

#include <climits>
#include <cstdint>

ToolStartMotorAlignCommandRequestData::ToolStartMotorAlignCommandRequestData()
{
    iAlignValue = 0;
    rAlignValue = 0.0;
}

void ToolStartMotorAlignCommandRequestData::declareFields(
    PayloadFieldTable<ToolStartMotorAlignCommandRequestData>& table)
{
    table.integer(&ToolStartMotorAlignCommandRequestData::iUnitId)
        .integer(&ToolStartMotorAlignCommandRequestData::iAlignValue)
        .real(&ToolStartMotorAlignCommandRequestData::rAlignValue);
}

namespace {
const char* const kToolStartMotorAlignCommandRequestDataUnit = "ToolStartMotorAlignCommandRequestData.cpp";
const char* const kStartMotorAlignMethod = "ToolStartMotorAlignCommandRequestData::decode";

OMString countText(int32_t count)
{
    return OMString::format("Incorrect (%i) number of parameters", static_cast<int>(count));
}
} // namespace

int32_t ToolStartMotorAlignCommandRequestData::towardZero(double value)
{
    // The 64-bit conversion instruction answers the smallest int for a NaN or a value beyond the int range.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

RhpString ToolStartMotorAlignCommandRequestData::encode() const
{
    PayloadFieldWriter writer;
    writer.writeInt(iUnitId).writeInt(iAlignValue).writeInt(towardZero(rAlignValue));
    return writer.text();
}

int32_t ToolStartMotorAlignCommandRequestData::decode(char* text, int32_t length)
{
    const PayloadReadOutcome outcome = PayloadReadOutcome::read(
        text, length, 3, [this](int32_t index, const char* field) { return fieldTable().store(*this, index, field); });
    if (outcome.stop == PayloadReadOutcome::kNoPayload) {
        if (length == 0)
            KLOG(ERROR, kToolStartMotorAlignCommandRequestDataUnit, kStartMotorAlignMethod, countText(0));
        return -1;
    }
    if (!outcome.endedAtLength())
        return -1;
    if (outcome.fieldCount == 3)
        return 0;
    KLOG(ERROR, kToolStartMotorAlignCommandRequestDataUnit, kStartMotorAlignMethod, countText(outcome.fieldCount));
    return -1;
}
