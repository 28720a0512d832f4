#include "tarn/EthOverRs232Receiver.h"

#include "framework/ScopeOMProtected.h"
#include "tarn/LinkLayerTcpOverRs232.h"

namespace TarnStackImplementationPkg {

void EthOverRs232Receiver::attach(LinkLayerTcpOverRs232* linkLayer)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    itsLinkLayer = linkLayer;
}

void EthOverRs232Receiver::detach(LinkLayerTcpOverRs232* linkLayer)
{
    // The guard is held through every delivery: taking it waits for the one in progress.
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    if (itsLinkLayer == linkLayer)
        itsLinkLayer = nullptr;
}

LinkLayerTcpOverRs232* EthOverRs232Receiver::getLinkLayer() const
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return itsLinkLayer;
}

uint64_t EthOverRs232Receiver::getDroppedBytes() const
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return droppedBytes;
}

void EthOverRs232Receiver::connectionLost(int reason)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    if (itsLinkLayer)
        itsLinkLayer->connectionLost(reason);
}

void EthOverRs232Receiver::connectionError(int code)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    if (itsLinkLayer)
        itsLinkLayer->connectionError(code);
}

int EthOverRs232Receiver::dataReceived(uint8_t* buffer, uint16_t length)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    if (itsLinkLayer)
        return itsLinkLayer->dataReceived(buffer, length);
    droppedBytes += length;
    return 0;
}

void EthOverRs232Receiver::arrivedTaken(uint32_t ticket)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    if (itsLinkLayer)
        itsLinkLayer->arrivedTaken(ticket);
}

int EthOverRs232Receiver::echo(int value)
{
    return value;
}

} // namespace TarnStackImplementationPkg
