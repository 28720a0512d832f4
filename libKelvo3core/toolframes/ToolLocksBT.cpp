#include "toolframes/ToolLocksBT.h"

ToolLocksBT::ToolLocksBT(const ToolLocksBT& other) : ToolLocksBT()
{
    *this = other;
}

ToolLocksBT& ToolLocksBT::operator=(const ToolLocksBT& other)
{
    if (&other == this)
        return *this;
    clear();
    tLockMode = other.tLockMode;
    for (const auto& item : other.itsToolLockBT)
        addItsToolLockBT(new ToolLockBT(item.second->getToolLock(), item.second->getLockState()));
    return *this;
}

ToolLocksBT::~ToolLocksBT()
{
    cleanUpRelations();
}

ToolLockBT* ToolLocksBT::getItsToolLockBT() const
{
    return itsToolLockBT.isEmpty() ? nullptr : itsToolLockBT.begin()->second;
}

ToolLockBT* ToolLocksBT::getItsToolLockBT(Enum_Tool_Lock lock) const
{
    ToolLockBT* entry = nullptr;
    return itsToolLockBT.lookUp(static_cast<int32_t>(lock), entry) ? entry : nullptr;
}

void ToolLocksBT::addItsToolLockBT(ToolLockBT* entry)
{
    if (entry == nullptr)
        return;
    const Enum_Tool_Lock lock = entry->getToolLock();
    if (getItsToolLockBT(lock) == entry)
        return;
    deleteItsToolLockBT(lock);
    itsToolLockBT.add(static_cast<int32_t>(lock), entry);
}

void ToolLocksBT::deleteItsToolLockBT(Enum_Tool_Lock lock)
{
    ToolLockBT* entry = getItsToolLockBT(lock);
    if (entry == nullptr)
        return;
    itsToolLockBT.remove(static_cast<int32_t>(lock));
    delete entry;
}

void ToolLocksBT::clear()
{
    tLockMode = 0;
    cleanUpRelations();
}

void ToolLocksBT::cleanUpRelations()
{
    while (!itsToolLockBT.isEmpty()) {
        ToolLockBT* entry = itsToolLockBT.begin()->second;
        itsToolLockBT.removeValue(entry);
        delete entry;
    }
}
