#include "protocol/ForceInputEventWritingRequestData.h"

void ForceInputEventWritingRequestData::declareFields(PayloadFieldTable<ForceInputEventWritingRequestData>& table)
{
    table.integer(&ForceInputEventWritingRequestData::iTUId)
        .integer(&ForceInputEventWritingRequestData::iToolId)
        .integer(&ForceInputEventWritingRequestData::eInputEvent)
        .boolDigit(&ForceInputEventWritingRequestData::bState);
}
