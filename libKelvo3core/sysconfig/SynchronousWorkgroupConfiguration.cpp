#include "sysconfig/SynchronousWorkgroupConfiguration.h"

#include "sysconfig/WorkgroupEntriesRow.h"

void SynchronousWorkgroupConfiguration::declareTable(SerializableClassTable<SynchronousWorkgroupConfiguration>& table)
{
    typedef SynchronousWorkgroupConfiguration C;
    table.name("SynchronousWorkgroupConfiguration")
        .attribute(0, "iToolID", &C::iToolID, -1)
        .attribute(1, "tRole", &C::tRole, 0)
        .attribute(2, "bDisableSecondaryVersionMismatch", &C::bDisableSecondaryVersionMismatch, false)
        .compositionRow(new WorkgroupEntriesRow());
}

SynchronousWorkgroupConfigByTU* SynchronousWorkgroupConfiguration::findItsSynchronousWorkgroupConfigByTU(
    uint32_t key) const
{
    SynchronousWorkgroupConfigByTU* entry = nullptr;
    return itsSynchronousWorkgroupConfigByTU.lookUp(key, entry) ? entry : nullptr;
}

void SynchronousWorkgroupConfiguration::addItsSynchronousWorkgroupConfigByTU(
    uint32_t key, const SynchronousWorkgroupConfigByTU& entry)
{
    // Copied before the old entry goes: the given entry may be the one stored under the key.
    SynchronousWorkgroupConfigByTU* copy = new SynchronousWorkgroupConfigByTU();
    copy->setUiNbToolForPrimary(entry.getUiNbToolForPrimary());
    copy->setUiTU(entry.getUiTU());
    delete findItsSynchronousWorkgroupConfigByTU(key);
    itsSynchronousWorkgroupConfigByTU.add(key, copy);
}

void SynchronousWorkgroupConfiguration::removeItsSynchronousWorkgroupConfigByTU(uint32_t key)
{
    itsSynchronousWorkgroupConfigByTU.remove(key);
}

void SynchronousWorkgroupConfiguration::removeItsSynchronousWorkgroupConfigByTU(
    const SynchronousWorkgroupConfigByTU* entry)
{
    for (const auto& item : itsSynchronousWorkgroupConfigByTU) {
        if (item.second == entry) {
            itsSynchronousWorkgroupConfigByTU.remove(item.first);
            return;
        }
    }
}

void SynchronousWorkgroupConfiguration::collectItsSynchronousWorkgroupConfigByTU(
    OMMap<uint32_t, SynchronousWorkgroupConfigByTU*>& into) const
{
    for (const auto& item : itsSynchronousWorkgroupConfigByTU) {
        if (!into.contains(item.second->getUiTU()))
            into.add(item.second->getUiTU(), item.second);
    }
}

void SynchronousWorkgroupConfiguration::takeReadEntry(SynchronousWorkgroupConfigByTU* entry)
{
    if (SynchronousWorkgroupConfigByTU* replaced = findItsSynchronousWorkgroupConfigByTU(entry->getUiTU()))
        itsReplacedEntries.add(replaced);
    itsSynchronousWorkgroupConfigByTU.add(entry->getUiTU(), entry);
}

SERIALIZABLE_TABLE_INSTANCE(SynchronousWorkgroupConfiguration)
