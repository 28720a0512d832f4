#include "identifiers/SocketsCollection.h"

SocketsCollection::SocketsCollection(const SocketsCollection& other)
    : Loggable(), SerializableTable<SocketsCollection>()
{
    resetToDefault();
    *this = other;
}

SocketsCollection& SocketsCollection::operator=(const SocketsCollection& other)
{
    if (this == &other)
        return *this;
    deleteCompositions();
    iKeyForMap = other.iKeyForMap;
    for (const auto& entry : other.itsSocketsByAddr)
        addItsSocketsByAddr(*entry.second);
    return *this;
}

bool SocketsCollection::operator==(const SocketsCollection& other) const
{
    if (iKeyForMap != other.iKeyForMap || itsSocketsByAddr.getCount() != other.itsSocketsByAddr.getCount())
        return false;
    auto right = other.itsSocketsByAddr.begin();
    for (auto left = itsSocketsByAddr.begin(); left != itsSocketsByAddr.end(); ++left, ++right) {
        if (left->first != right->first || *left->second != *right->second)
            return false;
    }
    return true;
}

SocketsByAddr* SocketsCollection::getItsSocketsByAddr(uint8_t address) const
{
    SocketsByAddr* sockets = nullptr;
    return itsSocketsByAddr.lookUp(address, sockets) ? sockets : nullptr;
}

void SocketsCollection::addItsSocketsByAddr(const SocketsByAddr& sockets)
{
    SocketsByAddr* held = getItsSocketsByAddr(sockets.ucAddr);
    delete held;
    itsSocketsByAddr.add(sockets.ucAddr, new SocketsByAddr(sockets));
}
