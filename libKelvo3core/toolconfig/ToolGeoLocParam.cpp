#include "toolconfig/ToolGeoLocParam.h"

void ToolGeoLocParam::declareTable(SerializableClassTable<ToolGeoLocParam>& table)
{
    // The device kind is compared and copied with the tag, but never stored; a reset keeps the class's kind.
    table.name("ToolGeoLocParam")
        .attribute(1, "eGeoTagId", &ToolGeoLocParam::eGeoTagId, 0u)
        .field("tGeoLocDeviceType", &ToolGeoLocParam::tGeoLocDeviceType, 0)
        .notReset();
}

SERIALIZABLE_TABLE_INSTANCE(ToolGeoLocParam)
