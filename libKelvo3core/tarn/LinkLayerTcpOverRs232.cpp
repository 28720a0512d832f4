#include "tarn/LinkLayerTcpOverRs232.h"

#include "framework/ScopeOMProtected.h"
#include "framework/OMString.h"
#include "tarn/EthOverRs232Receiver.h"
#include "tarn/ILinkLayerCallback.h"
#include "tarn/ITarnEthOverRs232Connection.h"
#include "utilities/IEventLog.h"

namespace TarnStackImplementationPkg {

LinkLayerTcpOverRs232::LinkLayerTcpOverRs232(IEventLog* eventLog, int maxRetries, IOxfActive* thread)
    : LinkLayerEth(eventLog, maxRetries, thread)
{
}

LinkLayerTcpOverRs232::~LinkLayerTcpOverRs232()
{
    // First of all: no delivery is in progress and none comes after this (the connection's later bytes are
    // dropped by the receiver).
    std::shared_ptr<EthOverRs232Receiver> receiver;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        receiver.swap(itsReceiver);
    }
    if (receiver)
        receiver->detach(this);
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    itsConnection = nullptr;
}

void LinkLayerTcpOverRs232::setConnection(TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    itsConnection = connection;
}

void LinkLayerTcpOverRs232::setReceiver(const std::shared_ptr<EthOverRs232Receiver>& receiver)
{
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        itsReceiver = receiver;
    }
    if (receiver)
        receiver->attach(this);
}

TarnStackSpecificationPkg::ITarnEthOverRs232Connection* LinkLayerTcpOverRs232::getConnection()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return itsConnection;
}

void LinkLayerTcpOverRs232::disconnect()
{
    disconnectedLinkLayer();
}

void LinkLayerTcpOverRs232::transmitBytes(const uint8_t* bytes, uint16_t length)
{
    TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        connection = itsConnection;
    }
    if (connection)
        (void)connection->packetTransmit(const_cast<uint8_t*>(bytes), length);
}

int LinkLayerTcpOverRs232::getStateInfo(OMString& source, int& rootState)
{
    source = "LinkLayerTcpOverRs232";
    rootState = 0;
    return getActiveState();
}

void LinkLayerTcpOverRs232::connectionLost(int /*reason*/)
{
    disconnectedLinkLayer();
}

void LinkLayerTcpOverRs232::connectionError(int code)
{
    if (ILinkLayerCallback* transactionLayer = getTransactionLayer())
        transactionLayer->setCommError(code);
    else
        log(IEventLog::SEVERITY_ERROR, "transactionLayer is null");
}

int LinkLayerTcpOverRs232::dataReceived(uint8_t* buffer, uint16_t length)
{
    receiveBytes(buffer, length);
    return length;
}

int LinkLayerTcpOverRs232::echo(int value)
{
    return value;
}

} // namespace TarnStackImplementationPkg
