#include "protocol/AssemblyProcessReadingRequestData.h"

AssemblyProcessReadingRequestData::AssemblyProcessReadingRequestData()
{
    iTUId = 0;
}

void AssemblyProcessReadingRequestData::declareFields(PayloadFieldTable<AssemblyProcessReadingRequestData>& table)
{
    table.integer(&AssemblyProcessReadingRequestData::iTUId)
        .integer(&AssemblyProcessReadingRequestData::iUnitId)
        .text(&AssemblyProcessReadingRequestData::sAssemblyProcessText)
        .aboveVersion(1)
        .atLeast(2);
}
