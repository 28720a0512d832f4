#include "tarn/GenericDomainAdministrator.h"
#include "tarn/TarnLogLine.h"

#include "base/BaseClassesPkg.h"
#include "framework/ScopeOMProtected.h"
#include "tarn/EthOverRs232Receiver.h"
#include "tarn/EthOverRs232Transmitter.h"
#include "tarn/GenericTarnLog.h"
#include "tarn/ITarnStackCallback.h"
#include "tarn/LinkLayerTcpOverRs232.h"
#include "tarn/SessionLayerEthOverRs232.h"
#include "tarn/SubscriptionProcessor.h"
#include "tarn/TarnEvents.h"
#include "tarn/TarnSession.h"
#include "tarn/TransactionLayerEth.h"
#include "utilities/IEventLog.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <iostream>
#include <mutex>

namespace TarnStackImplementationPkg {

class GenericDomainAdministrator::LiveLayers {
public:
    void add()
    {
        std::lock_guard<std::mutex> hold(lock);
        ++count;
    }
    void remove()
    {
        std::lock_guard<std::mutex> hold(lock);
        if (--count == 0)
            allGone.notify_all();
    }
    int live()
    {
        std::lock_guard<std::mutex> hold(lock);
        return count;
    }
    bool waitUntilAllGone(std::chrono::milliseconds limit)
    {
        std::unique_lock<std::mutex> hold(lock);
        return allGone.wait_for(hold, limit, [this] { return count == 0; });
    }

private:
    std::mutex lock;
    std::condition_variable allGone;
    int count = 0;
};

GenericDomainAdministrator::GenericDomainAdministrator()
    : OMThread("GenericDomainAdministrator", 0, 0, 100, true), OMReactive(), liveLayers(std::make_shared<LiveLayers>())
{
    setThread(this, true);
}

GenericDomainAdministrator::~GenericDomainAdministrator() = default;

int GenericDomainAdministrator::sessionConnect(TarnSession* session)
{
    unsigned type = 0;
    unsigned id = 0;
    if (session) {
        type = session->getDeviceType();
        id = session->getDeviceId();
    }
    log(IEventLog::SEVERITY_NOTICE, "Device connected [type:%u, id:%u]", type, id);
    std::cout << "[GenericDomainAdministrator::sessionConnect()] Device connected [type:" << type << ", id:" << id
              << "]" << std::endl;
    if (session)
        session->setConnectionTag(sessionOption);
    else
        log(IEventLog::SEVERITY_WARNING,
            "[GenericDomainAdministrator::sessionConnect()] (TarnSession*)pSession is a NULL pointer !");
    TarnStackSpecificationPkg::ITarnStackCallback* callback = itsTarnStackCallback;
    if (!callback)
        fatal("[GenericDomainAdministrator::sessionConnect()] itsTarnStackCallback is a NULL pointer !");
    return callback->deviceConnect(session);
}

void GenericDomainAdministrator::sessionLayerDisconnected(SessionLayer* sessionLayer)
{
    log(IEventLog::SEVERITY_NOTICE, "Disconnected session layer.");
    send(new evDisconnectedSessionLayer(sessionLayer));
}

void GenericDomainAdministrator::registerSessionLayer(SessionLayer* sessionLayer)
{
    if (!sessionLayer)
        fatal("[GenericDomainAdministrator::registerSessionLayer()] pSessionLayer is a NULL pointer !");
    ScopeOMProtected hold(&itsConnectionsGuard);
    hold.lock();
    if (std::find(connections.begin(), connections.end(), sessionLayer) == connections.end())
        connections.push_back(sessionLayer);
}

void GenericDomainAdministrator::deregisterSessionLayer(SessionLayer* sessionLayer)
{
    ScopeOMProtected hold(&itsConnectionsGuard);
    hold.lock();
    connections.erase(std::remove(connections.begin(), connections.end(), sessionLayer), connections.end());
}

void GenericDomainAdministrator::sessionDisconnect(TarnSession*) {}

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
    std::vector<SessionLayer*> layers;
    {
        ScopeOMProtected hold(&itsConnectionsGuard);
        hold.lock();
        layers = connections;
    }
    bool allStarted = true;
    for (SessionLayer* layer : layers) {
        if (!layer)
            fatal("[GenericDomainAdministrator::startBehavior()] empty entry in the connection list");
        if (!layer->isBehaviorStarted())
            allStarted = layer->startBehavior() && allStarted;
    }
    allStarted = OMReactive::startBehavior() && allStarted;
    if (allStarted)
        start();
    return allStarted;
}

