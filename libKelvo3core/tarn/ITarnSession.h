// ITarnSession: the operations on one connected device behind a docking-station link. Every part that talks to
// a device (the device managers and their sessions, the reference data handlers, the firmware loader) does so
// through this interface only. Exchanges block the caller until they end and return the transaction's u8
// status: 0 success, 1 boot work in progress, 124 boot error, 125 fewer reply words than expected, 126 no
// answer after all attempts, 127 aborted or the session disconnected; other values are the device's task
// statuses. An address argument of 0 means the session's own device.
// Thread rule: thread-safe; operations run on their callers' threads.
#pragma once

#include <cstdint>

namespace TarnStackImplementationPkg {
class TarnSession;
}

namespace TarnStackSpecificationPkg {

class ITarnSessionCallback;
class ITarnSubscriptionCallback;

class ITarnSession {
public:
    ITarnSession() = default;
    ITarnSession(const ITarnSession&) = delete;
    ITarnSession& operator=(const ITarnSession&) = delete;
    virtual ~ITarnSession() = default;

    // Task 27 with [offset, count, words...] to address 0, no reply; nothing while disconnected.
    virtual void broadcastWrite(uint8_t reference, uint16_t offset, uint16_t count, const uint16_t* words) = 0;
    virtual void closeSession() = 0;
    virtual uint8_t completeLoad(uint8_t address) = 0;
    virtual void resetLink() = 0;
    virtual uint32_t getCommMode() = 0;
    virtual uint8_t getBankInfo(uint16_t value, uint8_t bank, uint8_t address) = 0;
    // The link's channel; 0 while disconnected.
    virtual uint16_t getChannel() = 0;
    // output receives 8 bytes.
    virtual uint8_t getCommInfo(uint8_t* output, uint8_t parameter, uint8_t address) = 0;
    virtual TarnStackImplementationPkg::TarnSession* getTarnSession() = 0;
    virtual uint16_t getDeviceType() = 0;
    virtual uint16_t getMaxGicWords() = 0;
    virtual uint8_t getModelType(uint16_t& word1, uint16_t& word2, uint8_t address, uint8_t parameter) = 0;
    virtual uint8_t getSync(uint8_t address) = 0;
    virtual uint8_t getTaskInfo(uint16_t value, uint8_t parameter, uint8_t address) = 0;
    virtual uint16_t getDeviceInfo2() = 0;
    virtual uint16_t getDeviceInfo1() = 0;
    virtual uint16_t getDeviceInfo0() = 0;
    virtual void notifyArqCleared() = 0;
    virtual void pollDevice() = 0;
    virtual uint8_t prepareLoad(uint8_t address) = 0;
    // Task 28 key reference with [offset, size]; words receives size words in host order.
    virtual uint8_t read(uint8_t reference, uint16_t offset, uint16_t size, uint16_t* words, uint8_t address) = 0;
    virtual uint8_t readBank(uint16_t length, uint8_t* bytes, uint8_t address) = 0;
    // Task 19 key reference, one reply word.
    virtual uint8_t sRead(uint8_t reference, uint16_t& word, uint8_t address) = 0;
    // Task 20 key reference with [value].
    virtual uint8_t sWrite(uint8_t reference, uint16_t value, uint8_t address) = 0;
    virtual uint8_t selectBank(uint32_t bankAddress, uint8_t bank, uint8_t address) = 0;
    // mode 0..7.
    virtual uint8_t setCommMode(uint32_t mode) = 0;
    virtual void setBootOptions(uint8_t flag, uint32_t bootCrcMode) = 0;
    virtual void setPriority(int priority) = 0;
    virtual void setCallback(ITarnSessionCallback* receiver) = 0;
    // Task 34 key reference with [offset, size, period]; reference 20 (the status word) is refused with 1.
    virtual uint8_t subscribe(ITarnSubscriptionCallback* subscriber, uint16_t period, uint8_t reference,
                              uint16_t offset, uint16_t size)
        = 0;
    // 1 when the task answers, else 0.
    virtual uint8_t checkTask(uint8_t task, uint8_t address) = 0;
    // 0 once the device started the task, else the boot exchange's status (1 when the device did not echo it).
    virtual uint8_t startTask(uint8_t task, uint8_t address) = 0;
    virtual void startDevicePoll() = 0;
    virtual void terminate() = 0;
    // Task 36 key reference.
    virtual uint8_t stopSubscription(uint8_t reference) = 0;
    // Task 32 key group with [device type, device id].
    virtual uint8_t updateChecksum(uint8_t group, uint8_t address) = 0;
    // Task 27 key reference with [offset, count, words...].
    virtual uint8_t write(uint8_t reference, uint16_t offset, uint16_t count, const uint16_t* words, uint8_t address)
        = 0;
    virtual uint8_t writeBank(uint16_t length, const uint8_t* bytes, uint8_t address) = 0;
    virtual uint8_t getAddress() = 0;
    virtual uint32_t getConnectionTag() = 0;
    // Task 25 key 0; length is left unchanged on failure.
    virtual uint8_t getMaxGicLength(uint16_t& length) = 0;
    // Transmissions per exchange; -1 without session or transaction layer.
    virtual int getMaxAttempts() = 0;
    // 4 (1.1), 8 (1.2) or 32 (1.3).
    virtual uint32_t getBootProtocol() = 0;
    // The reply time-out of reads and writes in ms, then two zeros.
    virtual void getTimeouts(uint32_t& gicTimeout, uint32_t& second, uint32_t& third) = 0;
    virtual uint8_t prepareLoadInBootMode(uint8_t address) = 0;
    virtual void backFromBoot(ITarnSession* ignored) = 0;
    virtual uint8_t processPackage(uint8_t package, uint8_t address) = 0;
    // Test aid: while both are non-zero each read simulates a counter error of value.
    virtual void simulateCounterErrors(uint32_t value, uint32_t count) = 0;
    // Passes the code to the receiver's commErrorCallback, if a receiver is set.
    virtual void communicationError(uint32_t code) = 0;
    virtual uint8_t setCommSpeed(uint8_t address, uint8_t speed) = 0;
    virtual uint8_t setMaxGicLength(uint16_t length) = 0;
    virtual int setMaxAttempts(int count) = 0;
    // Same receiver as setCallback.
    virtual void setReceiver(ITarnSessionCallback* receiver) = 0;
    // Erases the device's application from its boot loader.
    virtual uint8_t eraseApplication(uint8_t parameter, uint8_t address) = 0;
};

} // namespace TarnStackSpecificationPkg
