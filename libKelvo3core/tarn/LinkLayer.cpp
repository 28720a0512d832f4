#include "tarn/LinkLayer.h"
#include "tarn/TarnLogLine.h"

#include "framework/ScopeOMProtected.h"
#include "tarn/ILayerCallback.h"
#include "tarn/ILinkLayerCallback.h"
#include "tarn/TarnEvents.h"
#include "tarn/TarnLcpPacket.h"
#include "tarn/TarnPacketPool.h"
#include "tarn/TarnTriggerEvents.h"
#include "utilities/IEventLog.h"

#include <cstdarg>
#include <cstdio>

namespace TarnStackImplementationPkg {

namespace {

// The packet as "%02X " per byte.
OMString packetText(const TarnLlpPacket& packet)
{
    OMString text;
    char cell[4];
    for (uint16_t i = 0; i < packet.getLength(); ++i) {
        std::snprintf(cell, sizeof cell, "%02X ", packet.getBytes()[i]);
        text += cell;
    }
    return text;
}

} // namespace

LinkLayer::LinkLayer(IEventLog* eventLog, IOxfActive* thread) : OMReactive(thread), itsEventLog(eventLog)
{
    setGuard(&itsGuard);
    setShouldDelete(false);
}

LinkLayer::~LinkLayer()
{
    if (itsTransactionLayer)
        log(IEventLog::SEVERITY_WARNING, "[LinkLayer::~LinkLayer] itsTransactionLayer is not NULL");
    itsTransactionLayer = nullptr;
    itsTarnPacketPool = nullptr;
    itsTerminateCallback = nullptr;
}

OMProtected* LinkLayer::getLayerGuard()
{
    return &itsGuard;
}

void LinkLayer::setTransactionLayer(ILinkLayerCallback* transactionLayer)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    itsTransactionLayer = transactionLayer;
}

ILinkLayerCallback* LinkLayer::getTransactionLayer() const
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return itsTransactionLayer;
}

void LinkLayer::setPacketPool(TarnPacketPool* pool)
{
    itsTarnPacketPool = pool;
}

TarnPacketPool* LinkLayer::getPacketPool() const
{
    return itsTarnPacketPool;
}

void LinkLayer::setConnectionNumber(uint16_t connectionNumber)
{
    itsConnectionNumber = connectionNumber;
}

void LinkLayer::configure(int linkTimeout, int resetTimer)
{
    itsLinkTimeout = linkTimeout;
    itsResetTimer = resetTimer;
}

int LinkLayer::getLinkTimeout() const
{
    return itsLinkTimeout;
}

void LinkLayer::setBootOptions(bool flag, int bootCrcMode)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    itsBootOptionFlag = flag;
    mBootCrc = bootCrcMode;
}

int LinkLayer::getBootCrc() const
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return mBootCrc;
}

bool LinkLayer::getBootLayoutFlag() const
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return itsBootLayoutFlag;
}

void LinkLayer::setMode(int mode)
{
    if (mode == 0)
        setInitMode();
    else if (mode == 1)
        setWorkingMode();
}

void LinkLayer::dispatchTrigger(OMEvent& trigger)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    if (!isBehaviorStarted() || isUnderDestruction())
        return;
    trigger.setDestination(this);
    trigger.setSynchronous(true);
    takeEvent(&trigger);
}

void LinkLayer::lcpFullDuplex()
{
    trLcpFullDuplex_LinkLayer_Event trigger;
    dispatchTrigger(trigger);
}

void LinkLayer::lcpLinkAlive()
{
    trLcpLinkAlive_LinkLayer_Event trigger;
    dispatchTrigger(trigger);
}

void LinkLayer::setInitMode()
{
    trSetInitMode_LinkLayer_Event trigger;
    dispatchTrigger(trigger);
}

void LinkLayer::setWorkingMode()
{
    trSetWorkingMode_LinkLayer_Event trigger;
    dispatchTrigger(trigger);
}

void LinkLayer::disconnectedLinkLayer()
{
    trDisconnectedLinkLayer_LinkLayerEth_Event trigger;
    dispatchTrigger(trigger);
}

void LinkLayer::masterTransmitionEnd()
{
    trMasterTransmitionEnd_LinkLayerEth_Event trigger;
    dispatchTrigger(trigger);
}

void LinkLayer::returnToApp()
{
    trReturnToApp_LinkLayerEth_Event trigger;
    dispatchTrigger(trigger);
}

