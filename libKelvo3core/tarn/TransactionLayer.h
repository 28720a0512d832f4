// TransactionLayer: the base of a connection's transaction layer: its relations, the queue of waiting
// transactions, the handling of received GIC and boot packets (task-status replies, subscription packets,
// verification flags as communication errors; a GIC reply counts only under the message id of the current
// send, any other is dropped), the abort by address range, the acknowledge of a received
// subscription and the termination of the layers below. The statechart is TransactionLayerEth's.
// The layer is an active object with its own thread; the link layer and the subscription processor run on it.
// Thread rule: sendTransaction, terminate and the error forwarding only post events; the receive path, the
// abort and the statechart's steps hold the layer's lock. The link layer calls isWaitingForReply,
// getDeviceType, setBDisconnectingCallback, linkLayerDisconnected and sessionBackFromBoot with its own mutex
// held: these never take the layer's lock. Packets are handed to the link layer (whose connection may wait
// for the receiving thread) without the layer's lock, and so is setLinkMode's trigger.
#pragma once

#include "framework/OMProtected.h"
#include "framework/OMReactive.h"
#include "framework/OMThread.h"
#include "tarn/ILayerCallback.h"
#include "tarn/ILinkLayerCallback.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

class IEventLog;

namespace TarnStackImplementationPkg {

class ITransactionSessionLayer;
class ITransactionSubscriptionProcessor;
class LinkLayerEth;
class TarnPacketPool;
class TarnTransaction;

class TransactionLayer : public OMThread, public OMReactive, public ILayerCallback, public ILinkLayerCallback {
public:
    static constexpr uint32_t DefaultPacketCount = 18;

    // Communication errors raised by this layer.
    enum CommError {
        commBootError = 4,
        commBootCommand = 5,
        commUnexpectedBoot = 6,
        commUnexpectedGic = 7,
        commSource = 8,
        commDestination = 9,
        commCounter = 10,
        commMessageId = 11,
        commOverflow = 14
    };

    explicit TransactionLayer(IEventLog* eventLog);
    ~TransactionLayer() override;

    // Also sets the link layer's back link to this layer.
    void setItsLinkLayer(LinkLayerEth* linkLayer);
    LinkLayerEth* getItsLinkLayer() const;
    void setItsSessionLayer(ITransactionSessionLayer* sessionLayer);
    void setItsSubscriptionProcessor(ITransactionSubscriptionProcessor* processor);
    // Creates the packet pool and hands it to the link layer and the subscription processor; false (and an
    // error logged) when a relation is missing.
    bool configure(uint32_t packetCount = DefaultPacketCount);
    TarnPacketPool* getPacketPool() const;
    // Makes the layer the owner of its link layer and subscription processor: it deletes them once both have
    // reported their termination, or with itself when they never were terminated.
    void setOwnsLowerLayers(bool owns);

    // Posts the transaction to the layer's thread; the caller waits on the transaction. Once the layer is
    // terminating, the transaction ends with 127 instead of being sent, and so it does when it comes after the
    // layer's thread has stopped taking events.
    void sendTransaction(TarnTransaction* transaction);
    // Ends every queued transaction whose destination lies in first..last with 127.
    void abortTransactions(uint8_t first, uint8_t last);
    void setDeviceType(uint16_t deviceType);
    uint16_t getDeviceType() override;
    int getMaxAttempts() const;
    virtual void setMaxAttempts(int maxAttempts);
    virtual void setBootOptions(uint8_t optionFlag, int checksumMode);
    void setLinkMode(int mode);
    void disconnectLinkLayer();
    // Stores the callback and posts evTerminate.
    void terminate(ILayerCallback* callback);

    // From the link layer.
    void setCommError(int code) override;
    void setBDisconnectingCallback(bool disconnecting) override;
    void linkLayerDisconnected(LinkLayer* linkLayer) override;
    void receiveBootPacket(TarnLlpPacket* packet, uint16_t expectedCommand, bool shortLayout) override;
    void receiveGicPacket(TarnLlpPacket* packet) override;
    void slaveTransmitionEnd() override;
    void sessionBackFromBoot() override;
    // Posts evArrivedTaken.
    void arrivedTaken(uint32_t ticket) override;
    // From a lower layer: posts evLowerLayersTerminated.
    void lowerLayerTerminated() override;
    // From the subscription processor.
    void acknowledgeSubscription(const TarnLlpPacket* firstPacket, uint8_t status);

    int getLowLayersCounter() const;
    // The number of transactions waiting behind the current one.
    std::size_t getQueuedCount();
    // While a reply is awaited with a pending time-out, starts that time-out again.
    virtual void restartReplyTimer() {}
    // Kept for the layer's whole life and let go only when it is deleted (after its destructor has deleted the
    // link layer and the subscription processor it owns): the one who built the layer learns from it that
    // nothing of the layer, or of the layers below it, runs any more.
    void setLifeToken(std::shared_ptr<void> token);
    // Ends a transaction that is not sent (any more) with 127, so that its requester stops waiting.
    static void refuse(TarnTransaction* transaction);

protected:
    // Under the lock: the first queued transaction, removed from the queue, posted to the layer again.
    void takeNextTransaction();
    // Sends the current transaction's packets through the link layer.
    void sendCurrent();
    void completeCurrent(uint8_t status);
    void terminateLowLayers();
    void lowerLayerTerminatedStep();
    void notifyTerminateCallback();
    // Deletes the owned lower layers that have reported their termination (on the layer's thread, which
    // processed their last events).
    void deleteTerminatedLowerLayers();
    void log(uint32_t severity, const char* format, ...) __attribute__((format(printf, 3, 4)));

    OMProtected itsGuard;
    std::atomic<uint16_t> deviceType{0};
    int iLowLayersCounter = 0;
    bool counterErrorPending = false;
    // A reply of the current transaction (its last packet, a task status, a boot status) is on its way to the
    // layer's thread: a reply time-out handled before it came after the reply.
    bool replyQueued = false;
    uint8_t bootOptionFlag = 1;
    int attempt = 0;
    std::atomic<int> maxAttempts{3};
    TarnPacketPool* itsTarnPacketPool = nullptr;
    ILayerCallback* terminateCallback = nullptr;
    LinkLayerEth* itsLinkLayer = nullptr;
    // Read without the lock by the link layer's calls on the connection's thread (setCommError and its kin).
    std::atomic<ITransactionSessionLayer*> itsSessionLayer{nullptr};
    ITransactionSubscriptionProcessor* itsSubscriptionProcessor = nullptr;
    // The lower layers asked to terminate, forgotten as relations and kept until they are deleted.
    bool itsOwnsLowerLayers = false;
    LinkLayerEth* itsTerminatingLinkLayer = nullptr;
    ITransactionSubscriptionProcessor* itsTerminatingSubscriptionProcessor = nullptr;
    TarnTransaction* currentTransaction = nullptr;
    std::deque<TarnTransaction*> transactionQueue;
    IEventLog* itsEventLog = nullptr;
    std::shared_ptr<void> itsLifeToken;
};

} // namespace TarnStackImplementationPkg
