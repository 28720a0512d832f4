#include "protocol/VortelHeadConfigWritingRequestData.h"

void VortelHeadConfigWritingRequestData::declareTable(SerializableClassTable<VortelHeadConfigWritingRequestData>& table)
{
    table.name("VortelHeadConfigWritingRequestData")
        .attribute<int32_t>(1, "tOrderType", &VortelHeadConfigWritingRequestData::tOrderType, Enum_UPDATE)
        .attribute(2, "m_headGuid", &VortelHeadConfigWritingRequestData::m_headGuid, "")
        .attribute(3, "m_binarySerializedHeadConfig", &VortelHeadConfigWritingRequestData::m_binarySerializedHeadConfig,
                   RhpBinary());
}

SERIALIZABLE_TABLE_INSTANCE(VortelHeadConfigWritingRequestData)
