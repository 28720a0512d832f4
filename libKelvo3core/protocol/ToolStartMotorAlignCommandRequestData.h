// ToolStartMotorAlignCommandRequestData: the command payload that starts a tool's motor alignment: the tool (in the
// integer id), the alignment value and the alignment real value, which travels as a whole number (its fraction
// dropped toward zero). Its decode logs a wrong number of fields.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class ToolStartMotorAlignCommandRequestData
    : public TabledRequest<ToolStartMotorAlignCommandRequestData, CommandRequestData> {
public:
    ToolStartMotorAlignCommandRequestData();

    static void declareFields(PayloadFieldTable<ToolStartMotorAlignCommandRequestData>& table);
    // The real value written as "%i" of the value cut toward zero.
    RhpString encode() const override;
    // Exactly three fields; a payload that ends at its length with another count logs
    // "Incorrect (<count>) number of parameters", as does an empty payload of length 0.
    int32_t decode(char* text, int32_t length) override;

    // The value with its fraction dropped toward zero, as the C conversion to int does it on this platform.
    static int32_t towardZero(double value);

    MODEL_ATTRIBUTE(int32_t, iAlignValue, IAlignValue)
    MODEL_ATTRIBUTE(double, rAlignValue, RAlignValue)
};
