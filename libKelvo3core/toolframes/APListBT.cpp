/*
 * Creates, finds and destroys the entries of the list, with the multimap as their sole owner.
 * Every deletion goes through the overload that takes an entry, which unfiles it before freeing
 * it.
 */
#include "toolframes/APListBT.h"

#include "framework/OMList.h"

APListBT::~APListBT()
{
    cleanUpRelations();
}

APListIdsBT* APListBT::newItsAPListIdsBT(uint32_t key)
{
    auto* entry = new APListIdsBT();
    entry->setUiId(key);
    itsAPListIdsBT.add(key, entry);
    return entry;
}

OMIterator<APListIdsBT*> APListBT::getItsAPListIdsBT() const
{
    // The pointers are gathered in a separate list, so the iterator does not walk the map itself.
    // The entries still belong to this object, and a pointer is dead once its entry is deleted.
    OMList<APListIdsBT*> entries;
    for (const auto& item : itsAPListIdsBT)
        entries.add(item.second);
    return OMIterator<APListIdsBT*>(entries);
}

APListIdsBT* APListBT::getItsAPListIdsBT(uint32_t key) const
{
    // Stays null when lookUp finds nothing for the key.
    APListIdsBT* entry = nullptr;
    itsAPListIdsBT.lookUp(key, entry);
    return entry;
}

void APListBT::deleteItsAPListIdsBT(APListIdsBT* entry)
{
    // Unfiling comes before delete, so the map never holds a pointer to a freed entry.
    itsAPListIdsBT.removeValue(entry);
    delete entry;
}

void APListBT::deleteItsAPListIdsBT(uint32_t key)
{
    // Removes one entry per call; a number filed twice still has an entry afterwards.
    APListIdsBT* entry = getItsAPListIdsBT(key);
    if (entry != nullptr)
        deleteItsAPListIdsBT(entry);
}

void APListBT::cleanUpRelations()
{
    // Lowest number first, looking again from the start after each entry.
    while (!itsAPListIdsBT.isEmpty())
        deleteItsAPListIdsBT(itsAPListIdsBT.begin()->second);
}
