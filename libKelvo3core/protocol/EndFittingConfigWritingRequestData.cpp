#include "protocol/EndFittingConfigWritingRequestData.h"

void EndFittingConfigWritingRequestData::declareTable(SerializableClassTable<EndFittingConfigWritingRequestData>& table)
{
    table.name("EndFittingConfigWritingRequestData")
        .attribute<int32_t>(1, "tOrderType", &EndFittingConfigWritingRequestData::tOrderType, Enum_UPDATE)
        .attribute(2, "sEndFittingGuid", &EndFittingConfigWritingRequestData::sEndFittingGuid, "")
        .attribute(3, "aBinarySerializedConfig", &EndFittingConfigWritingRequestData::aBinarySerializedConfig,
                   RhpBinary());
}

SERIALIZABLE_TABLE_INSTANCE(EndFittingConfigWritingRequestData)
