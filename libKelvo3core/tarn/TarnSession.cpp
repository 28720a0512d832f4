#include "tarn/TarnSession.h"
#include "tarn/TarnLogLine.h"

#include "framework/IOxfTimeout.h"
#include "framework/ScopeOMProtected.h"
#include "tarn/ITarnSessionCallback.h"
#include "tarn/ITarnSessionLayer.h"
#include "tarn/ITarnSubscriptionCallback.h"
#include "tarn/TarnBootRequest.h"
#include "tarn/TarnEvents.h"
#include "tarn/TarnSubscriptionData.h"
#include "tarn/TarnTransaction.h"
#include "utilities/IEventLog.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace TarnStackImplementationPkg {

using TarnStackSpecificationPkg::ITarnSession;
using TarnStackSpecificationPkg::ITarnSessionCallback;
using TarnStackSpecificationPkg::ITarnSubscriptionCallback;

namespace {

// GIC tasks of the session.
enum Task : uint8_t {
    taskInfo0 = 0,
    taskInfo1 = 1,
    taskInfo2 = 2,
    taskIdentify = 3,
    taskLinkTimeout = 4,
    taskResetTimer = 5,
    taskGoToBoot = 8,
    taskAssignAddress = 17,
    taskSingleRead = 19,
    taskSingleWrite = 20,
    taskGicLength = 25,
    taskWrite = 27,
    taskRead = 28,
    taskChecksum = 32,
    taskSubscribe = 34,
    taskStopSubscription = 36,
    taskExtendedInfo2 = 40,
    taskExtendedType = 41
};

const uint8_t keyIdentify = 4;
const uint8_t keyDynamicIdentify = 5;
const uint8_t keySet = 2;
const uint16_t extendedIdentificationBit = 0x20;
const uint8_t trackerAddress = 0x81;
const uint8_t trackingBaseAddress = 0x82;
// The mode codes that setCommMode writes to the low 7 bits of the communication mode reference.
const uint16_t commModeCodes[8] = {0, 1, 3, 41, 12, 30, 40, 127};
const uint16_t commModeMask = 0x7F;
// The GIC lengths in bytes a device may be set to.
const uint16_t gicLengths[] = {4, 8, 16, 32, 64, 128, 254};
const uint16_t minGicWords = 2;
const uint16_t maxGicWordsLimit = 127;
const uint8_t refused = 1;

void sleepMs(uint32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint16_t littleEndian16(const uint8_t* bytes)
{
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

uint32_t littleEndian32(const uint8_t* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8)
           | (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

void printLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
void printLine(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

TarnSession::TarnSession(uint8_t deviceAddress, uint8_t own, IEventLog* log, uint8_t parent)
    : OMThread("TarnSession", 0, 0, 100, true),
      OMReactive(),
      ownAddress(own),
      mAddressDevice(deviceAddress),
      parentAddress(parent),
      eventLog(log)
{
    for (auto& subscriber : subscribers)
        subscriber.store(nullptr);
    setThread(this, true);
}

TarnSession::~TarnSession()
{
    ITarnSessionLayer* layer;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        cancelPollTimer();
        layer = sessionLayer;
        sessionLayer = nullptr;
        delete pendingArqAck;
        pendingArqAck = nullptr;
        receiver = nullptr;
    }
    if (layer)
        layer->sessionDeleted(this);
}

void TarnSession::setSessionLayer(ITarnSessionLayer* layer)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    sessionLayer = layer;
}

ITarnSessionLayer* TarnSession::getSessionLayer() const
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return sessionLayer;
}

void TarnSession::setGicTimeout(uint32_t ms)
{
    gicTimeout = ms;
}

bool TarnSession::startBehavior()
{
    const bool started = OMReactive::startBehavior();
    if (started)
        start();
    return started;
}

TarnSession::State TarnSession::getActiveState() const
{
    return static_cast<State>(itsActiveState.load());
}

void TarnSession::setPollPeriod(uint32_t ms)
{
    pollPeriod = ms;
}

void TarnSession::setFirstStatusWait(uint32_t attempts, uint32_t waitMs)
{
    firstStatusAttempts = attempts;
    firstStatusWaitMs = waitMs;
}

void TarnSession::setBootTimeouts(uint32_t goToBootMs, uint32_t bootMs, uint32_t bankWriteMs)
{
    goToBootTimeout = goToBootMs;
    bootTimeout = bootMs;
    bankWriteTimeout = bankWriteMs;
}

// ---- logging ----

void TarnSession::warn(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    TarnLogLine::write(eventLog, IEventLog::CATEGORY_DEFAULT, IEventLog::SEVERITY_WARNING, "TarnSession", format, args);
    va_end(args);
}

void TarnSession::logPlain(uint32_t severity, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    TarnLogLine::write(eventLog, severity, format, args);
    va_end(args);
}

// ---- exchanges ----

uint8_t TarnSession::effectiveAddress(uint8_t address) const
{
    return address != 0 ? address : mAddressDevice;
}

bool TarnSession::isDisconnected() const
{
    const State state = getActiveState();
    return state == Disconnected || state == Disconnecting || state == WaitTerminate || state == Ended;
}

ITarnSessionLayer* TarnSession::requireSessionLayer(const char* operation) const
{
    ITarnSessionLayer* layer = getSessionLayer();
    if (!layer && eventLog)
        eventLog->logEvent(IEventLog::SEVERITY_ERROR, "TarnSession: %s without a session layer.", operation);
    return layer;
}

uint8_t TarnSession::submitAndWait(TarnTransaction& transaction)
{
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        if (isDisconnected())
            return TarnTransaction::StatusAborted;
        // The session layer is set before the first exchange; one missing is our own wiring fault, refused
        // rather than sent nowhere.
        ITarnSessionLayer* layer = requireSessionLayer("exchange");
        if (!layer)
            return TarnTransaction::StatusAborted;
        layer->sendTransaction(&transaction);
    }
    while (!transaction.isDone())
        sleepMs(1);
    const uint8_t status = transaction.getStatus();
    if (status == TarnTransaction::StatusSuccess && getActiveState() == Polling)
        send(new evDeviceAccess());
    return status;
}

uint8_t TarnSession::gicExchange(uint8_t task, uint8_t key, uint8_t address, uint16_t* receive,
                                 uint16_t receiveCapacity, const uint16_t* transmit, uint16_t transmitSize,
                                 bool gicTimeoutApplies, bool acceptNoReply, uint32_t simulatedCounterError,
                                 uint32_t timeoutMs)
{
    std::vector<uint16_t> request(transmit, transmit + transmitSize);
    uint16_t messageId;
    uint16_t wordsPerPacket;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        messageId = gicMessageId;
        gicMessageId = static_cast<uint16_t>((gicMessageId + 1) % 16);
        wordsPerPacket = maxGicWords;
    }
    TarnTransaction transaction(eventLog);
    transaction.initGic(static_cast<uint8_t>(messageId), effectiveAddress(address), ownAddress, task, key,
                        wordsPerPacket, receive, receiveCapacity, request.empty() ? nullptr : request.data(),
                        transmitSize);
    if (timeoutMs != 0)
        transaction.setTimeout(timeoutMs);
    else if (gicTimeoutApplies)
        transaction.setTimeout(gicTimeout);
    transaction.setAcceptNoReply(acceptNoReply);
    if (simulatedCounterError != 0)
        transaction.setSimulatedCounterError(simulatedCounterError);
    return submitAndWait(transaction);
}

