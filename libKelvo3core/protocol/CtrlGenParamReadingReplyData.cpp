#include "protocol/CtrlGenParamReadingReplyData.h"

void CtrlGenParamReadingReplyData::declareFields(ReplyFieldTable<CtrlGenParamReadingReplyData>& table)
{
    table.text(&CtrlGenParamReadingReplyData::sControllerDescription).text(&CtrlGenParamReadingReplyData::sSecondText);
}

FIELD_TABLE_REPLY_INSTANCE(CtrlGenParamReadingReplyData)
