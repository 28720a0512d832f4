#include "protocol/AcknowledgeRequestData.h"

void AcknowledgeRequestData::declareFields(PayloadFieldTable<AcknowledgeRequestData>& table)
{
    table.integer(&AcknowledgeRequestData::iStatus)
        .integer(&AcknowledgeRequestData::iErrorCode)
        .integer(&AcknowledgeRequestData::iAcknowledgedFrameId);
}
