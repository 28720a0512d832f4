// SessionLayer: the top layer of one device connection: it finds the device at its configured address and
// creates its TarnSession, creates further sessions at dynamic addresses from 128 for the devices that
// announce themselves behind it, routes subscription data and communication errors to the sessions,
// forwards the sessions' transactions and broadcasts to the transaction layer, and closes the sessions when
// the link goes. The statechart is SessionLayerEth's; here it is empty.
// An active object with its own "SessionLayer" thread. The sessions are not owned: each ends itself and
// reports its deletion, upon which the layer forgets it.
// Thread rule: the maps, the automatic-request flag and the state are shared with the sessions' threads, the
// receiving thread and the link layer's thread: every access holds the layer's lock, taken for that access
// alone. The layer never holds its lock while it exchanges data with a device or calls the transaction layer
// (whose lock may be held when this one is taken, never the reverse).
#pragma once

#include "framework/OMProtected.h"
#include "framework/OMReactive.h"
#include "framework/OMThread.h"
#include "tarn/ILayerCallback.h"
#include "tarn/ITarnSessionLayer.h"
#include "tarn/ITransactionSessionLayer.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class IEventLog;

namespace TarnStackImplementationPkg {

class IDomainAdministrator;
class TarnSession;
class TarnSubscriptionData;
class TarnTransaction;
class TransactionLayer;

class SessionLayer : public OMThread,
                     public OMReactive,
                     public ILayerCallback,
                     public ITransactionSessionLayer,
                     public ITarnSessionLayer {
public:
    static constexpr uint8_t DefaultLocalAddress = 3;
    static constexpr uint8_t DefaultDeviceAddress = 2;
    static constexpr uint8_t BroadcastAddress = 0;
    static constexpr uint8_t FirstDynamicAddress = 128;
    static constexpr uint8_t LastAddress = 254;
    static constexpr uint32_t DefaultLinkTimeout = 2500;
    static constexpr uint32_t DefaultResetTimer = 10000;
    // The reference of a device's status word and its automatic-request bit.
    static constexpr uint8_t StatusReference = 20;
    static constexpr uint16_t ArqBit = 0x10;

    // Communication errors raised by this layer.
    enum CommError { commIdentification = 15, commNoMainSession = 16, commSubscriptionSource = 18 };

    explicit SessionLayer(IEventLog* eventLog);
    ~SessionLayer() override;

    // Wiring. Also sets the transaction layer's back link to this layer.
    void setItsTransactionLayer(TransactionLayer* transactionLayer);
    TransactionLayer* getItsTransactionLayer() const;
    // Also registers the layer with the administrator.
    void setItsDomainAdministrator(IDomainAdministrator* administrator);
    IDomainAdministrator* getItsDomainAdministrator() const;
    // The connection's values; false (and "Uninitialized relation" logged) without the log or the
    // transaction layer.
    bool configure(uint32_t linkTimeout, uint32_t resetTimer, uint8_t localAddress = DefaultLocalAddress,
                   uint8_t deviceAddress = DefaultDeviceAddress);
    void setRescueAddress(uint8_t address);
    void setRescueDeviceType(uint16_t deviceType);
    virtual void setRescueMode(bool rescueMode);
    uint16_t getChannel() override;

    // Called by the sessions, each on its own thread. Without a transaction layer a transaction ends at once
    // with 127.
    void sendTransaction(TarnTransaction* transaction) override;
    // Sends a broadcast and waits for it.
    void broadcast(uint8_t task, uint8_t key, const uint16_t* data, uint16_t count) override;
    int getMaxAttempts() override;
    void setMaxAttempts(int maxAttempts) override;
    void setBootOptions(uint8_t optionFlag, int checksumMode) override;
    TarnSession* getSessionByAddress(uint8_t address) override;
    // The main session's communication mode, 0 without it.
    uint32_t getCommMode() override;
    void notifyArq(TarnSession* session) override;
    void notifyArqCleared(TarnSession* session) override;
    void sessionDeleted(TarnSession* session) override;
    void disconnectSession(uint8_t address) override;
    void disconnectParentSessions(uint8_t parentAddress, int flag) override;
    void resetLink() override;
    void sessionToBoot() override;
    void sessionReturnToApp() override;
    bool isArqPending() const;
    void setArqPending(bool pending);

    // From the transaction and link layers.
    void setCommError(int code) override;
    void setBDisconnectingCallback(bool disconnecting) override;
    void transactionLayerDisconnected() override;
    void sessionBackFromBoot() override;
    // Posts evAllLowerLayersTerminated.
    void lowerLayerTerminated() override;

    // From the subscription processor, on the receiving thread with the transaction layer's lock held: the
    // record goes to the session of its source, or is released with communication error 18.
    virtual void receiveSubscription(TarnSubscriptionData* data);

    // From the administrator.
    void linkLayerDisconnected();
    void terminate();
    // The connection ends for good, with no new one to follow it on this layer: its disconnect delay (the
    // device's reset time, which keeps a new connection from coming before the device has let the link go) is
    // not waited out, whether it runs already or comes later.
    void endWithoutDisconnectDelay();

    // True when the address is that of the device known to be in its boot loader.
    bool isRescueModeSet(uint8_t address);
    // The address for the next device found behind the main one: 128 above the static addresses, else one
    // above the highest; 0 when 254 is taken.
    uint8_t nextDynamicAddress();
    std::size_t getSessionCount();
    std::size_t getDisconnectedCount();
    uint32_t getLinkTimeout() const;
    uint32_t getResetTimer() const;
    uint8_t getDeviceAddress() const;
    bool isRescueMode() const;
    uint8_t getRescueAddress() const;
    uint16_t getRescueDeviceType() const;
    // Kept for the layer's whole life and let go only when it is deleted (after its destructor, and the
    // destructors of the layers it owns, have logged their last lines): the one who built the layer learns
    // from it that nothing of the layer runs any more.
    void setLifeToken(std::shared_ptr<void> token);

protected:
    // The statechart's steps.
    TarnSession* deviceSearch(uint8_t address, uint8_t parentAddress);
    void subscribeMainSessionStatus();
    void connectDynamicDevice(TarnSession* parent);
    void automaticRequest(TarnSession* session);
    void automaticRequestCleared(TarnSession* session);
    void disconnectSessions(uint8_t first, uint8_t last);
    void disconnectParentSessionsNow(uint8_t parentAddress, int flag);
    // Forgets a deleted session; true when it was among the disconnected sessions and they are all gone.
    bool removeDeletedSession(TarnSession* session);
    void forwardCommError(int code);
    void deliverSubscription(TarnSession* session, TarnSubscriptionData* data);
    void terminateLowLayers();
    TarnSession* mainSession();
    // Whether the session is still among the live ones.
    bool isLive(TarnSession* session);
    // Reads a session's status word (outside the lock); false when the read fails.
    bool readStatusWord(TarnSession* session, uint16_t& status);

    // Console traces; the serial variant overrides them.
    virtual void traceSearchFound() {}
    virtual const char* className() const { return "SessionLayer"; }
    void log(uint32_t severity, const char* format, ...) __attribute__((format(printf, 3, 4)));

    mutable OMProtected itsGuard;
    std::atomic<bool> arqPending{false};
    std::atomic<bool> disconnectDelayEnded{false};
    uint8_t localAddress = DefaultLocalAddress;
    uint8_t deviceAddress = DefaultDeviceAddress;
    bool connectionFailed = false;
    bool sessionCreated = false;
    uint32_t linkTimeout = DefaultLinkTimeout;
    uint8_t rescueAddress = 0;
    uint16_t rescueDeviceType = 0;
    bool rescueMode = false;
    uint32_t resetTimer = DefaultResetTimer;
    uint16_t broadcastCounter = 0;
    uint16_t mChannel = 0;
    std::map<uint8_t, TarnSession*> sessionsByAddress;
    std::map<uint8_t, TarnSession*> disconnectedSessions;
    std::atomic<IDomainAdministrator*> itsDomainAdministrator{nullptr};
    std::atomic<TransactionLayer*> itsTransactionLayer{nullptr};
    IEventLog* itsEventLog = nullptr;
    std::shared_ptr<void> itsLifeToken;
};

} // namespace TarnStackImplementationPkg
