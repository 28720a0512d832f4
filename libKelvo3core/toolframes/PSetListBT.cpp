#include "toolframes/PSetListBT.h"

#include "framework/OMList.h"

PSetListBT::~PSetListBT()
{
    cleanUpRelations();
}

PSetListIdsBT* PSetListBT::newItsPSetListIdsBT(uint32_t key)
{
    auto* entry = new PSetListIdsBT();
    entry->setUiId(key);
    itsPSetListIdsBT.add(key, entry);
    return entry;
}

OMIterator<PSetListIdsBT*> PSetListBT::getItsPSetListIdsBT() const
{
    OMList<PSetListIdsBT*> entries;
    for (const auto& item : itsPSetListIdsBT)
        entries.add(item.second);
    return OMIterator<PSetListIdsBT*>(entries);
}

PSetListIdsBT* PSetListBT::getItsPSetListIdsBT(uint32_t key) const
{
    PSetListIdsBT* entry = nullptr;
    itsPSetListIdsBT.lookUp(key, entry);
    return entry;
}

void PSetListBT::deleteItsPSetListIdsBT(PSetListIdsBT* entry)
{
    itsPSetListIdsBT.removeValue(entry);
    delete entry;
}

void PSetListBT::deleteItsPSetListIdsBT(uint32_t key)
{
    PSetListIdsBT* entry = getItsPSetListIdsBT(key);
    if (entry != nullptr)
        deleteItsPSetListIdsBT(entry);
}

void PSetListBT::cleanUpRelations()
{
    // Lowest number first, looking again from the start after each entry.
    while (!itsPSetListIdsBT.isEmpty())
        deleteItsPSetListIdsBT(itsPSetListIdsBT.begin()->second);
}
