#include "identifiers/SocketsCollection.h"

SocketsByAddr* SocketsCollection::getItsSocketsByAddr(uint8_t address) const
{
    SocketsByAddr* sockets = nullptr;
    return itsSocketsByAddr.lookUp(address, sockets) ? sockets : nullptr;
}

void SocketsCollection::addItsSocketsByAddr(const SocketsByAddr& sockets)
{
    SocketsByAddr* held = getItsSocketsByAddr(sockets.getUcAddr());
    delete held;
    itsSocketsByAddr.add(sockets.getUcAddr(), new SocketsByAddr(sockets));
}