uint8_t TarnSession::bootExchange(const uint8_t* request, uint16_t length, uint8_t* reply, uint32_t timeoutMs,
                                  uint32_t* waitMs, uint16_t* replyLength)
{
    if (length < 4) {
        // A parameter the command cannot carry: refused without an exchange.
        warn("Boot request refused [command parameter out of range].");
        return TarnTransaction::StatusBootError;
    }
    TarnTransaction transaction(eventLog);
    transaction.initBoot(request[2], request[1], ownAddress, request, length, reply);
    transaction.setTimeout(timeoutMs != 0 ? timeoutMs : bootTimeout.load());
    const uint8_t status = submitAndWait(transaction);
    if (waitMs)
        *waitMs = transaction.getWaitSeconds() * 1000 + transaction.getWaitNanoseconds() / 1000000;
    if (replyLength)
        *replyLength = transaction.getReceivedWords();
    return status;
}

uint8_t TarnSession::takeBootSequence()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    const uint8_t sequence = bootSequence;
    bootSequence = TarnBootRequest::nextSequence(bootSequence);
    return sequence;
}

// ---- GIC operations ----

uint8_t TarnSession::read(uint8_t reference, uint16_t offset, uint16_t size, uint16_t* words, uint8_t address)
{
    if (!words && size != 0)
        return refused;
    uint32_t simulated = 0;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        if (simulateValue != 0 && simulateCount != 0) {
            simulated = simulateValue;
            --simulateCount;
        }
    }
    const uint16_t request[2] = {offset, size};
    const uint8_t status = gicExchange(taskRead, reference, address, words, size, request, 2, true, false, simulated);
    if (status != 0) {
        printLine("[TarnSession::read()] Read error  : %d reference : %d offset : %d size : %d", status, reference,
                  offset, size);
        printLine("[TarnSession::read()] mAddressDevice  : %d mDeviceType : %d", mAddressDevice, mDeviceType.load());
        communicationError(commReadError);
        warn("Read error %d [%d %d %d] at address %d (device type %d)", status, reference, offset, size, mAddressDevice,
             mDeviceType.load());
    }
    return status;
}

uint8_t TarnSession::sRead(uint8_t reference, uint16_t& word, uint8_t address)
{
    uint16_t value = word;
    const uint8_t status = gicExchange(taskSingleRead, reference, address, &value, 1, nullptr, 0, true);
    if (status == 0) {
        word = value;
    } else {
        printLine("[TarnSession::sRead()] Read error  : %d reference : %d mAddressDevice : %d mDeviceType : %d", status,
                  reference, mAddressDevice, mDeviceType.load());
        communicationError(commReadError);
        warn("Single read error %d [%d] at address %d (device type %d)", status, reference, mAddressDevice,
             mDeviceType.load());
    }
    return status;
}

uint8_t TarnSession::sWrite(uint8_t reference, uint16_t value, uint8_t address)
{
    const uint8_t status = gicExchange(taskSingleWrite, reference, address, nullptr, 0, &value, 1, true);
    if (status != 0) {
        communicationError(commWriteError);
        warn("Single write error %d [%d %d] at address %d (device type %d)", status, reference, value, mAddressDevice,
             mDeviceType.load());
    }
    return status;
}

uint8_t TarnSession::write(uint8_t reference, uint16_t offset, uint16_t count, const uint16_t* words, uint8_t address)
{
    std::vector<uint16_t> request{offset, count};
    if (words)
        request.insert(request.end(), words, words + count);
    else if (count != 0)
        return refused;
    const uint8_t status = gicExchange(taskWrite, reference, address, nullptr, 0, request.data(),
                                       static_cast<uint16_t>(request.size()), true);
    if (status != 0) {
        communicationError(commWriteError);
        warn("Write error %d [%d %d %d] at address %d (device type %d)", status, reference, offset, count,
             mAddressDevice, mDeviceType.load());
    }
    return status;
}

void TarnSession::broadcastWrite(uint8_t reference, uint16_t offset, uint16_t count, const uint16_t* words)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    if (isDisconnected() || (count != 0 && !words))
        return;
    ITarnSessionLayer* layer = requireSessionLayer("broadcastWrite");
    if (!layer)
        return;
    std::vector<uint16_t> request{offset, count};
    request.insert(request.end(), words, words + count);
    layer->broadcast(taskWrite, reference, request.data(), static_cast<uint16_t>(request.size()));
}

