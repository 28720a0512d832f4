#include "protocol/KravionSystemLearningModeRequestData.h"

void KravionSystemLearningModeRequestData::declareTable(
    SerializableClassTable<KravionSystemLearningModeRequestData>& table)
{
    table.name("KravionSystemLearningModeRequestData")
        .attribute(1, "iChannelID", &KravionSystemLearningModeRequestData::iChannelID, -1)
        .attribute(2, "iToolID", &KravionSystemLearningModeRequestData::iToolID, -1)
        .attribute(3, "iTUID", &KravionSystemLearningModeRequestData::iTUID, -1)
        .attribute(4, "eCommand", &KravionSystemLearningModeRequestData::eCommand, -1);
}

SERIALIZABLE_TABLE_INSTANCE(KravionSystemLearningModeRequestData)
