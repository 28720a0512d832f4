#include "protocol/AcknowledgeUserInfoRequestData.h"

AcknowledgeUserInfoRequestData::AcknowledgeUserInfoRequestData()
{
    iTUId = 0;
}

void AcknowledgeUserInfoRequestData::declareFields(PayloadFieldTable<AcknowledgeUserInfoRequestData>& table)
{
    table.integer(&AcknowledgeUserInfoRequestData::iTUId).text(&AcknowledgeUserInfoRequestData::sGuid);
}
