#include "protocol/CurveBinaryEventData.h"

void CurveBinaryEventData::declareTable(SerializableClassTable<CurveBinaryEventData>& table)
{
    table.name("CurveBinaryEventData")
        .attribute(1, "iUnitID", &CurveBinaryEventData::iUnitID, 0)
        .attribute(2, "aBinarySerializedCurve", &CurveBinaryEventData::aBinarySerializedCurve, RhpBinary());
}

SERIALIZABLE_TABLE_INSTANCE(CurveBinaryEventData)
