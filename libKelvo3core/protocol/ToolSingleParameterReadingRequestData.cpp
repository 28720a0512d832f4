#include "protocol/ToolSingleParameterReadingRequestData.h"

namespace {
const char* const kToolSingleParameterReadingRequestDataUnit = "ToolSingleParameterReadingRequestData.cpp";
const char* const kToolSingleParameterMethod = "ToolSingleParameterReadingRequestData::decode";
const char* const kCountError = "Error number of parameter is incorrect";
} // namespace

void ToolSingleParameterReadingRequestData::declareFields(
    PayloadFieldTable<ToolSingleParameterReadingRequestData>& table)
{
    table.integer(&ToolSingleParameterReadingRequestData::iUnitId)
        .integer(&ToolSingleParameterReadingRequestData::iParameterId);
}

int32_t ToolSingleParameterReadingRequestData::decode(char* text, int32_t length)
{
    PayloadFieldReader reader(text, length);
    if (!reader.hasPayload()) {
        if (length == 0)
            KLOG(ERROR, kToolSingleParameterReadingRequestDataUnit, kToolSingleParameterMethod, kCountError);
        return -1;
    }
    do {
        const char* field = reader.next();
        if (field == nullptr || reader.fieldCount() > 2)
            return -1;
        const int32_t value = PayloadNumbers::readInt(field);
        if (reader.fieldCount() == 1) {
            iUnitId = value;
        } else {
            if (value > kLastParameterId)
                return -1;
            iParameterId = value;
        }
    } while (!reader.atEnd());
    if (reader.consumed() != length)
        return -1;
    if (reader.fieldCount() == 2)
        return 0;
    KLOG(ERROR, kToolSingleParameterReadingRequestDataUnit, kToolSingleParameterMethod, kCountError);
    return -1;
}