uint8_t TarnSession::updateChecksum(uint8_t group, uint8_t address)
{
    uint16_t pair[2] = {mDeviceType.load(), deviceId};
    uint8_t status = 0;
    if (address != 0)
        status = gicExchange(taskIdentify, keyIdentify, address, pair, 2, nullptr, 0, true);
    // Without the other device's type and id there is nothing to send.
    if (status == 0)
        status = gicExchange(taskChecksum, group, address, nullptr, 0, pair, 2, false);
    if (status != 0) {
        communicationError(commChecksumUpdateError);
        warn("Checksum update error %d [%d] at address %d (device type %d)", status, group, mAddressDevice,
             mDeviceType.load());
    }
    return status;
}

uint8_t TarnSession::setLinkTimeout(uint32_t linkTimeoutMs)
{
    const uint16_t value = static_cast<uint16_t>(linkTimeoutMs * 10);
    const uint8_t status = gicExchange(taskLinkTimeout, keySet, 0, nullptr, 0, &value, 1, false);
    if (status != 0) {
        communicationError(commLinkTimeoutError);
        warn("Set link timeout error %d [%d].", status, value);
    }
    return status;
}

uint8_t TarnSession::setResetTimer(uint16_t value)
{
    const uint8_t status = gicExchange(taskResetTimer, keySet, 0, nullptr, 0, &value, 1, false);
    if (status != 0) {
        communicationError(commResetTimerError);
        warn("Set reset timer error %d [%d] at address %d (device type %d)", status, value, mAddressDevice,
             mDeviceType.load());
    }
    return status;
}

uint8_t TarnSession::getMaxGicLength(uint16_t& length)
{
    uint16_t value = 0;
    const uint8_t status = gicExchange(taskGicLength, 0, 0, &value, 1, nullptr, 0, true);
    if (status == 0) {
        length = value;
    } else {
        communicationError(commReadError);
        warn("Get max gic length error %d [%d].", status, length);
    }
    return status;
}

uint8_t TarnSession::setMaxGicLength(uint16_t length)
{
    uint16_t deviceMaximum = 0;
    uint8_t status = gicExchange(taskGicLength, 0, 0, &deviceMaximum, 1, nullptr, 0, true);
    if (status != 0) {
        communicationError(commWriteError);
        warn("Set max gic length error %d [%d].", status, length);
        return status;
    }
    bool supported = false;
    for (uint16_t candidate : gicLengths)
        supported = supported || candidate == length;
    if (!supported || length > deviceMaximum) {
        warn("Set max gic length error. Unsupported length [%d].", length);
        return status;
    }
    status = gicExchange(taskGicLength, keySet, 0, nullptr, 0, &length, 1, true);
    if (status == 0) {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        maxGicWords = static_cast<uint16_t>(length / 2);
    } else {
        communicationError(commWriteError);
        warn("Set max gic length error %d [%d].", status, length);
    }
    return status;
}

uint8_t TarnSession::setCommMode(uint32_t mode)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    if (isDisconnected())
        return TarnTransaction::StatusAborted;
    if (mode >= sizeof commModeCodes / sizeof commModeCodes[0]) {
        warn("Communication mode %u refused [0..7].", static_cast<unsigned>(mode));
        return refused;
    }
    uint16_t value = 0;
    uint8_t status = sRead(CommModeReference, value, 0);
    if (status != 0)
        return status;
    const uint16_t code = commModeCodes[mode];
    if ((value & commModeMask) == code)
        return 0;
    if (ITarnSessionLayer* layer = requireSessionLayer("setCommMode"))
        layer->disconnectParentSessions(mAddressDevice, 1);
    status = sWrite(CommModeReference, static_cast<uint16_t>((value & 0xFF80) | code), 0);
    if (status == 0)
        commMode = mode;
    return status;
}

uint8_t TarnSession::subscribe(ITarnSubscriptionCallback* subscriber, uint16_t period, uint8_t reference,
                               uint16_t offset, uint16_t size)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    if (reference == StatusReference) {
        warn("Subscriptio(LogLevel)n to status reference should be done by subscribeToStatusReference()");
        return refused;
    }
    if (reference >= MaxReferences || size > MaxSubscriptionWords) {
        warn("Subscription refused [%d %d %d].", reference, offset, size);
        return refused;
    }
    const uint16_t request[3] = {offset, size, period};
    const uint8_t status = gicExchange(taskSubscribe, reference, 0, nullptr, 0, request, 3, false);
    if (status == 0)
        subscribers[reference] = subscriber;
    else
        warn("Subscription error %d [%d %d %d].", status, reference, offset, size);
    return status;
}

uint8_t TarnSession::stopSubscription(uint8_t reference)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    if (reference >= MaxReferences) {
        warn("Subscription stop refused for reference %d.", reference);
        return refused;
    }
    const uint8_t status = gicExchange(taskStopSubscription, reference, 0, nullptr, 0, nullptr, 0, false);
    if (status != 0) {
        communicationError(commSubscriptionStopError);
        warn("Subscription stop error %d for reference %d.", status, reference);
    }
    subscribers[reference] = nullptr;
    return status;
}

uint8_t TarnSession::subscribeToStatusReference()
{
    // Its exchange is not defined: nothing is sent and the session layer counts it as a failure.
    return refused;
}

