// TarnSession: one connected device behind a docking-station link. The session layer creates it for every
// device it finds, identifies the device through it (tryConnect) and from then on everything that talks to the
// device does so through its ITarnSession operations: each turns into GIC exchanges (or boot-loader exchanges)
// of a TarnTransaction handed to the session layer, and blocks its caller until they are done. The session
// keeps the device's identity, watches its status word and attention request (ARQ), polls it while polling is
// on, dispatches subscription data to the subscriber of each reference (0..254) and reports status words,
// disconnection and communication errors (19 to 24) to one receiver.
// Statechart: Connected (Idle, Polling) and Disconnected (Disconnecting, WaitTerminate); while Disconnected
// every exchange ends at once with 127.
// The session is an active object with its own "TarnSession" thread; the statechart, the poll and the
// notifications to the receiver and the subscribers run on it.
// Thread rule: operations run on their callers' threads and block them; the session's guard (re-entrant) is
// held while an exchange is submitted and for the whole of subscribe, stopSubscription, setCommMode and
// broadcastWrite. The session layer relation is set before the first exchange.
#pragma once

#include "framework/IOxfEvent.h"
#include "framework/OMProtected.h"
#include "framework/OMReactive.h"
#include "framework/OMThread.h"
#include "tarn/ITarnSession.h"

#include <atomic>
#include <cstdint>

class IEventLog;
class IOxfTimeout;

namespace TarnStackSpecificationPkg {
class ITarnSessionCallback;
class ITarnSubscriptionCallback;
} // namespace TarnStackSpecificationPkg

namespace TarnStackImplementationPkg {

class ITarnSessionLayer;
class TarnSubscriptionData;
class TarnTransaction;

class TarnSession : public OMThread, public OMReactive, public TarnStackSpecificationPkg::ITarnSession {
public:
    // The session that raised an attention request, held by the session that must acknowledge it.
    class PendingARQAckItem {
    public:
        explicit PendingARQAckItem(TarnSession* session) : itsSession(session) {}
        virtual ~PendingARQAckItem() = default;
        TarnSession* getSession() const { return itsSession; }

    private:
        TarnSession* itsSession;
    };

    // Connected holds Idle and Polling, Disconnected holds Disconnecting and WaitTerminate.
    enum State { Init, Connected, Idle, Polling, Disconnected, Disconnecting, WaitTerminate, Ended };

    // Communication error codes raised by the session.
    enum CommError {
        commReadError = 19,
        commWriteError = 20,
        commChecksumUpdateError = 21,
        commResetTimerError = 22,
        commLinkTimeoutError = 23,
        commSubscriptionStopError = 24
    };

    static constexpr uint8_t StatusReference = 20;
    static constexpr uint8_t CommModeReference = 65;
    static constexpr uint16_t ArqBit = 0x10;
    static constexpr uint16_t MaxReferences = 255;
    static constexpr uint16_t MaxSubscriptionWords = 1296;
    static constexpr uint32_t DefaultPollPeriodMs = 30000;
    static constexpr uint32_t DefaultGicTimeoutMs = 2500;
    static constexpr uint32_t BootTimeoutMs = 1500;
    static constexpr uint32_t BankWriteTimeoutMs = 5000;
    static constexpr uint32_t GoToBootTimeoutMs = 2500;
    static constexpr uint8_t DynamicAddressStart = 0x80;
    static constexpr uint8_t IdentificationAddress = 255;

    TarnSession(uint8_t deviceAddress, uint8_t ownAddress, IEventLog* eventLog, uint8_t parentAddress);
    ~TarnSession() override;

    // Set-up and operations of the session layer.
    void setSessionLayer(ITarnSessionLayer* sessionLayer);
    ITarnSessionLayer* getSessionLayer() const;
    void setGicTimeout(uint32_t ms);
    // Starts the statechart, then the thread.
    bool startBehavior() override;
    // The identification; 0 on success, else the status of the failing step.
    uint8_t tryConnect();
    void applyRescueDefaults(uint16_t deviceType);
    uint8_t setLinkTimeout(uint32_t linkTimeoutMs);
    uint8_t setResetTimer(uint16_t value);
    uint8_t subscribeToStatusReference();
    // Event senders.
    void deviceConnectFailed();
    void deviceDisconnected();
    void status(uint16_t word);
    void notifyArqSet(uint16_t status);
    // A status record (reference 20) becomes evStatus with its first data word and is released; any other
    // record is dispatched on the session's thread.
    void subscriptionData(TarnSubscriptionData* record);
    // The receiver's arqCallback(session, 0) != 0; false without a receiver.
    bool callArqCallback();
    void setBDisconnectingCallback(bool disconnecting);
    // The receiver, or null: the session layer gives it the back-from-boot notice.
    TarnStackSpecificationPkg::ITarnSessionCallback* getCallback() const { return receiver.load(); }
    PendingARQAckItem* getPendingArqAck() const;
    // Takes ownership; the item held before is deleted.
    void setPendingArqAck(PendingARQAckItem* item);
    uint8_t getParentAddress() const { return parentAddress; }
    bool getFollowParent() const { return followParent; }
    void setFollowParent(bool follow) { followParent = follow; }
    void setConnectionTag(uint32_t tag) { connectionTag = tag; }
    uint16_t getDeviceId() const { return deviceId; }
    State getActiveState() const;

