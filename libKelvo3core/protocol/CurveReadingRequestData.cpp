#include "protocol/CurveReadingRequestData.h"

CurveReadingRequestData::CurveReadingRequestData()
{
    iTUId = 0;
    iToolId = 0;
}

void CurveReadingRequestData::declareFields(PayloadFieldTable<CurveReadingRequestData>& table)
{
    table.integer(&CurveReadingRequestData::iTUId)
        .text(&CurveReadingRequestData::sCurveGuid)
        .integer(&CurveReadingRequestData::iToolId)
        .aboveVersion(1)
        .atLeast(2);
}
