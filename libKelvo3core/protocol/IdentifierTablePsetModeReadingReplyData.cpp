#include "protocol/IdentifierTablePsetModeReadingReplyData.h"

void IdentifierTablePsetModeReadingReplyData::declareFields(
    ReplyFieldTable<IdentifierTablePsetModeReadingReplyData>& table)
{
    table.integer(&IdentifierTablePsetModeReadingReplyData::iTUId)
        .text(&IdentifierTablePsetModeReadingReplyData::sTable)
        .required(1);
}

FIELD_TABLE_REPLY_INSTANCE(IdentifierTablePsetModeReadingReplyData)