    // Timings, settable in tests: the poll period, and the wait for a receiver before the first status word
    // is dropped (attempts of waitMs each).
    void setPollPeriod(uint32_t ms);
    uint32_t getPollPeriod() const { return pollPeriod; }
    void setFirstStatusWait(uint32_t attempts, uint32_t waitMs);
    // The boot loader's time-outs, settable in tests: the go-to-boot request, every boot request, bank writes.
    void setBootTimeouts(uint32_t goToBootMs, uint32_t bootMs, uint32_t bankWriteMs);

    // ITarnSession
    void broadcastWrite(uint8_t reference, uint16_t offset, uint16_t count, const uint16_t* words) override;
    void closeSession() override;
    uint8_t completeLoad(uint8_t address) override;
    void resetLink() override;
    uint32_t getCommMode() override;
    uint8_t getBankInfo(uint16_t value, uint8_t bank, uint8_t address) override;
    uint16_t getChannel() override;
    uint8_t getCommInfo(uint8_t* output, uint8_t parameter, uint8_t address) override;
    TarnSession* getTarnSession() override;
    uint16_t getDeviceType() override;
    uint16_t getMaxGicWords() override;
    uint8_t getModelType(uint16_t& word1, uint16_t& word2, uint8_t address, uint8_t parameter) override;
    uint8_t getSync(uint8_t address) override;
    uint8_t getTaskInfo(uint16_t value, uint8_t parameter, uint8_t address) override;
    uint16_t getDeviceInfo2() override;
    uint16_t getDeviceInfo1() override;
    uint16_t getDeviceInfo0() override;
    void notifyArqCleared() override;
    void pollDevice() override;
    uint8_t prepareLoad(uint8_t address) override;
    uint8_t read(uint8_t reference, uint16_t offset, uint16_t size, uint16_t* words, uint8_t address) override;
    uint8_t readBank(uint16_t length, uint8_t* bytes, uint8_t address) override;
    uint8_t sRead(uint8_t reference, uint16_t& word, uint8_t address) override;
    uint8_t sWrite(uint8_t reference, uint16_t value, uint8_t address) override;
    uint8_t selectBank(uint32_t bankAddress, uint8_t bank, uint8_t address) override;
    uint8_t setCommMode(uint32_t mode) override;
    void setBootOptions(uint8_t flag, uint32_t bootCrcMode) override;
    void setPriority(int priority) override;
    void setCallback(TarnStackSpecificationPkg::ITarnSessionCallback* receiver) override;
    uint8_t subscribe(TarnStackSpecificationPkg::ITarnSubscriptionCallback* subscriber, uint16_t period,
                      uint8_t reference, uint16_t offset, uint16_t size) override;
    uint8_t checkTask(uint8_t task, uint8_t address) override;
    uint8_t startTask(uint8_t task, uint8_t address) override;
    void startDevicePoll() override;
    void terminate() override;
    uint8_t stopSubscription(uint8_t reference) override;
    uint8_t updateChecksum(uint8_t group, uint8_t address) override;
    uint8_t write(uint8_t reference, uint16_t offset, uint16_t count, const uint16_t* words, uint8_t address) override;
    uint8_t writeBank(uint16_t length, const uint8_t* bytes, uint8_t address) override;
    uint8_t getAddress() override;
    uint32_t getConnectionTag() override;
    uint8_t getMaxGicLength(uint16_t& length) override;
    int getMaxAttempts() override;
    uint32_t getBootProtocol() override;
    void getTimeouts(uint32_t& gicTimeout, uint32_t& second, uint32_t& third) override;
    uint8_t prepareLoadInBootMode(uint8_t address) override;
    void backFromBoot(ITarnSession* ignored) override;
    uint8_t processPackage(uint8_t package, uint8_t address) override;
    void simulateCounterErrors(uint32_t value, uint32_t count) override;
    void communicationError(uint32_t code) override;
    uint8_t setCommSpeed(uint8_t address, uint8_t speed) override;
    uint8_t setMaxGicLength(uint16_t length) override;
    int setMaxAttempts(int count) override;
    void setReceiver(TarnStackSpecificationPkg::ITarnSessionCallback* receiver) override;
    uint8_t eraseApplication(uint8_t parameter, uint8_t address) override;

