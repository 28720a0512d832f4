#include "tarn/SessionLayer.h"
#include "tarn/TarnLogLine.h"

#include "framework/ScopeOMProtected.h"
#include "tarn/IDomainAdministrator.h"
#include "tarn/TarnEvents.h"
#include "tarn/TarnSession.h"
#include "tarn/TarnSubscriptionData.h"
#include "tarn/TarnTransaction.h"
#include "tarn/TransactionLayer.h"
#include "utilities/IEventLog.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <thread>
#include <utility>

namespace TarnStackImplementationPkg {

namespace {
// Every session layer gets the next number; none is used twice in a run.
std::atomic<uint16_t> channelCounter{1};
// Words per packet of a broadcast.
const uint16_t broadcastWordsPerPacket = 8;
// The type given to a device found in its boot loader at address 2 with type 4.
const uint16_t rescueToolType = 7;
} // namespace

SessionLayer::SessionLayer(IEventLog* eventLog)
    : OMThread("SessionLayer", 0, 0, 100, true), OMReactive(), mChannel(channelCounter++), itsEventLog(eventLog)
{
    // No guard for the framework's dispatch: each step takes the layer's lock for what it touches.
    setThread(this, true);
}

SessionLayer::~SessionLayer()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    for (auto& entry : sessionsByAddress)
        entry.second->setSessionLayer(nullptr);
    for (auto& entry : disconnectedSessions)
        entry.second->setSessionLayer(nullptr);
    sessionsByAddress.clear();
    disconnectedSessions.clear();
    hold.unlock();
    // The administrator takes its list's lock inside: called without this layer's.
    if (IDomainAdministrator* administrator = itsDomainAdministrator.exchange(nullptr)) {
        log(IEventLog::SEVERITY_WARNING, "[SessionLayer::~SessionLayer] itsDomainAdministrator is not NULL");
        administrator->deregisterSessionLayer(this);
    }
    if (TransactionLayer* transactionLayer = itsTransactionLayer.exchange(nullptr)) {
        log(IEventLog::SEVERITY_WARNING, "[SessionLayer::~SessionLayer] itsTransactionLayer is not NULL");
        transactionLayer->setItsSessionLayer(nullptr);
    }
}

void SessionLayer::setItsTransactionLayer(TransactionLayer* transactionLayer)
{
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        itsTransactionLayer = transactionLayer;
    }
    if (transactionLayer)
        transactionLayer->setItsSessionLayer(this);
}

TransactionLayer* SessionLayer::getItsTransactionLayer() const
{
    return itsTransactionLayer;
}

void SessionLayer::setItsDomainAdministrator(IDomainAdministrator* administrator)
{
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        itsDomainAdministrator = administrator;
    }
    if (administrator)
        administrator->registerSessionLayer(this);
}

IDomainAdministrator* SessionLayer::getItsDomainAdministrator() const
{
    return itsDomainAdministrator;
}

void SessionLayer::setLifeToken(std::shared_ptr<void> token)
{
    itsLifeToken = std::move(token);
}

bool SessionLayer::configure(uint32_t timeout, uint32_t reset, uint8_t local, uint8_t device)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    if (!itsEventLog || !itsTransactionLayer) {
        if (itsEventLog)
            log(IEventLog::SEVERITY_CRITICAL, "Uninitialized relation");
        else
            std::fprintf(stderr, "SessionLayer: Uninitialized relation\n");
        return false;
    }
    linkTimeout = timeout;
    resetTimer = reset;
    localAddress = local;
    deviceAddress = device;
    return true;
}

void SessionLayer::setRescueAddress(uint8_t address)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    rescueAddress = address;
}

void SessionLayer::setRescueDeviceType(uint16_t deviceType)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    rescueDeviceType = deviceType;
}

void SessionLayer::setRescueMode(bool mode)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    rescueMode = mode;
}

uint16_t SessionLayer::getChannel()
{
    return mChannel;
}

void SessionLayer::sendTransaction(TarnTransaction* transaction)
{
    if (!transaction)
        return;
    TransactionLayer* transactionLayer = itsTransactionLayer;
    if (transactionLayer) {
        transactionLayer->sendTransaction(transaction);
        return;
    }
    log(IEventLog::SEVERITY_ERROR, "itsTransactionLayer is null");
    // Nobody would end it: the waiting session gets 127.
    transaction->setStatus(TarnTransaction::StatusAborted);
    transaction->complete();
}

