// ServiceStatus: one service of a tool and the lock-reason codes for which the controller locks it, in the
// order they were added (a code may occur twice); a service without codes is not locked.
// Not thread-safe: a plain value, used by one thread at a time.
#pragma once

#include "framework/OMList.h"
#include "serialization/SerializableTable.h"
#include "toolstatus/Enum_Tool_Lock_Services.h"

#include <cstdint>

class ServiceStatus : public SerializableTable<ServiceStatus> {
public:
    ServiceStatus() { resetToDefault(); }
    explicit ServiceStatus(Enum_Tool_Lock_Services service) : ServiceStatus() { tService = service; }
    ~ServiceStatus() override = default;

    static void declareTable(SerializableClassTable<ServiceStatus>& table);

    Enum_Tool_Lock_Services getTService() const { return tService; }
    // Does not move the status to another key of the tool status that holds it.
    void setTService(Enum_Tool_Lock_Services value) { tService = value; }
    OMList<uint32_t> getUiLockList() const { return uiLockList; }
    void setUiLockList(const OMList<uint32_t>& codes);
    // Appended at the end, also when the code is already there.
    void addLock(uint32_t code) { uiLockList.add(code); }

    // Same service and the same codes whatever their order: as many codes on each side, and each code of one
    // list found in the other. The table's equality would compare the lists in order, so the rule is here.
    bool operator==(const ServiceStatus& other) const;
    bool operator!=(const ServiceStatus& other) const { return !(*this == other); }

private:
    // Written first; the reset empties it.
    OMList<uint32_t> uiLockList;
    // Kept by the reset: a status read into a map keeps the service it was made for until its own is read.
    Enum_Tool_Lock_Services tService = Enum_TOOL_LOCK_SERVICE_TIGHTENING;
};

SERIALIZABLE_TABLE_EXTERN(ServiceStatus)
