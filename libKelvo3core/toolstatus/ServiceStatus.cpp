#include "toolstatus/ServiceStatus.h"

void ServiceStatus::declareTable(SerializableClassTable<ServiceStatus>& table)
{
    table.name("ServiceStatus")
        .attribute(1, "uiLockList", &ServiceStatus::uiLockList, OMList<uint32_t>())
        .narrow<int32_t>(2, "tService", &ServiceStatus::tService, Enum_TOOL_LOCK_SERVICE_TIGHTENING)
        .notReset();
}

void ServiceStatus::setUiLockList(const OMList<uint32_t>& codes)
{
    if (&codes == &uiLockList)
        return;
    uiLockList = codes;
}

bool ServiceStatus::operator==(const ServiceStatus& other) const
{
    if (tService != other.tService || uiLockList.getCount() != other.uiLockList.getCount())
        return false;
    for (const uint32_t code : uiLockList)
        if (!other.uiLockList.find(code))
            return false;
    for (const uint32_t code : other.uiLockList)
        if (!uiLockList.find(code))
            return false;
    return true;
}

SERIALIZABLE_TABLE_INSTANCE(ServiceStatus)
