#include "protocol/IdentifierTableControllerReadingReplyData.h"

void IdentifierTableControllerReadingReplyData::declareFields(
    ReplyFieldTable<IdentifierTableControllerReadingReplyData>& table)
{
    table.text(&IdentifierTableControllerReadingReplyData::sTable);
}
