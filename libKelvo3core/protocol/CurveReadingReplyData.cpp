#include "protocol/CurveReadingReplyData.h"

void CurveReadingReplyData::declareFields(ReplyFieldTable<CurveReadingReplyData>& table)
{
    table.integer(&CurveReadingReplyData::iFirstValue)
        .text(&CurveReadingReplyData::sIdentifier)
        .text(&CurveReadingReplyData::sCurve)
        .integer(&CurveReadingReplyData::iLastValue)
        .required(3);
}

FIELD_TABLE_REPLY_INSTANCE(CurveReadingReplyData)