    // The statechart.
    void enterDefaultState() override;
    TakeEventStatus processEvent() override;

private:
    // One GIC exchange; words in host order.
    uint8_t gicExchange(uint8_t task, uint8_t key, uint8_t address, uint16_t* receive, uint16_t receiveCapacity,
                        const uint16_t* transmit, uint16_t transmitSize, bool gicTimeoutApplies,
                        bool acceptNoReply = false, uint32_t simulatedCounterError = 0, uint32_t timeoutMs = 0);
    // One boot exchange of the request; reply holds TarnTransaction::BootReplyCapacity bytes. waitMs receives
    // the boot loader's wait time when it answers work in progress. A time-out of 0 is the boot time-out.
    uint8_t bootExchange(const uint8_t* request, uint16_t length, uint8_t* reply, uint32_t timeoutMs = 0,
                         uint32_t* waitMs = nullptr, uint16_t* replyLength = nullptr);
    uint8_t submitAndWait(TarnTransaction& transaction);
    uint8_t effectiveAddress(uint8_t address) const;
    uint8_t takeBootSequence();
    bool isDisconnected() const;
    ITarnSessionLayer* requireSessionLayer(const char* operation) const;
    void toBoot();
    static bool hasBootEffects(uint8_t address);
    // The end of a way into the boot loader of destination: the session goes to boot where it reached it (result
    // 0), else warns of it. The result, as it came.
    uint8_t bootReached(uint8_t result, uint8_t destination);

    // The statechart's steps: the table of transitions and their actions.
    struct Transition {
        State state;
        IOxfEvent::ID event;
        TakeEventStatus (TarnSession::*action)(IOxfEvent* event);
    };
    static const Transition transitions[];
    static State parentOf(State state);
    void enter(State state);
    void startPollTimer();
    void cancelPollTimer();
    bool pollNow();
    void processStatus(uint16_t word);
    void deliverStatus(uint16_t word);
    TakeEventStatus onNotifyArqSet(IOxfEvent* event);
    TakeEventStatus onConnectFailed(IOxfEvent* event);
    TakeEventStatus onSubscription(IOxfEvent* event);
    TakeEventStatus onConsumed(IOxfEvent* event);
    TakeEventStatus onClose(IOxfEvent* event);
    TakeEventStatus onStatus(IOxfEvent* event);
    TakeEventStatus onStrayTerminate(IOxfEvent* event);
    TakeEventStatus onStartPoll(IOxfEvent* event);
    TakeEventStatus onPollTimer(IOxfEvent* event);
    TakeEventStatus onDeviceAccess(IOxfEvent* event);
    TakeEventStatus onPollDevice(IOxfEvent* event);
    TakeEventStatus onReleaseSubscription(IOxfEvent* event);
    TakeEventStatus onArqWhileDisconnecting(IOxfEvent* event);
    TakeEventStatus onDeviceDisconnected(IOxfEvent* event);
    TakeEventStatus onTerminate(IOxfEvent* event);
    void warn(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void logPlain(uint32_t severity, const char* format, ...) __attribute__((format(printf, 3, 4)));

    mutable OMProtected itsGuard;
    uint32_t simulateCount = 0;
    uint32_t simulateValue = 0;
    std::atomic<uint32_t> bootProtocol{8};
    std::atomic<uint32_t> pollPeriod{DefaultPollPeriodMs};
    uint32_t commMode = 2;
    uint8_t ownAddress;
    uint8_t mAddressDevice;
    uint8_t parentAddress;
    bool followParent = true;
    std::atomic<uint32_t> connectionTag{0};
    std::atomic<uint16_t> deviceId{0};
    std::atomic<uint16_t> mDeviceType{0};
    std::atomic<bool> bootOptionFlag{true};
    uint16_t maxGicWords = 8;
    bool firstStatus = true;
    bool arqPending = false;
    uint16_t gicMessageId = 0;
    uint8_t bootSequence = 1;
    std::atomic<uint32_t> gicTimeout{DefaultGicTimeoutMs};
    std::atomic<uint32_t> goToBootTimeout{GoToBootTimeoutMs};
    std::atomic<uint32_t> bootTimeout{BootTimeoutMs};
    std::atomic<uint32_t> bankWriteTimeout{BankWriteTimeoutMs};
    std::atomic<uint16_t> deviceInfo2{0};
    std::atomic<uint16_t> deviceInfo1{0};
    std::atomic<uint16_t> deviceInfo0{0};
    std::atomic<uint32_t> firstStatusAttempts{10};
    std::atomic<uint32_t> firstStatusWaitMs{500};
    IEventLog* eventLog;
    std::atomic<TarnStackSpecificationPkg::ITarnSessionCallback*> receiver{nullptr};
    std::atomic<TarnStackSpecificationPkg::ITarnSubscriptionCallback*> subscribers[MaxReferences];
    PendingARQAckItem* pendingArqAck = nullptr;
    ITarnSessionLayer* sessionLayer = nullptr;
    std::atomic<int> itsActiveState{Init};
    IOxfTimeout* pollTimer = nullptr;
};

} // namespace TarnStackImplementationPkg
