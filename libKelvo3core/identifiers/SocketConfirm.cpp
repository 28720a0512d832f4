#include "identifiers/SocketConfirm.h"

void SocketConfirm::convertMulti2MonoSockets()
{
    const OMMap<uint8_t, SocketsByAddr*>& trays = getItsSocketsCollection().getItsSocketsByAddr();
    if (trays.getCount() == 0)
        return;
    if (trays.getCount() > 1)
        KLOG(Loggable::WARNING, "SocketConfirm", "convertMulti2MonoSockets",
             "Many SocketsByAddr found -> first one will be used for conversion");
    const SocketsByAddr* first = trays.begin()->second;
    setUiDeviceID(first->getUcAddr());
    const std::vector<uint8_t> sockets = first->getVSockets();
    if (!sockets.empty())
        setUiSocketPosition(sockets.front());
}