void GenericDomainAdministrator::terminate()
{
    // The layers end after the administrator: they are detached first, so that none reports to it any more.
    std::vector<SessionLayer*> layers;
    {
        ScopeOMProtected hold(&itsConnectionsGuard);
        hold.lock();
        layers.swap(connections);
    }
    for (SessionLayer* layer : layers) {
        if (!layer)
            continue;
        layer->setItsDomainAdministrator(nullptr);
        layer->terminate();
    }
    // The layers end on their own threads, those just terminated as well as those that left the list before
    // (they may still be logging): the owner frees the event log once the stack is gone.
    if (!liveLayers->waitUntilAllGone(std::chrono::milliseconds(layersEndWaitMs)))
        log(IEventLog::SEVERITY_CRITICAL, "[GenericDomainAdministrator::terminate()] %d layers did not end in time",
            liveLayers->live());
    destroyThread();
}

int GenericDomainAdministrator::getLiveLayerCount() const
{
    return liveLayers->live();
}

std::shared_ptr<void> GenericDomainAdministrator::lifeTokenOfANewLayer()
{
    std::shared_ptr<LiveLayers> count = liveLayers;
    count->add();
    return std::shared_ptr<void>(nullptr, [count](void*) { count->remove(); });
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

void GenericDomainAdministrator::releaseConnection(TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection)
{
    std::shared_ptr<EthOverRs232Transmitter> transmitter;
    {
        ScopeOMProtected hold(&itsConnectionsGuard);
        hold.lock();
        auto it = bindings.find(connection);
        if (it != bindings.end())
            transmitter.swap(it->second.transmitter);
    }
    // Outside the list's lock: the release waits for a send in progress, which may wait for the connection's
    // own thread to write.
    if (transmitter)
        transmitter->release();
}

void GenericDomainAdministrator::deleteConnection(TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection)
{
    // The connection goes away once this returns: its layers let go of it first. The layers then close as on a
    // lost link, so that the sessions are closed and their devices' managers told before the session layer ends
    // (terminated from its working state, it would leave its sessions running); the session layer reports its
    // end and is then removed and terminated, on the administrator's thread alone.
    releaseConnection(connection);
    SessionLayer* found = nullptr;
    {
        ScopeOMProtected hold(&itsConnectionsGuard);
        hold.lock();
        // The connection delivers nothing more: its receiver lives on only while its link layer does.
        bindings.erase(connection);
        for (SessionLayer* layer : connections) {
            auto* serial = dynamic_cast<SessionLayerEthOverRs232*>(layer);
            if (serial && connection && serial->getItsConnection() == connection) {
                found = layer;
                break;
            }
        }
    }
    if (!found) {
        // A connection whose layers ended on their own (its link lost, as when its tool is dropped) is deleted
        // once more, when its station is pulled out; only a connection never registered is a broken invariant.
        bool ended = false;
        {
            ScopeOMProtected hold(&itsConnectionsGuard);
            hold.lock();
            auto it = std::find(endedConnections.begin(), endedConnections.end(), connection);
            ended = connection && it != endedConnections.end();
            if (ended)
                endedConnections.erase(it);
        }
        if (!ended)
            fatal("[GenericDomainAdministrator::deleteConnection()] no session layer bound to the connection");
        log(IEventLog::SEVERITY_INFO, "[GenericDomainAdministrator::deleteConnection()] the connection's layers have "
                                      "ended already");
        return;
    }
    send(new evDisconnectedLinkLayer(found));
}

void GenericDomainAdministrator::enterDefaultState() {}

OMReactive::TakeEventStatus GenericDomainAdministrator::processEvent()
{
    IOxfEvent* event = getCurrentEvent();
    if (!event)
        return NotConsumed;
    const IOxfEvent::ID id = event->getId();
    if (id == evDisconnectedSessionLayer::Id) {
        handleSessionLayerDisconnected(static_cast<evDisconnectedSessionLayer*>(event)->getValue());
        return Consumed;
    }
    if (id == evDisconnectedLinkLayer::Id) {
        handleLinkLayerDisconnected(static_cast<evDisconnectedLinkLayer*>(event)->getValue());
        return Consumed;
    }
    return NotConsumed;
}

TarnStackSpecificationPkg::ITarnEthOverRs232ConnectionCallback* GenericDomainAdministrator::
    registerEthOverRs232Connection(TarnStackSpecificationPkg::ITarnEthOverRs232Connection* connection, uint8_t mode,
                                   uint16_t deviceType)
{
    // One registration at a time, and none while a setting of the shared configuration changes: the
    // ConfigurationEth written here is the one every layer reads while it is wired.
    ScopeOMProtected hold(&itsConfigurationGuard);
    hold.lock();
    if (!itsEventLog)
        fatal("[GenericDomainAdministrator::registerEthOverRs232Connection()] itsEventLog is a NULL pointer !");
    std::shared_ptr<EthOverRs232Receiver> receiver;
    std::shared_ptr<EthOverRs232Transmitter> transmitter;
    {
        // A new connection may take the place of one that ended; a connection registered again keeps its
        // receiver, which its new link layer takes over, and its transmitter unless it was let go.
        ScopeOMProtected connectionsHold(&itsConnectionsGuard);
        connectionsHold.lock();
        endedConnections.erase(std::remove(endedConnections.begin(), endedConnections.end(), connection),
                               endedConnections.end());
        Binding& kept = bindings[connection];
        if (!kept.receiver)
            kept.receiver = std::make_shared<EthOverRs232Receiver>();
        if (!kept.transmitter)
            kept.transmitter = std::make_shared<EthOverRs232Transmitter>(connection);
        receiver = kept.receiver;
        transmitter = kept.transmitter;
    }
    auto* transactionLayer = new TransactionLayerEth(itsEventLog, maxRetries);
    transactionLayer->setLifeToken(lifeTokenOfANewLayer());
    auto* linkLayer = new LinkLayerTcpOverRs232(itsEventLog, maxRetries, transactionLayer);
    linkLayer->setTransmitter(transmitter);
    linkLayer->setReceiver(receiver);
    auto* sessionLayer = new SessionLayerEthOverRs232(itsEventLog, connection);
    sessionLayer->setLifeToken(lifeTokenOfANewLayer());
    ConfigurationEth& eth = configuration.getEth();
    if (mode != 0) {
        const uint8_t address = deviceAddressFor(deviceType);
        sessionLayer->setRescueDeviceType(deviceType);
        sessionLayer->setRescueAddress(address);
        sessionLayer->setRescueMode(true);
        eth.setDeviceAddress(address);
        linkLayer->setDeviceKnown(true);
    }
    eth.setResetTimer(resetTimer);
    eth.setLinkTimeout(linkTimeout);
    wireConnection(linkLayer, transactionLayer, sessionLayer);
    return receiver.get();
}

void GenericDomainAdministrator::deleteAllConnection()
{
    disconnectEveryLink(false);
}

void GenericDomainAdministrator::endAllConnections()
{
    disconnectEveryLink(true);
}

void GenericDomainAdministrator::disconnectEveryLink(bool forGood)
{
    ScopeOMProtected hold(&itsConnectionsGuard);
    hold.lock();
    // A listed layer stays alive while it is listed; ending its delay only posts to it.
    for (SessionLayer* layer : connections) {
        if (!layer)
            fatal("[GenericDomainAdministrator::disconnectEveryLink()] empty entry in the connection list");
        if (forGood)
            layer->endWithoutDisconnectDelay();
        send(new evDisconnectedLinkLayer(layer));
    }
}

bool GenericDomainAdministrator::areAllConnectionsDeleted()
{
    ScopeOMProtected hold(&itsConnectionsGuard);
    hold.lock();
    return std::all_of(connections.begin(), connections.end(), [](SessionLayer* layer) { return layer == nullptr; });
}

bool GenericDomainAdministrator::configureFirstConnection(uint8_t mode, uint16_t deviceType, uint8_t address)
{
    ScopeOMProtected hold(&itsConnectionsGuard);
    hold.lock();
    for (SessionLayer* layer : connections) {
        if (!layer)
            continue;
        layer->setRescueDeviceType(deviceType);
        layer->setRescueAddress(address);
        layer->setRescueMode(mode != 0);
        return true;
    }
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
    IEventLog* eventLog = itsEventLog;
    if (result != 0 && eventLog)
        eventLog->logEvent(IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_WARNING,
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

bool GenericDomainAdministrator::wireConnection(LinkLayerTcpOverRs232* linkLayer, TransactionLayerEth* transactionLayer,
                                                SessionLayerEthOverRs232* sessionLayer)
{
    if (!itsEventLog)
        fatal("[GenericDomainAdministrator::wireConnection()] itsEventLog is a NULL pointer !");
    auto* processor = new SubscriptionProcessor(itsEventLog, transactionLayer);
    // The session and transaction layers end their own behaviour, and the framework deletes them; the link
    // layer and the subscription processor, which run on the transaction layer's thread and share its packet
    // pool, are deleted by the transaction layer once both have reported their end.
    transactionLayer->setOwnsLowerLayers(true);
    transactionLayer->setItsLinkLayer(linkLayer);
    transactionLayer->setItsSubscriptionProcessor(processor);
    processor->setItsTransactionLayer(transactionLayer);
    processor->setItsSessionLayer(sessionLayer);
    sessionLayer->setItsTransactionLayer(transactionLayer);
    sessionLayer->setItsDomainAdministrator(this);

    const ConfigurationEth& eth = configuration.getEth();
    processor->configure(eth.getSubscriptionTimeout(), static_cast<uint32_t>(eth.getSubscriptionPoolSize()));
    linkLayer->configure(eth.getLinkTimeout(), eth.getResetTimer());
    transactionLayer->configure(static_cast<uint32_t>(eth.getPacketPoolSize()));
    sessionLayer->configure(static_cast<uint32_t>(eth.getLinkTimeout()), static_cast<uint32_t>(eth.getResetTimer()),
                            ConnectionConfiguration::localAddress, static_cast<uint8_t>(eth.getDeviceAddress()));
    linkLayer->setConnectionNumber(sessionLayer->getChannel());

    linkLayer->startBehavior();
    transactionLayer->startBehavior();
    processor->startBehavior();
    return sessionLayer->startBehavior();
}

void GenericDomainAdministrator::handleLinkLayerDisconnected(SessionLayer* sessionLayer)
{
    if (!sessionLayer)
        fatal("[GenericDomainAdministrator::processEvent()] evDisconnectedLinkLayer without a session layer");
    // Only this thread removes layers from the list, so a layer listed now lives on through the call; the
    // call itself runs without the list's lock, as it may reach the device manager's receiver.
    if (isListed(sessionLayer))
        sessionLayer->linkLayerDisconnected();
}

void GenericDomainAdministrator::handleSessionLayerDisconnected(SessionLayer* sessionLayer)
{
    if (!sessionLayer)
        fatal("[GenericDomainAdministrator::processEvent()] evDisconnectedSessionLayer without a session layer");
    // A layer removed already (deleted by its connection and reported by itself) is terminated once. The
    // termination is queued before the layer leaves the list, so that whoever sees it gone (and may then delete
    // it, or see it end) finds the administrator done with it; terminate only queues an event.
    ScopeOMProtected hold(&itsConnectionsGuard);
    hold.lock();
    auto it = std::find(connections.begin(), connections.end(), sessionLayer);
    if (it != connections.end()) {
        // A serial link whose connection is still registered ended on its own: the connection is deleted later.
        if (auto* serial = dynamic_cast<SessionLayerEthOverRs232*>(sessionLayer))
            if (bindings.count(serial->getItsConnection()) != 0)
                endedConnections.push_back(serial->getItsConnection());
        sessionLayer->terminate();
        connections.erase(it);
    }
}

bool GenericDomainAdministrator::isListed(SessionLayer* sessionLayer)
{
    ScopeOMProtected hold(&itsConnectionsGuard);
    hold.lock();
    return std::find(connections.begin(), connections.end(), sessionLayer) != connections.end();
}

void GenericDomainAdministrator::log(uint32_t severity, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    TarnLogLine::write(itsEventLog, severity, format, args);
    va_end(args);
}

void GenericDomainAdministrator::fatal(const char* message)
{
    if (IEventLog* eventLog = itsEventLog)
        eventLog->logEvent(IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_CRITICAL, "GenericDomainAdministrator: %s",
                           message);
    std::cout << message << std::endl;
    BaseClassesPkg::zef3AssertNoLog(__LINE__);
}

} // namespace TarnStackImplementationPkg
