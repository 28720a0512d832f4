#include "protocol/AssemblyProcessListReadingRequestData.h"

AssemblyProcessListReadingRequestData::AssemblyProcessListReadingRequestData()
{
    iTUId = 0;
}

void AssemblyProcessListReadingRequestData::declareFields(
    PayloadFieldTable<AssemblyProcessListReadingRequestData>& table)
{
    table.integer(&AssemblyProcessListReadingRequestData::iTUId);
}
