#include "sysconfig/SynchronousWorkgroupConfigByTU.h"

SynchronousWorkgroupConfigByTU::SynchronousWorkgroupConfigByTU()
{
    resetToDefault();
    uiNbToolForPrimary = 3;
}

void SynchronousWorkgroupConfigByTU::declareTable(SerializableClassTable<SynchronousWorkgroupConfigByTU>& table)
{
    typedef SynchronousWorkgroupConfigByTU C;
    table.name("SynchronousWorkgroupConfigByTU")
        .attribute(0, "uiNbToolForPrimary", &C::uiNbToolForPrimary, 0u)
        .attribute(1, "uiTU", &C::uiTU, 0u);
}

SERIALIZABLE_TABLE_INSTANCE(SynchronousWorkgroupConfigByTU)
