#include "protocol/LocatingSystemAnchorCommStatusReplyData.h"

void LocatingSystemAnchorCommStatusReplyData::declareFields(
    ReplyFieldTable<LocatingSystemAnchorCommStatusReplyData>& table)
{
    table.integer(&LocatingSystemAnchorCommStatusReplyData::iStatus);
}

FIELD_TABLE_REPLY_INSTANCE(LocatingSystemAnchorCommStatusReplyData)