void SessionLayer::broadcast(uint8_t task, uint8_t key, const uint16_t* data, uint16_t count)
{
    TransactionLayer* transactionLayer = itsTransactionLayer;
    if (!transactionLayer) {
        log(IEventLog::SEVERITY_ERROR, "itsTransactionLayer is null");
        return;
    }
    uint8_t messageId;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        messageId = static_cast<uint8_t>(broadcastCounter);
        broadcastCounter = static_cast<uint16_t>((broadcastCounter + 1) % 16);
    }
    std::vector<uint16_t> words(data, data + (data ? count : 0));
    TarnTransaction transaction(itsEventLog);
    transaction.initGic(messageId, BroadcastAddress, localAddress, task, key, broadcastWordsPerPacket, nullptr, 0,
                        words.empty() ? nullptr : words.data(), static_cast<uint16_t>(words.size()));
    transactionLayer->sendTransaction(&transaction);
    while (!transaction.isDone())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (transaction.getStatus() != TarnTransaction::StatusSuccess)
        log(IEventLog::SEVERITY_ERROR, "%s %d %s", "SessionLayer.cpp", __LINE__, "Broadcast error");
}

int SessionLayer::getMaxAttempts()
{
    TransactionLayer* transactionLayer = itsTransactionLayer;
    return transactionLayer ? transactionLayer->getMaxAttempts() : -1;
}

void SessionLayer::setMaxAttempts(int maxAttempts)
{
    TransactionLayer* transactionLayer = itsTransactionLayer;
    if (transactionLayer)
        transactionLayer->setMaxAttempts(maxAttempts);
}

void SessionLayer::setBootOptions(uint8_t optionFlag, int checksumMode)
{
    TransactionLayer* transactionLayer = itsTransactionLayer;
    if (!transactionLayer) {
        log(IEventLog::SEVERITY_CRITICAL, "itsTransactionLayer is null");
        return;
    }
    transactionLayer->setBootOptions(optionFlag, checksumMode);
}

TarnSession* SessionLayer::getSessionByAddress(uint8_t address)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    const auto found = sessionsByAddress.find(address);
    return found == sessionsByAddress.end() ? nullptr : found->second;
}

uint32_t SessionLayer::getCommMode()
{
    // The session's guard may be held by a session waiting for this layer's lock: asked without it.
    TarnSession* main = mainSession();
    return main ? main->getCommMode() : 0;
}

void SessionLayer::notifyArq(TarnSession* session)
{
    send(new evARQ(session));
}

void SessionLayer::notifyArqCleared(TarnSession* session)
{
    send(new evARQCleared(session));
}

void SessionLayer::sessionDeleted(TarnSession* session)
{
    send(new evSessionDeleted(session));
}

void SessionLayer::disconnectSession(uint8_t address)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    send(new evDisconnectSessions(address, address));
}

void SessionLayer::disconnectParentSessions(uint8_t parentAddress, int flag)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    send(new evDisconnectParentSessions(parentAddress, static_cast<uint8_t>(flag)));
}

void SessionLayer::resetLink()
{
    log(IEventLog::SEVERITY_INFO, "Disconnected device, sessionlayer resets link.");
    send(new evDisconnectedLink());
}

void SessionLayer::sessionToBoot() {}

void SessionLayer::sessionReturnToApp() {}

bool SessionLayer::isArqPending() const
{
    return arqPending;
}

void SessionLayer::setArqPending(bool pending)
{
    arqPending = pending;
}

void SessionLayer::setCommError(int code)
{
    send(new evCommError(code));
}

void SessionLayer::setBDisconnectingCallback(bool disconnecting)
{
    TarnSession* main = mainSession();
    if (main)
        main->setBDisconnectingCallback(disconnecting);
}

void SessionLayer::transactionLayerDisconnected()
{
    log(IEventLog::SEVERITY_INFO, "Disconnected transaction layer.");
    send(new evDisconnectedLink());
}

void SessionLayer::sessionBackFromBoot() {}

void SessionLayer::lowerLayerTerminated()
{
    send(new evAllLowerLayersTerminated());
}