uint8_t TarnSession::tryConnect()
{
    uint16_t pair[2] = {0, 0};
    uint8_t status;
    if (mAddressDevice >= DynamicAddressStart) {
        status = gicExchange(taskIdentify, keyDynamicIdentify, IdentificationAddress, pair, 2, nullptr, 0, true);
        if (status != 0)
            return status;
        mDeviceType = pair[0];
        deviceId = pair[1];
        status = gicExchange(taskAssignAddress, mAddressDevice, IdentificationAddress, nullptr, 0, pair, 2, true);
        if (status != 0)
            return status;
    }
    status = gicExchange(taskIdentify, keyIdentify, 0, pair, 2, nullptr, 0, true);
    if (status != 0)
        return status;
    mDeviceType = pair[0];
    deviceId = pair[1];

    uint16_t value = 0;
    if (gicExchange(taskGicLength, 0, 0, &value, 1, nullptr, 0, true) == 0) {
        // A device that reports a length outside 4..254 bytes is held to packets of 2..127 words.
        uint16_t words = static_cast<uint16_t>(value / 2);
        words = words < minGicWords ? minGicWords : words > maxGicWordsLimit ? maxGicWordsLimit : words;
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        maxGicWords = words;
    } else {
        logPlain(IEventLog::SEVERITY_ERROR, "GIC lenght read error [type: %d, id: %d].", mDeviceType.load(),
                 deviceId.load());
    }

    if ((status = gicExchange(taskInfo2, 0, 0, &value, 1, nullptr, 0, true)) != 0)
        return status;
    deviceInfo2 = value;
    if ((status = gicExchange(taskInfo1, 0, 0, &value, 1, nullptr, 0, true)) != 0)
        return status;
    deviceInfo1 = value;
    if (deviceInfo1 & extendedIdentificationBit) {
        if ((status = gicExchange(taskExtendedType, 0, 0, &value, 1, nullptr, 0, true)) != 0)
            return status;
        mDeviceType = value;
        if ((status = gicExchange(taskExtendedInfo2, 0, 0, &value, 1, nullptr, 0, true)) != 0)
            return status;
        deviceInfo2 = value;
    }
    if ((status = gicExchange(taskInfo0, 0, 0, &value, 1, nullptr, 0, true)) != 0)
        return status;
    deviceInfo0 = value;
    return 0;
}

void TarnSession::applyRescueDefaults(uint16_t deviceType)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    mDeviceType = deviceType;
    maxGicWords = 64;
    if (deviceType == 0x8006) {
        deviceId = 3692;
        deviceInfo2 = 512;
        deviceInfo1 = 0x2320;
        deviceInfo0 = 0xB06;
    } else {
        deviceId = 0x5678;
        deviceInfo2 = 2;
        deviceInfo1 = 0x604;
        deviceInfo0 = 0x1F83;
    }
}

// ---- boot-loader operations ----

bool TarnSession::hasBootEffects(uint8_t address)
{
    return address == 0 || address == 2 || address == 20 || address == 6;
}

uint8_t TarnSession::getSync(uint8_t address)
{
    const uint8_t destination = effectiveAddress(address);
    const TarnBootRequest request = TarnBootRequest::getSync(destination);
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        bootSequence = TarnBootRequest::nextSequence(0);
    }
    uint8_t reply[TarnTransaction::BootReplyCapacity] = {};
    const uint8_t status = bootExchange(request.getBytes(), request.getLength(), reply);
    if (status != 0) {
        warn("getSync error status %d ", status);
        return status;
    }
    const uint16_t options = littleEndian16(reply + 4);
    if (options & 0x20) {
        bootProtocol = 32;
        printLine("protocol 1.3 selected for device %d", destination);
    } else if (options & 0x08) {
        bootProtocol = 8;
        printLine("protocol 1.2 selected for device %d", destination);
    } else if (options & 0x04) {
        bootProtocol = 4;
        printLine("protocol 1.1 selected for device %d", destination);
    } else {
        bootProtocol = 8;
        printLine("default protocol 1.2 selected");
    }
    return status;
}

uint8_t TarnSession::setCommSpeed(uint8_t address, uint8_t speed)
{
    const TarnBootRequest request = TarnBootRequest::setCommSpeed(effectiveAddress(address), takeBootSequence(), speed);
    uint8_t reply[TarnTransaction::BootReplyCapacity] = {};
    const uint8_t status = bootExchange(request.getBytes(), request.getLength(), reply);
    if (status != 0)
        warn("setCommSpeed error status %d", status);
    return status;
}

uint8_t TarnSession::selectBank(uint32_t bankAddress, uint8_t bank, uint8_t address)
{
    const TarnBootRequest request = TarnBootRequest::selectBank(effectiveAddress(address), takeBootSequence(), bank,
                                                                bankAddress);
    uint8_t reply[TarnTransaction::BootReplyCapacity] = {};
    const uint8_t status = bootExchange(request.getBytes(), request.getLength(), reply);
    if (status != 0)
        warn("Select Bank error %d.", status);
    return status;
}

uint8_t TarnSession::readBank(uint16_t length, uint8_t* bytes, uint8_t address)
{
    if (length > TarnBootRequest::maxTransfer || (length != 0 && !bytes)) {
        logPlain(IEventLog::SEVERITY_WARNING, "Read bank of %d bytes refused.", length);
        return refused;
    }
    uint16_t done = 0;
    do {
        const TarnBootRequest::Chunk chunk = TarnBootRequest::readChunk(length, done);
        const TarnBootRequest request = TarnBootRequest::readBank(effectiveAddress(address), takeBootSequence(), chunk);
        uint8_t reply[TarnTransaction::BootReplyCapacity] = {};
        uint16_t replyLength = 0;
        const uint8_t status = bootExchange(request.getBytes(), request.getLength(), reply, 0, nullptr, &replyLength);
        if (status != 0) {
            logPlain(IEventLog::SEVERITY_WARNING, "Read bank error %d.", status);
            return status;
        }
        // A shorter reply leaves the bytes it lacks as they were.
        const uint16_t available = replyLength > 4 ? static_cast<uint16_t>(replyLength - 4) : 0;
        std::memcpy(bytes + done, reply + 4, chunk.count < available ? chunk.count : available);
        done = static_cast<uint16_t>(done + chunk.count);
        if (chunk.count == 0)
            break;
    } while (done < length);
    return 0;
}

uint8_t TarnSession::writeBank(uint16_t length, const uint8_t* bytes, uint8_t address)
{
    if (length > TarnBootRequest::maxTransfer || (length != 0 && !bytes)) {
        logPlain(IEventLog::SEVERITY_WARNING, "Write bank of %d bytes refused.", length);
        return refused;
    }
    uint16_t done = 0;
    do {
        const TarnBootRequest::Chunk chunk = TarnBootRequest::writeChunk(length, done);
        const TarnBootRequest request = TarnBootRequest::writeBank(effectiveAddress(address), takeBootSequence(), chunk,
                                                                   bytes + done);
        uint8_t reply[TarnTransaction::BootReplyCapacity] = {};
        const uint8_t status = bootExchange(request.getBytes(), request.getLength(), reply, bankWriteTimeout);
        if (status != 0) {
            logPlain(IEventLog::SEVERITY_WARNING, "Write bank error %d at address %d (device type %d)", status,
                     mAddressDevice, mDeviceType.load());
            return status;
        }
        done = static_cast<uint16_t>(done + chunk.count);
        if (chunk.count == 0)
            break;
    } while (done < length);
    return 0;
}

