#include "protocol/RuvexCommandRequestData.h"

RuvexCommandRequestData::RuvexCommandRequestData()
{
    iRuvexCommand = -1;
}

void RuvexCommandRequestData::declareFields(PayloadFieldTable<RuvexCommandRequestData>& table)
{
    table.integer(&RuvexCommandRequestData::iRuvexCommand);
}
