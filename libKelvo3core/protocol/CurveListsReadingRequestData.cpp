#include "protocol/CurveListsReadingRequestData.h"

CurveListsReadingRequestData::CurveListsReadingRequestData()
{
    iTUId = 0;
    iToolId = 0;
}

void CurveListsReadingRequestData::declareFields(PayloadFieldTable<CurveListsReadingRequestData>& table)
{
    table.integer(&CurveListsReadingRequestData::iTUId).integer(&CurveListsReadingRequestData::iToolId);
}