uint8_t TarnSession::processPackage(uint8_t package, uint8_t address)
{
    const uint8_t destination = effectiveAddress(address);
    TarnBootRequest request = TarnBootRequest::processPackage(destination, takeBootSequence(), package);
    uint8_t reply[TarnTransaction::BootReplyCapacity] = {};
    uint32_t waitMs = 0;
    uint8_t status = bootExchange(request.getBytes(), request.getLength(), reply, 0, &waitMs);
    if (status == TarnTransaction::StatusBootBusy) {
        if (ITarnSessionCallback* callback = receiver.load())
            callback->packageProcessingCallback();
        sleepMs(waitMs);
        if (destination == trackingBaseAddress) {
            status = 0;
        } else {
            request = TarnBootRequest::processPackage(destination, takeBootSequence(), package);
            status = bootExchange(request.getBytes(), request.getLength(), reply);
        }
    }
    if (status != 0)
        warn("Process package error status %d ", status);
    return status;
}

uint8_t TarnSession::eraseApplication(uint8_t parameter, uint8_t address)
{
    const uint8_t destination = effectiveAddress(address);
    uint8_t status = TarnTransaction::StatusAborted;
    for (int attempt = 0; attempt < 2; ++attempt) {
        printLine("Retry erase =%d", attempt);
        TarnBootRequest request = TarnBootRequest::eraseApplication(destination, takeBootSequence(), parameter);
        uint8_t reply[TarnTransaction::BootReplyCapacity] = {};
        uint32_t waitMs = 0;
        status = bootExchange(request.getBytes(), request.getLength(), reply, 0, &waitMs);
        if (status == TarnTransaction::StatusBootBusy) {
            sleepMs(waitMs);
            request = TarnBootRequest::eraseApplication(destination, takeBootSequence(), parameter);
            status = bootExchange(request.getBytes(), request.getLength(), reply);
        }
        if (status == 0 || status == TarnTransaction::StatusAborted)
            break;
    }
    if (status != 0)
        warn("eraseApplication error status %d ", status);
    return status;
}

uint8_t TarnSession::getBankInfo(uint16_t /*value*/, uint8_t bank, uint8_t address)
{
    const TarnBootRequest request = TarnBootRequest::getBankInfo(effectiveAddress(address), takeBootSequence(), bank);
    uint8_t reply[TarnTransaction::BootReplyCapacity] = {};
    const uint8_t status = bootExchange(request.getBytes(), request.getLength(), reply);
    if (status != 0)
        warn("getBankInfo error %d.", status);
    return status;
}

uint8_t TarnSession::getCommInfo(uint8_t* output, uint8_t parameter, uint8_t address)
{
    const TarnBootRequest request = TarnBootRequest::getCommInfo(effectiveAddress(address), takeBootSequence(),
                                                                 parameter);
    uint8_t reply[TarnTransaction::BootReplyCapacity] = {};
    uint16_t replyLength = 0;
    const uint8_t status = bootExchange(request.getBytes(), request.getLength(), reply, 0, nullptr, &replyLength);
    if (status != 0) {
        warn("getCommInfo error status %d", status);
        return status;
    }
    if (output && replyLength > 2)
        std::memcpy(output, reply + 2, replyLength - 2 < 8 ? replyLength - 2 : 8);
    return status;
}

uint8_t TarnSession::getTaskInfo(uint16_t /*value*/, uint8_t parameter, uint8_t address)
{
    const TarnBootRequest request = TarnBootRequest::getTaskInfo(effectiveAddress(address), takeBootSequence(),
                                                                 parameter);
    uint8_t reply[TarnTransaction::BootReplyCapacity] = {};
    const uint8_t status = bootExchange(request.getBytes(), request.getLength(), reply);
    if (status != 0)
        warn("GetTaskInfo error status %d for task info %d", status, parameter);
    return status;
}

uint8_t TarnSession::getModelType(uint16_t& word1, uint16_t& word2, uint8_t address, uint8_t parameter)
{
    word1 = 0;
    word2 = 0;
    const uint8_t destination = effectiveAddress(address);
    const TarnBootRequest info = TarnBootRequest::getModelType(destination, takeBootSequence(), parameter);
    uint8_t reply[TarnTransaction::BootReplyCapacity] = {};
    uint16_t replyLength = 0;
    uint8_t status = bootExchange(info.getBytes(), info.getLength(), reply, 0, nullptr, &replyLength);
    if (status != 0)
        return status;
    if (replyLength <= 8) {
        logPlain(IEventLog::SEVERITY_WARNING, "Boot task info receive length fault");
        return refused;
    }
    status = selectBank(littleEndian32(reply + 5), reply[4], 0);
    if (status != 0) {
        warn("Select Bank error %d.", status);
        return status;
    }
    const TarnBootRequest read = TarnBootRequest::readBank(destination, takeBootSequence(),
                                                           TarnBootRequest::readChunk(4, 0));
    std::memset(reply, 0, sizeof reply);
    status = bootExchange(read.getBytes(), read.getLength(), reply);
    if (status != 0) {
        warn("Boot read error %d.", status);
        return status;
    }
    logPlain(IEventLog::SEVERITY_WARNING, "model type: %d %d %d %d", reply[4], reply[5], reply[6], reply[7]);
    word1 = littleEndian16(reply + 4);
    word2 = littleEndian16(reply + 6);
    return status;
}

