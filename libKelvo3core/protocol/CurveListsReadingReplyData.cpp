#include "protocol/CurveListsReadingReplyData.h"

void CurveListsReadingReplyData::declareFields(ReplyFieldTable<CurveListsReadingReplyData>& table)
{
    table.integer(&CurveListsReadingReplyData::iFirstValue)
        .integer(&CurveListsReadingReplyData::iSecondValue)
        .textList(&CurveListsReadingReplyData::lCurveListA)
        .textList(&CurveListsReadingReplyData::lCurveListB);
}

void CurveListsReadingReplyData::setCurveListA(const char* commaText)
{
    ReplyFieldText::readTextList(commaText, lCurveListA);
}

void CurveListsReadingReplyData::setCurveListB(const char* commaText)
{
    ReplyFieldText::readTextList(commaText, lCurveListB);
}

FIELD_TABLE_REPLY_INSTANCE(CurveListsReadingReplyData)
