/*
 * Keeps a tray's socket numbers in the order of their latest addition and prints them.
 */
#include "identifiers/SocketsByAddr.h"

#include <algorithm>

void SocketsByAddr::addSocket(uint8_t socket)
{
    if (socket == 0)
        return;
    // Adding a held number moves it to the end: 3,5 plus 3 becomes 5,3, which changes the first
    // socket.
    const auto held = std::find(vSockets.begin(), vSockets.end(), socket);
    if (held != vSockets.end())
        vSockets.erase(held);
    vSockets.push_back(socket);
}

OMString SocketsByAddr::toText() const
{
    OMString text = OMString::format("Addr:%u Sockets:", static_cast<unsigned>(ucAddr));
    for (size_t i = 0; i < vSockets.size(); ++i) {
        if (i > 0)
            text += ",";
        text += OMString::format("%u", static_cast<unsigned>(vSockets[i]));
    }
    return text;
}

SERIALIZABLE_TABLE_INSTANCE(SocketsByAddr)