uint8_t TarnSession::startTask(uint8_t task, uint8_t address)
{
    const TarnBootRequest request = TarnBootRequest::startTask(effectiveAddress(address), takeBootSequence(), task);
    uint8_t reply[TarnTransaction::BootReplyCapacity] = {};
    const uint8_t status = bootExchange(request.getBytes(), request.getLength(), reply);
    if (status == 0 && reply[1] == (0xF0 | task)) {
        if (task == 0)
            backFromBoot(nullptr);
        return 0;
    }
    logPlain(IEventLog::SEVERITY_WARNING, "Task start status = %d and reply = %d.", status, reply[1]);
    return status != 0 ? status : 1;
}

uint8_t TarnSession::checkTask(uint8_t task, uint8_t address)
{
    const TarnBootRequest request = TarnBootRequest::checkTask(effectiveAddress(address), takeBootSequence(), task);
    uint8_t reply[TarnTransaction::BootReplyCapacity] = {};
    const uint8_t status = bootExchange(request.getBytes(), request.getLength(), reply);
    if (status == 0 && reply[1] == (0xFC | task))
        return 1;
    logPlain(IEventLog::SEVERITY_WARNING, "Task check status = %d and reply = %d.", status, reply[1]);
    return 0;
}

uint8_t TarnSession::completeLoad(uint8_t address)
{
    logPlain(IEventLog::SEVERITY_WARNING, "TarnSession - Complete load for channel %d.", getChannel());
    const uint8_t destination = effectiveAddress(address);
    const TarnBootRequest request = TarnBootRequest::completeLoad(destination, takeBootSequence());
    uint8_t reply[TarnTransaction::BootReplyCapacity] = {};
    const uint8_t status = bootExchange(request.getBytes(), request.getLength(), reply);
    if (status == 0 && reply[3] == 0xF0) {
        if (hasBootEffects(destination))
            backFromBoot(nullptr);
    } else {
        logPlain(IEventLog::SEVERITY_WARNING, "Task start status = %d and reply = %d.", status, reply[3]);
    }
    return status;
}

uint8_t TarnSession::prepareLoad(uint8_t address)
{
    logPlain(IEventLog::SEVERITY_WARNING, "TarnSession - Prepare load for channel %d", getChannel());
    const uint8_t destination = effectiveAddress(address);
    if (destination != trackerAddress)
        setCommMode(0);
    uint8_t result = TarnTransaction::StatusAborted;
    for (int attempt = 0; attempt < 3 && result != 0; ++attempt) {
        printLine(" Attempt %d to go to boot", attempt);
        // A device that reboots without answering has gone to its boot loader all the same.
        result = gicExchange(taskGoToBoot, 0, address, nullptr, 0, nullptr, 0, false, true, 0, goToBootTimeout);
        if (bootOptionFlag) {
            result = getSync(address);
            if (result == TarnTransaction::StatusAborted)
                break;
            if (result != 0)
                sleepMs(1);
        }
    }
    return bootReached(result, destination);
}

uint8_t TarnSession::prepareLoadInBootMode(uint8_t address)
{
    logPlain(IEventLog::SEVERITY_WARNING, "TarnSession - Prepare load in boot mode for channel %d", getChannel());
    const uint8_t destination = effectiveAddress(address);
    uint8_t result = TarnTransaction::StatusAborted;
    for (int attempt = 0; attempt < 3 && result != 0; ++attempt) {
        printLine(" Attempt %d to get sync options", attempt);
        result = getSync(address);
        if (result == TarnTransaction::StatusAborted)
            break;
        if (result != 0)
            sleepMs(1);
    }
    return bootReached(result, destination);
}

uint8_t TarnSession::bootReached(uint8_t result, uint8_t destination)
{
    if (result == 0) {
        if (hasBootEffects(destination))
            toBoot();
    } else {
        warn("No connection with boot [status %d].", result);
    }
    return result;
}

void TarnSession::backFromBoot(ITarnSession* /*ignored*/)
{
    if (ITarnSessionLayer* layer = requireSessionLayer("backFromBoot"))
        layer->sessionReturnToApp();
}

void TarnSession::toBoot()
{
    ITarnSessionLayer* layer;
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        for (auto& subscriber : subscribers)
            subscriber = nullptr;
        layer = requireSessionLayer("toBoot");
    }
    if (layer)
        layer->sessionToBoot();
}

// ---- getters, setters and forwarding ----

void TarnSession::closeSession()
{
    send(new evCloseSession());
}

void TarnSession::resetLink()
{
    if (ITarnSessionLayer* layer = requireSessionLayer("resetLink"))
        layer->resetLink();
}

uint32_t TarnSession::getCommMode()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return commMode;
}

uint16_t TarnSession::getChannel()
{
    if (isDisconnected())
        return 0;
    ITarnSessionLayer* layer = requireSessionLayer("getChannel");
    return layer ? layer->getChannel() : 0;
}

TarnSession* TarnSession::getTarnSession()
{
    return this;
}

uint16_t TarnSession::getDeviceType()
{
    return mDeviceType;
}

uint16_t TarnSession::getMaxGicWords()
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return maxGicWords;
}

uint16_t TarnSession::getDeviceInfo2()
{
    return deviceInfo2;
}

uint16_t TarnSession::getDeviceInfo1()
{
    return deviceInfo1;
}

uint16_t TarnSession::getDeviceInfo0()
{
    return deviceInfo0;
}

void TarnSession::notifyArqCleared()
{
    if (ITarnSessionLayer* layer = requireSessionLayer("notifyArqCleared"))
        layer->notifyArqCleared(this);
}

void TarnSession::pollDevice()
{
    send(new evPollDevice());
}

void TarnSession::setBootOptions(uint8_t flag, uint32_t bootCrcMode)
{
    bootOptionFlag = flag != 0;
    if (ITarnSessionLayer* layer = requireSessionLayer("setBootOptions"))
        layer->setBootOptions(flag, static_cast<int>(bootCrcMode));
}

void TarnSession::setPriority(int priority)
{
    send(new evSetPriority(priority));
}

void TarnSession::setCallback(ITarnSessionCallback* callback)
{
    receiver = callback;
}

void TarnSession::setReceiver(ITarnSessionCallback* callback)
{
    receiver = callback;
}