void SessionLayer::receiveSubscription(TarnSubscriptionData* data)
{
    if (!data)
        return;
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    const uint8_t source = data->getSource();
    const auto found = sessionsByAddress.find(source);
    if (found != sessionsByAddress.end()) {
        send(new evSubscription(found->second, data));
        return;
    }
    send(new evCommError(commSubscriptionSource));
    log(IEventLog::SEVERITY_ERROR, "Subscription source unknown [source:%d]", source);
    data->release();
}

void SessionLayer::linkLayerDisconnected()
{
    log(IEventLog::SEVERITY_INFO, "Disconnected link layer.");
    TransactionLayer* transactionLayer = itsTransactionLayer;
    if (!transactionLayer) {
        log(IEventLog::SEVERITY_CRITICAL, "Transaction layer is null!");
        return;
    }
    transactionLayer->disconnectLinkLayer();
}

void SessionLayer::terminate()
{
    send(new evTerminate());
}

void SessionLayer::endWithoutDisconnectDelay()
{
    // Set before the event goes: a layer that takes the event before its disconnect delay begins finds the flag
    // when the delay begins.
    disconnectDelayEnded.store(true);
    send(new evEndDisconnectDelay());
}

bool SessionLayer::isRescueModeSet(uint8_t address)
{
    bool set;
    uint8_t rescue;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        rescue = rescueAddress;
        set = rescueMode
              && (address == rescueAddress || (rescueAddress == 6 && address == 2)
                  || (rescueAddress == 0 && address == 2));
    }
    std::printf("[SessionLayer::isRescueModeSet()] isRescueModeSet  = %d address = %d / rescueAddress = %d\n",
                set ? 1 : 0, address, rescue);
    std::fflush(stdout);
    return set;
}

uint8_t SessionLayer::nextDynamicAddress()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    if (sessionsByAddress.empty() || sessionsByAddress.rbegin()->first < FirstDynamicAddress)
        return FirstDynamicAddress;
    const uint8_t highest = sessionsByAddress.rbegin()->first;
    return highest >= LastAddress ? 0 : static_cast<uint8_t>(highest + 1);
}

std::size_t SessionLayer::getSessionCount()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return sessionsByAddress.size();
}

std::size_t SessionLayer::getDisconnectedCount()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return disconnectedSessions.size();
}

uint32_t SessionLayer::getLinkTimeout() const
{
    return linkTimeout;
}

uint32_t SessionLayer::getResetTimer() const
{
    return resetTimer;
}

uint8_t SessionLayer::getDeviceAddress() const
{
    return deviceAddress;
}

bool SessionLayer::isRescueMode() const
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return rescueMode;
}

uint8_t SessionLayer::getRescueAddress() const
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return rescueAddress;
}

uint16_t SessionLayer::getRescueDeviceType() const
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return rescueDeviceType;
}

TarnSession* SessionLayer::deviceSearch(uint8_t address, uint8_t parentAddress)
{
    TarnSession* session = new TarnSession(address, localAddress, itsEventLog, parentAddress);
    log(IEventLog::SEVERITY_ERROR, "[SessionLayer::deviceSearch()] new TarnSession... @:%p mChannel:%d",
        static_cast<void*>(session), mChannel);
    std::printf("[SessionLayer::deviceSearch()] new TarnSession... @: %p address :%d mChannel:%d\n",
                static_cast<void*>(session), address, mChannel);
    std::fflush(stdout);
    if (!session->startBehavior()) {
        log(IEventLog::SEVERITY_CRITICAL, "[SessionLayer::deviceSearch()] TarnSession did not start");
        return nullptr;
    }
    session->setGicTimeout(linkTimeout);
    session->setSessionLayer(this);
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        sessionsByAddress[address] = session;
        sessionCreated = true;
    }
    TransactionLayer* transactionLayer = itsTransactionLayer;
    if (!isRescueModeSet(address)) {
        const uint8_t status = session->tryConnect();
        if (status != 0) {
            std::printf("[SessionLayer::deviceSearch()] Tool init failure, tryConnect failed status = %d\n", status);
            std::fflush(stdout);
            log(IEventLog::SEVERITY_ERROR, "[SessionLayer::deviceSearch()] Tool init failure => Error : %d", status);
            {
                ScopeOMProtected hold(&itsGuard);
                hold.lock();
                connectionFailed = true;
                sessionsByAddress.erase(address);
                disconnectedSessions[address] = session;
            }
            send(new evCommError(commIdentification));
            return nullptr;
        }
        std::printf("[SessionLayer::deviceSearch()] Tool init done, device Type = %d\n", session->getDeviceType());
        std::fflush(stdout);
        if (transactionLayer)
            transactionLayer->setDeviceType(session->getDeviceType());
        session->setPriority(1);
        return session;
    }
    uint16_t type;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        type = rescueDeviceType;
    }
    if (address == 2 && type == 4) {
        type = rescueToolType;
    } else {
        std::printf("[SessionLayer::deviceSearch()] RESCUE mode device Type = %d address = %d\n", type, address);
        std::fflush(stdout);
    }
    session->applyRescueDefaults(type);
    if (transactionLayer)
        transactionLayer->setDeviceType(type);
    session->setPriority(1);
    return session;
}

