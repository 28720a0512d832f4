#include "tarn/GenericDomainAdministrator.h"

#include "base/BaseClassesPkg.h"
#include "framework/ScopeOMProtected.h"
#include "tarn/GenericTarnLog.h"
#include "tarn/ITarnStackCallback.h"
#include "tarn/TarnEvents.h"
#include "utilities/IEventLog.h"

#include <algorithm>
#include <iostream>

namespace TarnStackImplementationPkg {

GenericDomainAdministrator::GenericDomainAdministrator()
    : OMThread("GenericDomainAdministrator", 0, 0, 100, true), OMReactive()
{
    setThread(this, true);
}

GenericDomainAdministrator::~GenericDomainAdministrator() = default;

int GenericDomainAdministrator::sessionConnect(TarnSession*)
{
    return 0;
}

void GenericDomainAdministrator::sessionLayerDisconnected(SessionLayer* sessionLayer)
{
    if (itsEventLog)
        itsEventLog->logEvent(IEventLog::SEVERITY_NOTICE, "Disconnected session layer.");
    send(new evDisconnectedSessionLayer(sessionLayer));
}

void GenericDomainAdministrator::addSessionLayer(SessionLayer* sessionLayer)
{
    ScopeOMProtected hold(&itsConnectionsGuard);
    hold.lock();
    connections.push_back(sessionLayer);
}

void GenericDomainAdministrator::removeSessionLayer(SessionLayer* sessionLayer)
{
    ScopeOMProtected hold(&itsConnectionsGuard);
    hold.lock();
    connections.erase(std::remove(connections.begin(), connections.end(), sessionLayer), connections.end());
}

void GenericDomainAdministrator::sessionGone(TarnSession*) {}

void GenericDomainAdministrator::setEventLog(IEventLog* eventLog)
{
    if (!eventLog)
        fatal("[GenericDomainAdministrator::setEventLog()] eventLog is a NULL pointer !");
    itsEventLog = eventLog;
}

IEventLog* GenericDomainAdministrator::getEventLog() const
{
    return itsEventLog;
}

bool GenericDomainAdministrator::startBehavior()
{
    const bool started = OMReactive::startBehavior();
    if (started)
        start();
    return started;
}

void GenericDomainAdministrator::terminate()
{
    destroyThread();
}

void GenericDomainAdministrator::createConnection(uint16_t) {}

void GenericDomainAdministrator::setTimeouts(int reset, int link)
{
    ScopeOMProtected hold(&itsConfigurationGuard);
    hold.lock();
    resetTimer = reset;
    linkTimeout = link;
}

void GenericDomainAdministrator::stopDataStreamServer() {}

void GenericDomainAdministrator::deleteConnection(TarnStackSpecificationPkg::ITarnEthOverRs232Connection*) {}

void GenericDomainAdministrator::enterDefaultState() {}

OMReactive::TakeEventStatus GenericDomainAdministrator::processEvent()
{
    return NotConsumed;
}

TarnStackSpecificationPkg::ITarnEthOverRs232ConnectionCallback*
GenericDomainAdministrator::registerEthOverRs232Connection(TarnStackSpecificationPkg::ITarnEthOverRs232Connection*,
                                                           uint8_t, uint16_t)
{
    return nullptr;
}

void GenericDomainAdministrator::deleteAllConnection() {}

bool GenericDomainAdministrator::areAllConnectionsDeleted()
{
    ScopeOMProtected hold(&itsConnectionsGuard);
    hold.lock();
    return std::all_of(connections.begin(), connections.end(), [](SessionLayer* layer) { return layer == nullptr; });
}

bool GenericDomainAdministrator::configureFirstConnection(uint8_t, uint16_t, uint8_t)
{
    return false;
}

std::size_t GenericDomainAdministrator::getConnectionCount()
{
    ScopeOMProtected hold(&itsConnectionsGuard);
    hold.lock();
    return connections.size();
}

SessionLayer* GenericDomainAdministrator::getConnection(std::size_t index)
{
    ScopeOMProtected hold(&itsConnectionsGuard);
    hold.lock();
    return index < connections.size() ? connections[index] : nullptr;
}

void GenericDomainAdministrator::setItsTarnStackCallback(TarnStackSpecificationPkg::ITarnStackCallback* callback)
{
    itsTarnStackCallback = callback;
}

void GenericDomainAdministrator::setItsTarnLog(GenericTarnLog* tarnLog)
{
    itsTarnLog = tarnLog;
}

GenericTarnLog* GenericDomainAdministrator::getItsTarnLog() const
{
    return itsTarnLog;
}

void GenericDomainAdministrator::setLogPort(int port)
{
    logPort = port;
    if (!itsTarnLog)
        return;
    const int result = itsTarnLog->bindLogPort(port);
    if (result != 0 && itsEventLog)
        itsEventLog->logEvent(IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_WARNING,
                              "GenericDomainAdministrator: Failed [%d] to bind log port [%d].", result, port);
}

int GenericDomainAdministrator::getLogPort() const
{
    return logPort;
}

void GenericDomainAdministrator::setMaxRetries(int retries)
{
    ScopeOMProtected hold(&itsConfigurationGuard);
    hold.lock();
    maxRetries = retries;
}

int GenericDomainAdministrator::getMaxRetries() const
{
    return maxRetries;
}

int GenericDomainAdministrator::getResetTimer() const
{
    return resetTimer;
}

int GenericDomainAdministrator::getLinkTimeout() const
{
    return linkTimeout;
}

void GenericDomainAdministrator::setServer1(bool enabled, int port)
{
    ScopeOMProtected hold(&itsConfigurationGuard);
    hold.lock();
    configuration.getEth().setServer1Enabled(enabled);
    configuration.getEth().setServer1Port(port);
}

void GenericDomainAdministrator::setServer2(bool enabled, int port)
{
    ScopeOMProtected hold(&itsConfigurationGuard);
    hold.lock();
    configuration.getEth().setServer2Enabled(enabled);
    configuration.getEth().setServer2Port(port);
}

void GenericDomainAdministrator::clearRs485Flag()
{
    ScopeOMProtected hold(&itsConfigurationGuard);
    hold.lock();
    configuration.getRs485().clearFlag();
}

void GenericDomainAdministrator::setRs485Flag()
{
    ScopeOMProtected hold(&itsConfigurationGuard);
    hold.lock();
    configuration.getRs485().setFlag();
}

void GenericDomainAdministrator::setRs485Byte(uint8_t value)
{
    ScopeOMProtected hold(&itsConfigurationGuard);
    hold.lock();
    configuration.getRs485().setByte(value);
}

int GenericDomainAdministrator::getConfiguredDeviceAddress()
{
    ScopeOMProtected hold(&itsConfigurationGuard);
    hold.lock();
    return configuration.getEth().getDeviceAddress();
}

bool GenericDomainAdministrator::getRs485Flag()
{
    ScopeOMProtected hold(&itsConfigurationGuard);
    hold.lock();
    return configuration.getRs485().getFlag();
}

uint8_t GenericDomainAdministrator::deviceAddressFor(uint16_t deviceType)
{
    switch (deviceType) {
    case 4:
        return 6;
    case 7:
    case 0x8000:
    case 0x8001:
    case 0x8002:
    case 0x8003:
    case 0x8004:
        return 2;
    case 46:
        return 0x80;
    case 0x8006:
        return 0x81;
    case 0x8007:
        return 0x82;
    default:
        return 0;
    }
}

bool GenericDomainAdministrator::wireConnection(LinkLayerTcpOverRs232*, TransactionLayerEth*, SessionLayerEthOverRs232*)
{
    return false;
}

void GenericDomainAdministrator::handleLinkLayerDisconnected(SessionLayer*) {}

void GenericDomainAdministrator::handleSessionLayerDisconnected(SessionLayer*) {}

bool GenericDomainAdministrator::isListed(SessionLayer* sessionLayer)
{
    ScopeOMProtected hold(&itsConnectionsGuard);
    hold.lock();
    return std::find(connections.begin(), connections.end(), sessionLayer) != connections.end();
}

void GenericDomainAdministrator::fatal(const char* message)
{
    if (itsEventLog)
        itsEventLog->logEvent(IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_CRITICAL, "GenericDomainAdministrator: %s",
                              message);
    std::cout << message << std::endl;
    BaseClassesPkg::zef3AssertNoLog(__LINE__);
}

} // namespace TarnStackImplementationPkg
