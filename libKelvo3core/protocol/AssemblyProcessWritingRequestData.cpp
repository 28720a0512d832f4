#include "protocol/AssemblyProcessWritingRequestData.h"

void AssemblyProcessWritingRequestData::declareFields(PayloadFieldTable<AssemblyProcessWritingRequestData>& table)
{
    table.integer(&AssemblyProcessWritingRequestData::tOrderType)
        .integer(&AssemblyProcessWritingRequestData::iTUId)
        .integer(&AssemblyProcessWritingRequestData::iUnitId)
        .text(&AssemblyProcessWritingRequestData::sData);
}