void SessionLayer::subscribeMainSessionStatus()
{
    TarnSession* main = mainSession();
    if (!main) {
        send(new evCommError(commNoMainSession));
        log(IEventLog::SEVERITY_ERROR, "Couldn't find matching session");
        return;
    }
    main->setResetTimer(static_cast<uint16_t>(resetTimer));
    if (main->subscribeToStatusReference() != 0) {
        send(new evCommError(commIdentification));
        log(IEventLog::SEVERITY_ERROR, "Status subscription failure.");
    }
}

void SessionLayer::connectDynamicDevice(TarnSession* parent)
{
    if (!isLive(parent))
        return;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        connectionFailed = false;
    }
    const uint8_t address = nextDynamicAddress();
    if (address == 0) {
        // Every dynamic address up to 254 is taken: the device stays unconnected.
        log(IEventLog::SEVERITY_WARNING, "Dynamic address connect refused: no free address.");
        return;
    }
    TarnSession* session = deviceSearch(address, parent->getAddress());
    if (session) {
        session->setLinkTimeout(linkTimeout);
        IDomainAdministrator* administrator = itsDomainAdministrator;
        if (administrator)
            administrator->sessionConnect(session);
        uint16_t status = 0;
        if (readStatusWord(parent, status) && (status & ArqBit))
            send(new evARQ(parent));
        return;
    }
    log(IEventLog::SEVERITY_INFO, "Dynamic address connect failure.");
    TarnSession* failed = nullptr;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        if (connectionFailed && !disconnectedSessions.empty()) {
            failed = disconnectedSessions.begin()->second;
            disconnectedSessions.erase(disconnectedSessions.begin());
        }
        connectionFailed = false;
    }
    if (failed)
        failed->deviceConnectFailed();
}

void SessionLayer::automaticRequest(TarnSession* session)
{
    if (!isLive(session))
        return;
    std::vector<TarnSession*> dynamicSessions;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        for (auto it = sessionsByAddress.lower_bound(FirstDynamicAddress); it != sessionsByAddress.end(); ++it)
            dynamicSessions.push_back(it->second);
    }
    for (TarnSession* dynamic : dynamicSessions) {
        uint16_t status = 0;
        if (!readStatusWord(dynamic, status) || !(status & ArqBit))
            continue;
        if (!dynamic->getPendingArqAck()) {
            dynamic->setPendingArqAck(new TarnSession::PendingARQAckItem(session));
            dynamic->notifyArqSet(status);
        }
        return;
    }
    if (session->callArqCallback())
        return;
    uint16_t status = 0;
    if (readStatusWord(session, status) && (status & ArqBit))
        send(new evCIP(session));
}

void SessionLayer::automaticRequestCleared(TarnSession* session)
{
    // The sessions' items are read under their own guards, so without this layer's lock: a session may hold
    // its guard while it waits for this lock.
    std::vector<TarnSession*> sessions;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        for (auto& entry : sessionsByAddress)
            sessions.push_back(entry.second);
    }
    TarnSession* holder = nullptr;
    TarnSession* named = nullptr;
    for (TarnSession* candidate : sessions) {
        TarnSession::PendingARQAckItem* item = candidate->getPendingArqAck();
        if (item && (candidate == session || item->getSession() == session)) {
            holder = candidate;
            named = item->getSession();
            break;
        }
    }
    if (!holder)
        return;
    holder->setPendingArqAck(nullptr);
    uint16_t status = 0;
    if (isLive(named) && readStatusWord(named, status) && (status & ArqBit))
        send(new evARQ(named));
}

