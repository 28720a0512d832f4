#include "toolstatus/ServiceStatusMapRow.h"

#include "toolstatus/ToolServicesLocksStatus.h"

#include <vector>

void ServiceStatusMapRow::write(const ToolServicesLocksStatus& owner, SerializerForCompositions& s) const
{
    std::vector<const Serializable*> objects;
    for (const auto& entry : owner.itsServiceStatus)
        objects.push_back(entry.second);
    s.serializeCompositionList(getName(), objects);
}

Serializable* ServiceStatusMapRow::create(ToolServicesLocksStatus&, const OMString& className, unsigned,
                                          bool& toBeFilled) const
{
    if (className != ServiceStatus::classTable().getClassName())
        return nullptr;
    toBeFilled = true;
    return new ServiceStatus();
}

bool ServiceStatusMapRow::fillMap(ToolServicesLocksStatus& owner, Serializable* object) const
{
    auto* status = dynamic_cast<ServiceStatus*>(object);
    if (status == nullptr)
        return false;
    owner.itsServiceStatus.emplace(status->getTService(), status);
    return true;
}

void ServiceStatusMapRow::reset(ToolServicesLocksStatus& owner) const
{
    owner.destroyStatuses();
}

bool ServiceStatusMapRow::equal(const ToolServicesLocksStatus& a, const ToolServicesLocksStatus& b,
                                const SerializableTreeComparison&) const
{
    if (a.itsServiceStatus.size() != b.itsServiceStatus.size())
        return false;
    for (const auto& entry : a.itsServiceStatus) {
        const auto range = b.itsServiceStatus.equal_range(entry.second->getTService());
        bool matched = false;
        for (auto it = range.first; it != range.second && !matched; ++it)
            matched = *it->second == *entry.second;
        if (!matched)
            return false;
    }
    return true;
}

void ServiceStatusMapRow::copy(ToolServicesLocksStatus& to, const ToolServicesLocksStatus& from,
                               SerializableTreeCopy&) const
{
    reset(to);
    for (const auto& entry : from.itsServiceStatus) {
        auto* status = new ServiceStatus(entry.second->getTService());
        status->setUiLockList(entry.second->getUiLockList());
        to.itsServiceStatus.emplace(status->getTService(), status);
    }
}

void ServiceStatusMapRow::fill(ToolServicesLocksStatus& owner, uint32_t seed, int depth) const
{
    if (depth >= SerializableTreeOperations::kMaxFillDepth)
        return;
    reset(owner);
    for (uint32_t i = 0; i < 2; ++i) {
        auto* status = new ServiceStatus();
        SerializableTreeOperations::fillObject(*status, seed + i, depth + 1);
        owner.itsServiceStatus.emplace(status->getTService(), status);
    }
}
