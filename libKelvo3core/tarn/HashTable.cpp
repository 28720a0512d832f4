#include "tarn/HashTable.h"

#include "tarn/AlpRef.h"
#include "tarn/HashEntry.h"

namespace AlpRefHandlerImplementationPkg {

HashTable::HashTable() : itsHighestSlot(slotCount - 1), itsSlotCount(slotCount), itsSlots(new HashEntry*[slotCount]())
{
}

HashTable::~HashTable()
{
    for (int slot = 0; slot < itsSlotCount; ++slot) {
        delete itsSlots[slot];
    }
    delete[] itsSlots;
}

int HashTable::hash(const OMString& name)
{
    uint32_t sum = 0;
    for (std::size_t i = 0; i < name.length(); ++i) {
        sum += static_cast<unsigned char>(name[i]);
    }
    return static_cast<int>(sum % slotCount);
}

AlpRef* HashTable::lookup(const OMString& name) const
{
    int slot = hash(name);
    // Bounded by the slot count as well: the table never fills every slot, but a probe must end regardless.
    for (int probes = 0; probes < itsSlotCount && itsSlots[slot] != nullptr; ++probes) {
        if (itsSlots[slot]->getKey() == name) {
            return itsSlots[slot]->getItem();
        }
        slot = slot == itsHighestSlot ? 0 : slot + 1;
    }
    return nullptr;
}

HashTable::InsertResult HashTable::insert(const OMString& name, AlpRef* item)
{
    if (lookup(name) != nullptr) {
        return InsertResult::Duplicate;
    }
    if (itsEntryCount >= maxEntries) {
        return InsertResult::Full;
    }
    int slot = hash(name);
    while (itsSlots[slot] != nullptr) {
        slot = slot == itsHighestSlot ? 0 : slot + 1;
    }
    itsSlots[slot] = new HashEntry(name, item);
    ++itsEntryCount;
    return InsertResult::Stored;
}

} // namespace AlpRefHandlerImplementationPkg
