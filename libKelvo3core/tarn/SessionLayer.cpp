#include "tarn/SessionLayer.h"

#include "framework/ScopeOMProtected.h"
#include "tarn/IDomainAdministrator.h"
#include "tarn/TransactionLayer.h"
#include "utilities/IEventLog.h"

#include <cstdarg>
#include <cstdio>

namespace TarnStackImplementationPkg {

namespace {
// Every session layer gets the next number; none is used twice in a run.
std::atomic<uint16_t> channelCounter{1};
} // namespace

SessionLayer::SessionLayer(IEventLog* eventLog)
    : OMThread("SessionLayer", 0, 0, 100, true), OMReactive(), mChannel(channelCounter++), itsEventLog(eventLog)
{
    setThread(this, true);
}

SessionLayer::~SessionLayer() {}

void SessionLayer::setItsTransactionLayer(TransactionLayer* transactionLayer) { itsTransactionLayer = transactionLayer; }
TransactionLayer* SessionLayer::getItsTransactionLayer() const { return itsTransactionLayer; }
void SessionLayer::setItsDomainAdministrator(IDomainAdministrator* administrator) { itsDomainAdministrator = administrator; }
IDomainAdministrator* SessionLayer::getItsDomainAdministrator() const { return itsDomainAdministrator; }
bool SessionLayer::configure(uint32_t, uint32_t, uint8_t, uint8_t) { return false; }
void SessionLayer::setRescueAddress(uint8_t address) { rescueAddress = address; }
void SessionLayer::setRescueDeviceType(uint16_t deviceType) { rescueDeviceType = deviceType; }
void SessionLayer::setRescueMode(bool mode) { rescueMode = mode; }
uint16_t SessionLayer::getChannel() const { return mChannel; }
void SessionLayer::sendTransaction(TarnTransaction*) {}
void SessionLayer::broadcast(uint8_t, uint8_t, const uint16_t*, uint16_t) {}
int SessionLayer::getMaxAttempts() { return -1; }
void SessionLayer::setMaxAttempts(int) {}
void SessionLayer::setBootOptions(uint8_t, int) {}
TarnSession* SessionLayer::getSessionByAddress(uint8_t) { return nullptr; }
int SessionLayer::getCommMode() { return 0; }
void SessionLayer::notifyArq(TarnSession*) {}
void SessionLayer::notifyArqCleared(TarnSession*) {}
void SessionLayer::sessionDeleted(TarnSession*) {}
void SessionLayer::disconnectSession(uint8_t) {}
void SessionLayer::disconnectParentSessions(uint8_t, int) {}
void SessionLayer::resetLink() {}
void SessionLayer::sessionToBoot() {}
void SessionLayer::sessionReturnToApp() {}
bool SessionLayer::isArqPending() const { return arqPending; }
void SessionLayer::setArqPending(bool pending) { arqPending = pending; }
void SessionLayer::setCommError(int) {}
void SessionLayer::setBDisconnectingCallback(bool) {}
void SessionLayer::transactionLayerDisconnected() {}
void SessionLayer::sessionBackFromBoot() {}
void SessionLayer::lowerLayerTerminated() {}
void SessionLayer::receiveSubscription(TarnSubscriptionData*) {}
void SessionLayer::linkLayerDisconnected() {}
void SessionLayer::terminate() {}
bool SessionLayer::isRescueModeSet(uint8_t) { return false; }
uint8_t SessionLayer::nextDynamicAddress() { return 0; }
std::size_t SessionLayer::getSessionCount() { return 0; }
std::size_t SessionLayer::getDisconnectedCount() { return 0; }
uint32_t SessionLayer::getLinkTimeout() const { return linkTimeout; }
uint32_t SessionLayer::getResetTimer() const { return resetTimer; }
TarnSession* SessionLayer::deviceSearch(uint8_t, uint8_t) { return nullptr; }
void SessionLayer::subscribeMainSessionStatus() {}
void SessionLayer::connectDynamicDevice(TarnSession*) {}
void SessionLayer::automaticRequest(TarnSession*) {}
void SessionLayer::automaticRequestCleared(TarnSession*) {}
void SessionLayer::disconnectSessions(uint8_t, uint8_t) {}
void SessionLayer::disconnectParentSessionsNow(uint8_t, int) {}
bool SessionLayer::removeDeletedSession(TarnSession*) { return false; }
void SessionLayer::forwardCommError(int) {}
void SessionLayer::deliverSubscription(TarnSession*, TarnSubscriptionData*) {}
void SessionLayer::terminateLowLayers() {}
TarnSession* SessionLayer::mainSession() { return nullptr; }
bool SessionLayer::readStatusWord(TarnSession*, uint16_t&) { return false; }

void SessionLayer::log(uint32_t severity, const char* format, ...)
{
    if (!itsEventLog)
        return;
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    itsEventLog->logEvent(severity, "%s", text);
}

} // namespace TarnStackImplementationPkg
