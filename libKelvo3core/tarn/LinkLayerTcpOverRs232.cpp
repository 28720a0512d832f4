#include "tarn/LinkLayerTcpOverRs232.h"

#include "framework/ScopeOMProtected.h"
#include "framework/OMString.h"
#include "tarn/EthOverRs232Receiver.h"
#include "tarn/EthOverRs232Transmitter.h"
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
    itsTransmitter.reset();
}

void LinkLayerTcpOverRs232::setConnection(TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection)
{
    setTransmitter(connection ? std::make_shared<EthOverRs232Transmitter>(connection) : nullptr);
}

void LinkLayerTcpOverRs232::setTransmitter(const std::shared_ptr<EthOverRs232Transmitter>& transmitter)
{
    std::shared_ptr<EthOverRs232Transmitter> before;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        before = itsTransmitter;
        itsTransmitter = transmitter;
    }
    // Outside the layer's lock: the release waits for a send in progress, which takes the lock when it is done.
    if (before && before != transmitter)
        before->release();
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
    std::shared_ptr<EthOverRs232Transmitter> transmitter;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        transmitter = itsTransmitter;
    }
    return transmitter ? transmitter->getConnection() : nullptr;
}

void LinkLayerTcpOverRs232::disconnect()
{
    disconnectedLinkLayer();
}

void LinkLayerTcpOverRs232::transmitBytes(const uint8_t* bytes, uint16_t length)
{
    std::shared_ptr<EthOverRs232Transmitter> transmitter;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        transmitter = itsTransmitter;
    }
    // The send holds the transmitter, not the layer's lock: a release waits for it, and the connection is
    // used by nothing once that has returned.
    if (transmitter)
        (void)transmitter->transmit(bytes, length);
}

bool LinkLayerTcpOverRs232::takeArrived(uint32_t ticket)
{
    std::shared_ptr<EthOverRs232Transmitter> transmitter;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        transmitter = itsTransmitter;
    }
    return transmitter && transmitter->takeArrived(ticket);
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

void LinkLayerTcpOverRs232::arrivedTaken(uint32_t ticket)
{
    if (answerOwnTake(ticket))
        return;
    if (ILinkLayerCallback* transactionLayer = getTransactionLayer())
        transactionLayer->arrivedTaken(ticket);
}

int LinkLayerTcpOverRs232::echo(int value)
{
    return value;
}

} // namespace TarnStackImplementationPkg
