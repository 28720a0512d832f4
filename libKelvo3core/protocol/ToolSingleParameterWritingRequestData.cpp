#include "protocol/ToolSingleParameterWritingRequestData.h"

void ToolSingleParameterWritingRequestData::declareFields(
    PayloadFieldTable<ToolSingleParameterWritingRequestData>& table)
{
    table.integer(&ToolSingleParameterWritingRequestData::tOrderType)
        .integer(&ToolSingleParameterWritingRequestData::iUnitId)
        .integer(&ToolSingleParameterWritingRequestData::iParameterId)
        .text(&ToolSingleParameterWritingRequestData::sParameterValue);
}

bool ToolSingleParameterWritingRequestData::checkField(int32_t index, const char* field)
{
    if (index != 2 || PayloadNumbers::readInt(field) <= kLastParameterId)
        return true;
    KLOG(ERROR, kSourceFile, kDecodeMethod, OMString("Error when decoding param id ") + field);
    return false;
}