void LinkLayer::toBoot()
{
    trToBoot_LinkLayerEth_Event trigger;
    dispatchTrigger(trigger);
}

void LinkLayer::terminate(ILayerCallback* callback)
{
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        itsTerminateCallback = callback;
    }
    send(new evTerminate());
}

void LinkLayer::terminateDone()
{
    itsTransactionLayer = nullptr;
    notifyTerminateCallback();
}

void LinkLayer::notifyTerminateCallback()
{
    ILayerCallback* callback = itsTerminateCallback;
    itsTerminateCallback = nullptr;
    if (callback)
        callback->lowerLayerTerminated();
    else
        log(IEventLog::SEVERITY_ERROR, "[LinkLayer::notifyTerminateCallback] CB is NULL");
}

uint16_t LinkLayer::bootChecksum(uint16_t received, uint16_t computed)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    if (!itsTransactionLayer) {
        log(IEventLog::SEVERITY_WARNING, "Transaction layer is null!");
        return received;
    }
    const uint16_t swapped = static_cast<uint16_t>((received << 8) | (received >> 8));
    switch (mBootCrc) {
    case bootCrcReplace:
        return computed;
    case bootCrcSwap:
        return swapped;
    case bootCrcDetect:
        if (received == computed) {
            mBootCrc = bootCrcNormal;
        } else if (swapped == computed) {
            mBootCrc = bootCrcSwap;
            received = swapped;
        } else {
            mBootCrc = bootCrcReplace;
            received = computed;
        }
        itsBootLayoutFlag = itsTransactionLayer->getDeviceType() == 0x8001 && !itsBootOptionFlag;
        log(IEventLog::SEVERITY_WARNING, "mBootCrc detected [%d].", mBootCrc);
        return received;
    default:
        return received;
    }
}

void LinkLayer::releasePacket(TarnLlpPacket* packet, const char* missingPoolMessage)
{
    if (itsTarnPacketPool)
        itsTarnPacketPool->release(packet);
    else
        log(IEventLog::SEVERITY_ERROR, "%s", missingPoolMessage);
}

void LinkLayer::parseLLP(TarnLlpPacket* packet)
{
    ILinkLayerCallback* transactionLayer = getTransactionLayer();
    if (!transactionLayer) {
        log(IEventLog::SEVERITY_ERROR, "transactionLayer is null");
        releasePacket(packet, "TarnPacketPool is null");
        return;
    }
    switch (packet->getType()) {
    case TarnLlpPacket::typeBoot: {
        uint16_t lastTxByte3;
        bool shortLayout;
        {
            ScopeOMProtected hold(&itsGuard);
            hold.lock();
            lastTxByte3 = itsLastTxByte3;
            shortLayout = itsBootLayoutFlag;
        }
        transactionLayer->receiveBootPacket(packet, lastTxByte3, shortLayout);
        break;
    }
    case TarnLlpPacket::typeGic:
        transactionLayer->receiveGicPacket(packet);
        break;
    case TarnLlpPacket::typeLcp:
        parseLCP(packet);
        break;
    default:
        log(IEventLog::SEVERITY_ERROR, "LinkLayer::parseLLP unknow type [%d] recognized inside frame [%s].",
            packet->getType(), packetText(*packet).c_str());
        releasePacket(packet, "TarnPacketPool is null");
        break;
    }
}

void LinkLayer::parseLCP(TarnLlpPacket* packet)
{
    ILinkLayerCallback* transactionLayer = getTransactionLayer();
    if (!transactionLayer) {
        log(IEventLog::SEVERITY_ERROR, "transactionLayer is null");
    } else {
        const uint8_t command = TarnLcpPacket::command(*packet);
        switch (command) {
        case TarnLcpPacket::cmdSlaveEndBoot:
        case TarnLcpPacket::cmdSlaveEnd:
            transactionLayer->slaveTransmitionEnd();
            break;
        case TarnLcpPacket::cmdKeepAlive:
            send(new evKeepAlive());
            break;
        case TarnLcpPacket::cmdFullDuplex:
            send(new evLcpFullDuplex());
            break;
        default:
            log(IEventLog::SEVERITY_ERROR, "LinkLayer parseLCP unknow cmd [%d] recognized inside frame [%s].", command,
                packetText(*packet).c_str());
            break;
        }
    }
    releasePacket(packet, "tarnPacketPool is null");
}

void LinkLayer::log(uint32_t severity, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    TarnLogLine::write(itsEventLog, severity, format, args);
    va_end(args);
}

} // namespace TarnStackImplementationPkg
