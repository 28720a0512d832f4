#include "protocol/TessenConfigWritingRequestData.h"

void TessenConfigWritingRequestData::declareTable(SerializableClassTable<TessenConfigWritingRequestData>& table)
{
    table.name("TessenConfigWritingRequestData")
        .attribute(1, "aBinarySerializedTessenConfigInfo",
                   &TessenConfigWritingRequestData::aBinarySerializedTessenConfigInfo, RhpBinary())
        .attribute(2, "aBinarySerializedTessenConfig", &TessenConfigWritingRequestData::aBinarySerializedTessenConfig,
                   RhpBinary())
        .attribute<int32_t>(3, "tOrderType", &TessenConfigWritingRequestData::tOrderType, Enum_UPDATE)
        .notReset();
}

SERIALIZABLE_TABLE_INSTANCE(TessenConfigWritingRequestData)
