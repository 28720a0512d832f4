#include "protocol/AcknowledgeData.h"

void AcknowledgeData::declareFields(ReplyFieldTable<AcknowledgeData>& table)
{
    table.integer(&AcknowledgeData::iStatus)
        .integer(&AcknowledgeData::iErrorId)
        .integer(&AcknowledgeData::iAcknowledgedFrameId);
}

FIELD_TABLE_REPLY_INSTANCE(AcknowledgeData)
