/*
 * Reduces a tray selection to one device and socket, leaving the selection itself unchanged.
 */
#include "identifiers/SocketUsed.h"

void SocketUsed::convertMulti2MonoSockets()
{
    const OMMap<uint8_t, SocketsByAddr*>& trays = itsSocketsCollection.getItsSocketsByAddr();
    if (trays.getCount() == 0)
        return;
    if (trays.getCount() > 1)
        KLOG(Loggable::WARNING, "SocketUsed", "convertMulti2MonoSockets",
             "Many SocketsByAddr found -> first one will be used for conversion");
    // Trays are in ascending address order: with tray 2 holding 5,3 and tray 4 holding 1, the
    // result is device 2, position 5.
    const SocketsByAddr* first = trays.begin()->second;
    uiDeviceID = first->getUcAddr();
    const std::vector<uint8_t>& sockets = first->getVSockets();
    if (!sockets.empty())
        uiSocketPosition = sockets.front();
}

SERIALIZABLE_TABLE_INSTANCE(SocketUsed)
