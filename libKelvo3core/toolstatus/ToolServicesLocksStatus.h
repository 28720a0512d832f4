// ToolServicesLocksStatus: the lock status of one tool as a controller reports it: the tool number and, per
// service, a ServiceStatus with its lock-reason codes. The object owns its statuses; two statuses stored under
// the same service are both kept. Reading replaces every status; the tool number is kept by the reset.
// Not thread-safe: used by one thread at a time.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMString.h"
#include "serialization/SerializableTable.h"
#include "toolstatus/Enum_Tool_Lock_Services.h"
#include "toolstatus/ServiceStatus.h"

#include <cstdint>
#include <map>

class ToolServicesLocksStatus : public SerializableTable<ToolServicesLocksStatus> {
public:
    typedef std::multimap<int32_t, ServiceStatus*> StatusMap;

    ToolServicesLocksStatus()
    {
        uiToolId = 0;
        resetToDefault();
    }
    ToolServicesLocksStatus(const ToolServicesLocksStatus& other);
    // Every status of this object destroyed, then one new status per status of other, in service order.
    ToolServicesLocksStatus& operator=(const ToolServicesLocksStatus& other);
    ~ToolServicesLocksStatus() override;

    static void declareTable(SerializableClassTable<ToolServicesLocksStatus>& table);

    MODEL_ATTRIBUTE(uint32_t, uiToolId, UiToolId)

    // The statuses in ascending service order; they stay owned by this object.
    const StatusMap& getItsServiceStatus() const { return itsServiceStatus; }
    // The status stored under the service, or null.
    ServiceStatus* findItsServiceStatus(Enum_Tool_Lock_Services service) const;
    // The status stored under the service, made with an empty list when there is none.
    ServiceStatus* newItsServiceStatus(Enum_Tool_Lock_Services service);
    // Stores the status itself under the service given (no search for another of that service); owned from
    // then on.
    void addItsServiceStatus(Enum_Tool_Lock_Services service, ServiceStatus* status);
    // Takes the entry out without destroying the status, which passes to the caller; nothing for none.
    void removeItsServiceStatus(Enum_Tool_Lock_Services service);
    void removeItsServiceStatus(ServiceStatus* status);
    // Empties the map without destroying the statuses.
    void clearItsServiceStatus() { itsServiceStatus.clear(); }

    // "ToolServicesLocksStatus toolId=<n>" then, per status in service order, its section title and one line
    // "    <code name> = true\n" per code.
    OMString toString() const;

private:
    friend class ServiceStatusMapRow;
    void destroyStatuses();

    StatusMap itsServiceStatus;
};

SERIALIZABLE_TABLE_EXTERN(ToolServicesLocksStatus)
