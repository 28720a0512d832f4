#include "sysconfig/WorkgroupEntriesRow.h"

#include "sysconfig/SynchronousWorkgroupConfiguration.h"

#include <vector>

WorkgroupEntriesRow::WorkgroupEntriesRow() : SerializableCompositionRow("itsSynchronousWorkgroupConfigByTU") {}

void WorkgroupEntriesRow::write(const SynchronousWorkgroupConfiguration& owner, SerializerForCompositions& s) const
{
    std::vector<const Serializable*> objects;
    for (const auto& item : owner.itsSynchronousWorkgroupConfigByTU)
        objects.push_back(item.second);
    s.serializeCompositionList(getName(), objects);
}

Serializable* WorkgroupEntriesRow::create(SynchronousWorkgroupConfiguration&, const OMString& className, unsigned,
                                          bool& toBeFilled) const
{
    toBeFilled = false;
    if (className != "SynchronousWorkgroupConfigByTU")
        return nullptr;
    toBeFilled = true;
    return new SynchronousWorkgroupConfigByTU();
}

bool WorkgroupEntriesRow::fillMap(SynchronousWorkgroupConfiguration& owner, Serializable* object) const
{
    auto* entry = dynamic_cast<SynchronousWorkgroupConfigByTU*>(object);
    if (entry == nullptr)
        return false;
    owner.takeReadEntry(entry);
    return true;
}

void WorkgroupEntriesRow::reset(SynchronousWorkgroupConfiguration&) const {}

void WorkgroupEntriesRow::release(SynchronousWorkgroupConfiguration& owner) const
{
    owner.clearItsSynchronousWorkgroupConfigByTU();
}

bool WorkgroupEntriesRow::equal(const SynchronousWorkgroupConfiguration& a, const SynchronousWorkgroupConfiguration& b,
                                const SerializableTreeComparison&) const
{
    if (a.itsSynchronousWorkgroupConfigByTU.getCount() != b.itsSynchronousWorkgroupConfigByTU.getCount())
        return false;
    for (const auto& item : a.itsSynchronousWorkgroupConfigByTU) {
        const SynchronousWorkgroupConfigByTU* other = b.findItsSynchronousWorkgroupConfigByTU(item.second->getUiTU());
        if (other == nullptr || !(*other == *item.second))
            return false;
    }
    return true;
}

void WorkgroupEntriesRow::copy(SynchronousWorkgroupConfiguration& to, const SynchronousWorkgroupConfiguration& from,
                               SerializableTreeCopy&) const
{
    if (&to == &from)
        return;
    to.clearItsSynchronousWorkgroupConfigByTU();
    for (const auto& item : from.itsSynchronousWorkgroupConfigByTU)
        to.addItsSynchronousWorkgroupConfigByTU(item.second->getUiTU(), *item.second);
}

void WorkgroupEntriesRow::fill(SynchronousWorkgroupConfiguration& owner, uint32_t seed, int depth) const
{
    if (depth >= SerializableTreeOperations::kMaxFillDepth)
        return;
    owner.clearItsSynchronousWorkgroupConfigByTU();
    for (uint32_t i = 0; i < 2; ++i) {
        SynchronousWorkgroupConfigByTU entry;
        SerializableTreeOperations::fillObject(entry, seed + i, depth + 1);
        entry.setUiTU(i + 1);
        owner.addItsSynchronousWorkgroupConfigByTU(entry.getUiTU(), entry);
    }
}
