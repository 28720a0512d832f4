#include "protocol/IdentifierTableControllerReadingReplyData.h"

void IdentifierTableControllerReadingReplyData::declareFields(
    ReplyFieldTable<IdentifierTableControllerReadingReplyData>& table)
{
    table.text(&IdentifierTableControllerReadingReplyData::sTable);
}

FIELD_TABLE_REPLY_INSTANCE(IdentifierTableControllerReadingReplyData)
