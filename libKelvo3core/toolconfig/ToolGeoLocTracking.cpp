/*
 * Sets up a tracking-kind record, device type first and then the defaults; its table gets a name
 * but no attribute rows of its own.
 */
#include "toolconfig/ToolGeoLocTracking.h"

ToolGeoLocTracking::ToolGeoLocTracking()
{
    setDeviceType(GEOLOC_DEVICE_TYPE_TRACKING);
    resetToDefault();
}

void ToolGeoLocTracking::declareTable(SerializableClassTable<ToolGeoLocTracking>& table)
{
    table.name("ToolGeoLocTracking");
}

SERIALIZABLE_TABLE_INSTANCE(ToolGeoLocTracking)