void TarnSession::startDevicePoll()
{
    send(new evStartDevicePoll());
}

void TarnSession::terminate()
{
    send(new evTerminate());
}

uint8_t TarnSession::getAddress()
{
    return mAddressDevice;
}

uint32_t TarnSession::getConnectionTag()
{
    return connectionTag;
}

int TarnSession::getMaxAttempts()
{
    ITarnSessionLayer* layer = getSessionLayer();
    return layer ? layer->getMaxAttempts() : -1;
}

int TarnSession::setMaxAttempts(int count)
{
    ITarnSessionLayer* layer = getSessionLayer();
    if (!layer)
        return 0;
    layer->setMaxAttempts(count);
    return layer->getMaxAttempts();
}

uint32_t TarnSession::getBootProtocol()
{
    return bootProtocol;
}

void TarnSession::getTimeouts(uint32_t& reply, uint32_t& second, uint32_t& third)
{
    reply = gicTimeout;
    second = 0;
    third = 0;
}

void TarnSession::simulateCounterErrors(uint32_t value, uint32_t count)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    simulateValue = value;
    simulateCount = count;
}

void TarnSession::communicationError(uint32_t code)
{
    if (ITarnSessionCallback* callback = receiver.load())
        callback->commErrorCallback(static_cast<int>(code));
}

void TarnSession::setBDisconnectingCallback(bool disconnecting)
{
    if (ITarnSessionCallback* callback = receiver.load())
        callback->setBDisconnectingCallback(disconnecting);
}

bool TarnSession::callArqCallback()
{
    ITarnSessionCallback* callback = receiver.load();
    return callback && callback->arqCallback(this, 0) != 0;
}

TarnSession::PendingARQAckItem* TarnSession::getPendingArqAck() const
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    return pendingArqAck;
}

void TarnSession::setPendingArqAck(PendingARQAckItem* item)
{
    ScopeOMProtected hold(&itsGuard);
    hold.lock();
    if (pendingArqAck != item)
        delete pendingArqAck;
    pendingArqAck = item;
}

// ---- event senders ----

void TarnSession::deviceConnectFailed()
{
    send(new evDeviceConnectFailed());
}

void TarnSession::deviceDisconnected()
{
    send(new evDeviceDisconnected());
}

void TarnSession::status(uint16_t word)
{
    send(new evStatus(this, word));
}

void TarnSession::notifyArqSet(uint16_t word)
{
    send(new evNotifyARQSet(word));
}

void TarnSession::subscriptionData(TarnSubscriptionData* record)
{
    if (!record)
        return;
    if (record->reference() == StatusReference) {
        const uint16_t word = record->dataWords() > 0 ? record->data()[0] : 0;
        record->release();
        status(word);
        return;
    }
    if (!send(new evSubscriptionOther(record)))
        record->release();
}

// ---- the statechart ----

const TarnSession::Transition TarnSession::transitions[] = {
    {Connected, evNotifyARQSet::Id, &TarnSession::onNotifyArqSet},
    {Connected, evDeviceConnectFailed::Id, &TarnSession::onConnectFailed},
    {Connected, evSubscriptionOther::Id, &TarnSession::onSubscription},
    {Connected, evSetPriority::Id, &TarnSession::onConsumed},
    {Connected, evCloseSession::Id, &TarnSession::onClose},
    {Connected, evStatus::Id, &TarnSession::onStatus},
    {Connected, evTerminate::Id, &TarnSession::onStrayTerminate},
    {Idle, evStartDevicePoll::Id, &TarnSession::onStartPoll},
    {Polling, OMTimeoutEventId, &TarnSession::onPollTimer},
    {Polling, evDeviceAccess::Id, &TarnSession::onDeviceAccess},
    {Polling, evPollDevice::Id, &TarnSession::onPollDevice},
    {Disconnected, evSubscriptionOther::Id, &TarnSession::onReleaseSubscription},
    {Disconnected, evSetPriority::Id, &TarnSession::onConsumed},
    {Disconnected, evCloseSession::Id, &TarnSession::onConsumed},
    {Disconnected, evStatus::Id, &TarnSession::onConsumed},
    {Disconnected, evTerminate::Id, &TarnSession::onStrayTerminate},
    {Disconnecting, evNotifyARQSet::Id, &TarnSession::onArqWhileDisconnecting},
    {Disconnecting, evDeviceDisconnected::Id, &TarnSession::onDeviceDisconnected},
    {WaitTerminate, evTerminate::Id, &TarnSession::onTerminate},
};

TarnSession::State TarnSession::parentOf(State state)
{
    switch (state) {
    case Idle:
    case Polling:
        return Connected;
    case Disconnecting:
    case WaitTerminate:
        return Disconnected;
    default:
        return Init;
    }
}

void TarnSession::enterDefaultState()
{
    enter(Idle);
}

IOxfReactive::TakeEventStatus TarnSession::processEvent()
{
    IOxfEvent* event = getCurrentEvent();
    if (!event)
        return NotConsumed;
    const IOxfEvent::ID id = event->getId();
    if (id == OMTimeoutEventId) {
        // Only the poll timer that is running now counts; the framework frees a delivered one.
        if (event != pollTimer)
            return NotConsumed;
        pollTimer = nullptr;
    }
    // The innermost state's transition first, then its parent's.
    for (State state = getActiveState(); state != Init; state = parentOf(state)) {
        for (const Transition& transition : transitions) {
            if (transition.state == state && transition.event == id)
                return (this->*transition.action)(event);
        }
    }
    if (id == evSubscriptionOther::Id) {
        // Not taken in this state: the record still goes back to its pool.
        return onReleaseSubscription(event);
    }
    return NotConsumed;
}

void TarnSession::enter(State state)
{
    const State previous = getActiveState();
    if (previous == Polling && state != Polling)
        cancelPollTimer();
    const bool entersDisconnected = parentOf(state) == Disconnected && parentOf(previous) != Disconnected;
    // The poll timer runs before Polling is seen from outside.
    if (state == Polling)
        startPollTimer();
    {
        ScopeOMProtected hold(&itsGuard);
        hold.lock();
        itsActiveState = state;
    }
    if (entersDisconnected) {
        if (ITarnSessionLayer* layer = requireSessionLayer("disconnectSession"))
            layer->disconnectSession(mAddressDevice);
        logPlain(IEventLog::SEVERITY_INFO, "TarnSession is in Disconnected state.");
    }
}

