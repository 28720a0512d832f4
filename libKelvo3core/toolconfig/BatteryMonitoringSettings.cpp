#include "toolconfig/BatteryMonitoringSettings.h"

BatteryMonitoringSettings::BatteryMonitoringSettings(int32_t type)
{
    classTable().reset(*this);
    tType = type;
    if (type == 1) {
        uiInfoThreshold = 60;
        uiWarningThreshold = 60;
    }
}

SERIALIZABLE_TABLE_INSTANCE(BatteryMonitoringSettings)
