/*
 * Manages the owned per-address entries of a selection: lookup, replacement by copy, text and
 * comparison.
 */
#include "identifiers/SocketsCollection.h"

SocketsByAddr* SocketsCollection::getItsSocketsByAddr(uint8_t address) const
{
    SocketsByAddr* sockets = nullptr;
    return itsSocketsByAddr.lookUp(address, sockets) ? sockets : nullptr;
}

void SocketsCollection::addItsSocketsByAddr(const SocketsByAddr& sockets)
{
    // Copied before the held entry goes: the argument may be that entry.
    auto* copy = new SocketsByAddr(sockets);
    // The address is read from the copy, since the argument may just have been deleted. Deleting
    // null is harmless when the address was free; otherwise the map holds a dead pointer until the
    // add below.
    delete getItsSocketsByAddr(copy->getUcAddr());
    itsSocketsByAddr.add(copy->getUcAddr(), copy);
}

OMString SocketsCollection::toTextWithoutKey() const
{
    OMString text;
    for (const auto& entry : itsSocketsByAddr) {
        text += "[";
        text += entry.second->toText();
        text += "]";
    }
    return text;
}

bool SocketsCollection::isEqual(const SocketsCollection& other, bool compareKey) const
{
    if (compareKey && iKeyForMap != other.iKeyForMap)
        return false;
    if (itsSocketsByAddr.getCount() != other.itsSocketsByAddr.getCount())
        return false;
    // With equal counts, finding each address of this map in the other proves that both hold the
    // same addresses, so no reverse pass is needed.
    for (const auto& entry : itsSocketsByAddr) {
        const SocketsByAddr* theirs = other.getItsSocketsByAddr(entry.first);
        if (theirs == nullptr || !(*theirs == *entry.second))
            return false;
    }
    return true;
}

SERIALIZABLE_TABLE_INSTANCE(SocketsCollection)