void SessionLayer::disconnectSessions(uint8_t first, uint8_t last)
{
    std::vector<std::pair<uint8_t, TarnSession*>> noted;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        for (auto& entry : sessionsByAddress) {
            if (entry.first < first || entry.first > last || disconnectedSessions.count(entry.first))
                continue;
            disconnectedSessions[entry.first] = entry.second;
            noted.push_back(entry);
        }
    }
    if (noted.empty())
        return;
    IDomainAdministrator* administrator = itsDomainAdministrator;
    for (auto& entry : noted) {
        if (administrator)
            administrator->sessionDisconnect(entry.second);
        entry.second->closeSession();
    }
    TransactionLayer* transactionLayer = itsTransactionLayer;
    if (transactionLayer)
        transactionLayer->abortTransactions(first, last);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        for (auto& entry : noted)
            sessionsByAddress.erase(entry.first);
    }
    for (auto& entry : noted)
        entry.second->deviceDisconnected();
}

void SessionLayer::disconnectParentSessionsNow(uint8_t parentAddress, int flag)
{
    std::vector<std::pair<uint8_t, TarnSession*>> noted;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        for (auto& entry : sessionsByAddress) {
            TarnSession* session = entry.second;
            if (session->getParentAddress() != parentAddress || disconnectedSessions.count(entry.first))
                continue;
            if (flag == 1 && !session->getFollowParent())
                continue;
            disconnectedSessions[entry.first] = session;
            noted.push_back(entry);
        }
    }
    if (noted.empty())
        return;
    IDomainAdministrator* administrator = itsDomainAdministrator;
    for (auto& entry : noted) {
        if (administrator)
            administrator->sessionDisconnect(entry.second);
        entry.second->closeSession();
    }
    TransactionLayer* transactionLayer = itsTransactionLayer;
    for (auto& entry : noted) {
        if (transactionLayer)
            transactionLayer->abortTransactions(entry.first, entry.first);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        for (auto& entry : noted)
            sessionsByAddress.erase(entry.first);
    }
    for (auto& entry : noted)
        entry.second->deviceDisconnected();
}

bool SessionLayer::removeDeletedSession(TarnSession* session)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    // A deleted session is never reached again, wherever it was.
    for (auto it = sessionsByAddress.begin(); it != sessionsByAddress.end(); ++it) {
        if (it->second == session) {
            sessionsByAddress.erase(it);
            break;
        }
    }
    for (auto it = disconnectedSessions.begin(); it != disconnectedSessions.end(); ++it) {
        if (it->second == session) {
            disconnectedSessions.erase(it);
            return disconnectedSessions.empty();
        }
    }
    return false;
}

void SessionLayer::forwardCommError(int code)
{
    // The receiver may take the device manager's lock, which its holder may keep while a session waits for
    // this layer's lock: the main session is looked up under the lock and told without it.
    TarnSession* main = mainSession();
    if (main)
        main->communicationError(static_cast<uint32_t>(code));
}

void SessionLayer::deliverSubscription(TarnSession* session, TarnSubscriptionData* data)
{
    if (isLive(session))
        session->subscriptionData(data);
    else if (data)
        data->release();
}

void SessionLayer::terminateLowLayers()
{
    TransactionLayer* transactionLayer;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        transactionLayer = itsTransactionLayer;
        itsTransactionLayer = nullptr;
        itsDomainAdministrator = nullptr;
    }
    if (transactionLayer)
        transactionLayer->terminate(this);
    else
        log(IEventLog::SEVERITY_ERROR, "[SessionLayer::terminateLowLayers] itsTransactionLayer is NULL");
}

TarnSession* SessionLayer::mainSession()
{
    return getSessionByAddress(deviceAddress);
}

bool SessionLayer::isLive(TarnSession* session)
{
    if (!session)
        return false;
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    for (auto& entry : sessionsByAddress) {
        if (entry.second == session)
            return true;
    }
    return false;
}

bool SessionLayer::readStatusWord(TarnSession* session, uint16_t& status)
{
    return session && session->sRead(StatusReference, status, session->getAddress()) == 0;
}

void SessionLayer::log(uint32_t severity, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    TarnLogLine::write(itsEventLog, severity, format, args);
    va_end(args);
}

} // namespace TarnStackImplementationPkg