void TarnSession::startPollTimer()
{
    cancelPollTimer();
    pollTimer = scheduleTimeout(pollPeriod, "TarnSession");
}

void TarnSession::cancelPollTimer()
{
    cancelTimeout(&pollTimer);
}

bool TarnSession::pollNow()
{
    uint16_t word = 0;
    return sRead(StatusReference, word, 0) == 0;
}

void TarnSession::processStatus(uint16_t word)
{
    ITarnSessionLayer* layer = getSessionLayer();
    if (word & ArqBit) {
        if (!arqPending) {
            arqPending = true;
            if (layer)
                layer->notifyArq(this);
        }
    } else if (arqPending) {
        arqPending = false;
        if (layer)
            layer->notifyArqCleared(this);
    }
    deliverStatus(word);
}

void TarnSession::deliverStatus(uint16_t word)
{
    ITarnSessionCallback* callback = receiver.load();
    if (firstStatus) {
        firstStatus = false;
        // The receiver is set once the device manager has taken the session; the first word waits for it.
        for (uint32_t attempt = 0; !callback && attempt < firstStatusAttempts; ++attempt) {
            sleepMs(firstStatusWaitMs);
            callback = receiver.load();
        }
    }
    if (callback)
        callback->statusCallback(this, word);
}

IOxfReactive::TakeEventStatus TarnSession::onNotifyArqSet(IOxfEvent* event)
{
    const uint16_t word = static_cast<evNotifyARQSet*>(event)->getValue();
    if (ITarnSessionCallback* callback = receiver.load())
        callback->arqCallback(this, word);
    else
        notifyArqCleared();
    return Consumed;
}

IOxfReactive::TakeEventStatus TarnSession::onConnectFailed(IOxfEvent*)
{
    cancelPollTimer();
    itsActiveState = Ended;
    markTerminated();
    return ReachedTerminate;
}

IOxfReactive::TakeEventStatus TarnSession::onSubscription(IOxfEvent* event)
{
    TarnSubscriptionData* record = static_cast<evSubscriptionOther*>(event)->getValue();
    if (!record)
        return Consumed;
    const uint8_t reference = record->reference();
    ITarnSubscriptionCallback* subscriber = reference < MaxReferences ? subscribers[reference].load() : nullptr;
    if (subscriber)
        subscriber->subscriptionCallback(this, reference, record->data(), record->dataWords());
    else
        logPlain(IEventLog::SEVERITY_ERROR, "Reference not found [reference: %d].", reference);
    record->release();
    return Consumed;
}

IOxfReactive::TakeEventStatus TarnSession::onConsumed(IOxfEvent*)
{
    return Consumed;
}

IOxfReactive::TakeEventStatus TarnSession::onClose(IOxfEvent*)
{
    enter(Disconnecting);
    return Consumed;
}

IOxfReactive::TakeEventStatus TarnSession::onStatus(IOxfEvent* event)
{
    processStatus(static_cast<evStatus*>(event)->getSecond());
    return Consumed;
}

IOxfReactive::TakeEventStatus TarnSession::onStrayTerminate(IOxfEvent*)
{
    // Only a session whose device is gone may end; the caller is at fault, the session goes on.
    logPlain(IEventLog::SEVERITY_ERROR, "TarnSession: termination ignored, the device is not disconnected.");
    return Consumed;
}

IOxfReactive::TakeEventStatus TarnSession::onStartPoll(IOxfEvent*)
{
    enter(Polling);
    return Consumed;
}

IOxfReactive::TakeEventStatus TarnSession::onPollTimer(IOxfEvent*)
{
    if (pollNow()) {
        if (getActiveState() == Polling)
            startPollTimer();
        return Consumed;
    }
    logPlain(IEventLog::SEVERITY_INFO, "Dynamic device poll, no reply [type:%d, id:%d]", mDeviceType.load(),
             deviceId.load());
    enter(Disconnecting);
    return Consumed;
}

IOxfReactive::TakeEventStatus TarnSession::onDeviceAccess(IOxfEvent*)
{
    startPollTimer();
    return Consumed;
}

IOxfReactive::TakeEventStatus TarnSession::onPollDevice(IOxfEvent*)
{
    if (!pollNow())
        enter(Disconnecting);
    return Consumed;
}

IOxfReactive::TakeEventStatus TarnSession::onReleaseSubscription(IOxfEvent* event)
{
    if (TarnSubscriptionData* record = static_cast<evSubscriptionOther*>(event)->getValue())
        record->release();
    return Consumed;
}

IOxfReactive::TakeEventStatus TarnSession::onArqWhileDisconnecting(IOxfEvent*)
{
    notifyArqCleared();
    return Consumed;
}

IOxfReactive::TakeEventStatus TarnSession::onDeviceDisconnected(IOxfEvent*)
{
    logPlain(IEventLog::SEVERITY_INFO, "Device disconnected [type:%d, id:%d]", mDeviceType.load(), deviceId.load());
    enter(WaitTerminate);
    ITarnSessionCallback* callback = receiver.load();
    if (!callback) {
        send(new evTerminate());
        return Consumed;
    }
    // Status 0 clears a pending attention request before the receiver hears of the disconnection.
    processStatus(0);
    callback->disconnectCallback(this);
    return Consumed;
}

IOxfReactive::TakeEventStatus TarnSession::onTerminate(IOxfEvent*)
{
    logPlain(IEventLog::SEVERITY_ERROR, "TarnSession (@%u) is in Terminate state.",
             static_cast<unsigned>(reinterpret_cast<uintptr_t>(this) & 0xFFFF));
    itsActiveState = Ended;
    markTerminated();
    return ReachedTerminate;
}

} // namespace TarnStackImplementationPkg
