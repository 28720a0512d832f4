#include "toolstatus/ToolServicesLocksStatus.h"

#include "toolstatus/LockReasonNames.h"
#include "toolstatus/ServiceStatusMapRow.h"

ToolServicesLocksStatus::ToolServicesLocksStatus(const ToolServicesLocksStatus& other) : ToolServicesLocksStatus()
{
    *this = other;
}

ToolServicesLocksStatus& ToolServicesLocksStatus::operator=(const ToolServicesLocksStatus& other)
{
    if (&other != this)
        copyFrom(other);
    return *this;
}

ToolServicesLocksStatus::~ToolServicesLocksStatus()
{
    destroyStatuses();
}

void ToolServicesLocksStatus::declareTable(SerializableClassTable<ToolServicesLocksStatus>& table)
{
    table.name("ToolServicesLocksStatus")
        .attribute(1, "uiToolId", &ToolServicesLocksStatus::uiToolId, 0u)
        .notReset()
        .compositionRow(new ServiceStatusMapRow("itsServiceStatus"));
}

void ToolServicesLocksStatus::destroyStatuses()
{
    for (auto& entry : itsServiceStatus)
        delete entry.second;
    clearItsServiceStatus();
}

ServiceStatus* ToolServicesLocksStatus::findItsServiceStatus(Enum_Tool_Lock_Services service) const
{
    const auto found = itsServiceStatus.find(service);
    return found == itsServiceStatus.end() ? nullptr : found->second;
}

ServiceStatus* ToolServicesLocksStatus::newItsServiceStatus(Enum_Tool_Lock_Services service)
{
    if (ServiceStatus* status = findItsServiceStatus(service))
        return status;
    ServiceStatus* status = new ServiceStatus(service);
    itsServiceStatus.emplace(service, status);
    return status;
}

void ToolServicesLocksStatus::addItsServiceStatus(Enum_Tool_Lock_Services service, ServiceStatus* status)
{
    if (status != nullptr)
        itsServiceStatus.emplace(service, status);
}

void ToolServicesLocksStatus::removeItsServiceStatus(Enum_Tool_Lock_Services service)
{
    const auto found = itsServiceStatus.find(service);
    if (found != itsServiceStatus.end())
        itsServiceStatus.erase(found);
}

void ToolServicesLocksStatus::removeItsServiceStatus(ServiceStatus* status)
{
    for (auto it = itsServiceStatus.begin(); it != itsServiceStatus.end(); ++it)
        if (it->second == status) {
            itsServiceStatus.erase(it);
            return;
        }
}

OMString ToolServicesLocksStatus::toString() const
{
    std::string text = "ToolServicesLocksStatus toolId=" + std::to_string(static_cast<int32_t>(uiToolId));
    for (const auto& entry : itsServiceStatus) {
        text += LockReasonNames::sectionTitle(entry.second->getTService());
        for (const uint32_t code : entry.second->getUiLockList()) {
            text += "    ";
            text += LockReasonNames::name(code);
            text += " = true\n";
        }
    }
    return OMString(text);
}

SERIALIZABLE_TABLE_INSTANCE(ToolServicesLocksStatus)
