#include "tarn/TarnTransaction.h"

#include "framework/OMResourceGuard.h"
#include "tarn/TarnGicPacket.h"
#include "tarn/TarnLlpPacket.h"
#include "tarn/TarnPacketPool.h"
#include "utilities/IEventLog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace TarnStackImplementationPkg {

#define TARN_TX_LOG(severity, ...) \
    do { \
        if (itsEventLog != nullptr) \
            itsEventLog->logEvent(severity, __VA_ARGS__); \
    } while (0)

TarnTransaction::TarnTransaction(IEventLog* eventLog)
    : itsTransmitCounter(0),
      itsDestination(0),
      itsSource(0),
      itsDone(false),
      itsStatus(0),
      itsCounterErrorSticky(false),
      itsWaitSeconds(0),
      itsWaitNanoseconds(0),
      itsKey(0),
      itsTask(0),
      itsMaxWordsPerPacket(0),
      itsAcceptNoReply(false),
      itsSimulatedCounterError(0),
      itsReceiveCounter(0),
      itsReplyMessageId(0xFF),
      itsReceivedWords(0),
      itsReceiveCapacity(0),
      itsFirstReceived(false),
      itsTimeout(DefaultTimeoutMs),
      itsType(0),
      itsMessageId(0),
      itsTransmitIndex(0),
      itsTransmitSize(0),
      itsReceiveBuffer(nullptr),
      itsTransmitBuffer(nullptr),
      itsBootReplyBuffer(nullptr),
      itsBootRequest(nullptr),
      itsEventLog(eventLog)
{
}

TarnTransaction::~TarnTransaction() = default;

const OMProtected* TarnTransaction::getGuard() const
{
    return &itsLock;
}

void TarnTransaction::initGic(uint8_t messageId, uint8_t destination, uint8_t source, uint8_t task, uint8_t key,
                              uint16_t maxWordsPerPacket, uint16_t* receiveBuffer, uint16_t receiveCapacity,
                              uint16_t* transmitBuffer, uint16_t transmitSize)
{
    itsType = TypeGic;
    itsMessageId = messageId;
    itsDestination = destination;
    itsSource = source;
    itsTask = task;
    itsKey = key;
    itsMaxWordsPerPacket = maxWordsPerPacket;
    itsReceiveBuffer = receiveBuffer;
    itsReceiveCapacity = receiveCapacity;
    itsTransmitBuffer = transmitBuffer;
    itsTransmitSize = transmitSize;
    itsBootRequest = nullptr;
    itsBootReplyBuffer = nullptr;
    itsStatus = StatusPending;
    itsDone = false;
    itsTransmitIndex = 0;
    itsTransmitCounter = 1;
    itsFirstReceived = false;
    itsReceivedWords = 0;
    itsReceiveCounter = 1;
    itsReplyMessageId = 0xFF;
}

void TarnTransaction::initBoot(uint8_t sequence, uint8_t destination, uint8_t source, const uint8_t* request,
                               uint16_t requestLength, uint8_t* replyBuffer)
{
    itsType = TypeBoot;
    itsMessageId = sequence;
    itsDestination = destination;
    itsSource = source;
    itsBootRequest = request;
    itsTransmitSize = requestLength;
    itsBootReplyBuffer = replyBuffer;
    itsTransmitBuffer = nullptr;
    itsReceiveBuffer = nullptr;
    itsStatus = StatusSuccess;
    itsDone = false;
    itsTransmitIndex = 0;
    itsTransmitCounter = 1;
    itsFirstReceived = false;
    itsReceivedWords = 0;
    itsReceiveCapacity = 0;
    itsReceiveCounter = 1;
    itsReplyMessageId = 0xFF;
}

bool TarnTransaction::isDone() const
{
    OMResourceGuard<OMProtected> guard(&itsLock);
    return itsDone;
}

bool TarnTransaction::isFirstReceived() const
{
    OMResourceGuard<OMProtected> guard(&itsLock);
    return itsFirstReceived;
}

TarnLlpPacket* TarnTransaction::nextPacket(TarnPacketPool* pool)
{
    OMResourceGuard<OMProtected> guard(&itsLock);
    if (pool == nullptr)
        return nullptr;
    // The task and key take one word of the first packet; no packet carries more than 254 payload bytes.
    if (itsMaxWordsPerPacket < 2 || itsMaxWordsPerPacket > MaxWordsPerPacket) {
        TARN_TX_LOG(IEventLog::SEVERITY_ERROR, "GIC request cannot be split [maxWordsPerPacket: %d]",
                    itsMaxWordsPerPacket);
        return nullptr;
    }
    TarnLlpPacket* packet = nullptr;
    uint16_t words = 0;
    if (itsTransmitIndex == 0) {
        if (itsTransmitSize > 0 && itsTransmitBuffer == nullptr) {
            TARN_TX_LOG(IEventLog::SEVERITY_ERROR, "GIC request without transmit buffer [size: %d]", itsTransmitSize);
            return nullptr;
        }
        // The packets carry this copy, so a change of the caller's words takes effect with the next resend.
        itsRequestWords.assign(itsTransmitBuffer, itsTransmitBuffer + itsTransmitSize);
        const uint16_t firstCapacity = static_cast<uint16_t>(itsMaxWordsPerPacket - 1);
        words = std::min(itsTransmitSize, firstCapacity);
        packet = pool->makeRequest(itsDestination, itsSource, itsMessageId, itsTransmitCounter, 0,
                                   itsTransmitSize > firstCapacity, words, itsTask, itsKey, itsRequestWords.data());
    } else {
        if (itsTransmitIndex > itsTransmitSize || itsRequestWords.size() < itsTransmitSize) {
            TARN_TX_LOG(IEventLog::SEVERITY_ERROR, "GIC request already sent [index: %d size: %d]", itsTransmitIndex,
                        itsTransmitSize);
            return nullptr;
        }
        const uint16_t remaining = static_cast<uint16_t>(itsTransmitSize - itsTransmitIndex);
        words = std::min(remaining, itsMaxWordsPerPacket);
        packet = pool->makeData(itsDestination, itsSource, itsMessageId, itsTransmitCounter, 0,
                                remaining > itsMaxWordsPerPacket, words, itsRequestWords.data() + itsTransmitIndex);
    }
    if (packet == nullptr)
        return nullptr;
    itsTransmitIndex = static_cast<uint16_t>(itsTransmitIndex + words);
    itsTransmitCounter = TarnGicPacket::nextCounter(itsTransmitCounter);
    return packet;
}

TarnLlpPacket* TarnTransaction::nextBootPacket(TarnPacketPool* pool)
{
    OMResourceGuard<OMProtected> guard(&itsLock);
    if (pool == nullptr)
        return nullptr;
    if (itsBootRequest == nullptr || itsTransmitSize == 0 || itsTransmitSize > BootReplyCapacity) {
        TARN_TX_LOG(IEventLog::SEVERITY_ERROR, "Boot request missing or too long [size: %d]", itsTransmitSize);
        return nullptr;
    }
    TarnLlpPacket* packet = pool->makeRaw(itsBootRequest, itsTransmitSize);
    if (packet != nullptr)
        itsTransmitIndex = itsTransmitSize;
    return packet;
}

uint32_t TarnTransaction::pushPacket(const TarnLlpPacket* packet)
{
    OMResourceGuard<OMProtected> guard(&itsLock);
    if (packet == nullptr)
        return FlagMessageId;
    const uint8_t* bytes = packet->getBytes();
    const uint16_t length = packet->getLength();
    // A packet shorter than its own header says is refused like a packet of another message.
    const int payloadWords = length >= TarnGicPacket::headerLength ? TarnGicPacket::payloadWords(*packet) : 0;
    if (length < TarnGicPacket::headerLength || TarnGicPacket::headerLength + 2 * payloadWords > length) {
        logPacket(FlagMessageId, bytes, length);
        return FlagMessageId;
    }

    uint16_t work[MaxWordsPerPacket];
    TarnGicPacket::copyPayload(*packet, work, static_cast<uint16_t>(payloadWords));
    int words = payloadWords;
    int index = 0;
    uint32_t flags = 0;
    const uint8_t counter = TarnGicPacket::counter(*packet);

    if (!itsFirstReceived && !itsCounterErrorSticky) {
        if (counter == 1 && itsReceiveCounter == 1) {
            itsReplyMessageId = TarnGicPacket::messageId(*packet);
            words -= 1;
            index = 1;
            if (payloadWords > 0 && (work[0] & 0xFF) == TwoHeaderWordsMark) {
                words -= 1;
                index = 2;
            }
            itsFirstReceived = true;
        } else {
            flags |= FlagCounter;
            TARN_TX_LOG(IEventLog::SEVERITY_ERROR, "GIC counter error for 1st packet [Exp:%02X ; Is:%02X].",
                        itsReceiveCounter, counter);
            itsCounterErrorSticky = true;
        }
    }
    if (!itsFirstReceived)
        return flags | FlagCounter;

    if (payloadWords == 0 || words > payloadWords || index >= payloadWords)
        TARN_TX_LOG(IEventLog::SEVERITY_ERROR, "GIC pushPacket error pkt=%d size=%d index=%d", payloadWords, words,
                    index);
    if (words < 0)
        words = 0;

    flags |= verify(bytes);
    if (flags == 0) {
        if (itsReceivedWords + words > itsReceiveCapacity || (words > 0 && itsReceiveBuffer == nullptr)) {
            flags |= FlagOverflow;
            TARN_TX_LOG(IEventLog::SEVERITY_ERROR, "Incoming read overflow [%d;%d;%d]", itsReceivedWords, words,
                        itsReceiveCapacity);
        } else {
            std::copy(work + index, work + index + words, itsReceiveBuffer + itsReceivedWords);
            itsReceivedWords = static_cast<uint16_t>(itsReceivedWords + words);
            itsReceiveCounter = TarnGicPacket::nextCounter(itsReceiveCounter);
        }
    }
    if ((flags & ~FlagOverflow) != 0)
        logPacket(flags, bytes, length);
    return flags;
}

uint32_t TarnTransaction::verify(const uint8_t* bytes)
{
    uint32_t flags = 0;
    if (bytes[1] != itsSource) {
        flags |= FlagSource;
        TARN_TX_LOG(IEventLog::SEVERITY_ERROR, "GIC source error [Exp=%02X ; Is:%02X].", itsSource, bytes[1]);
    }
    if (bytes[2] != itsDestination) {
        flags |= FlagDestination;
        TARN_TX_LOG(IEventLog::SEVERITY_ERROR, "GIC destination error [Exp=%02X ; Is:%02X].", itsDestination, bytes[2]);
    }
    const uint8_t counter = bytes[3] & 0x0F;
    if (counter != itsReceiveCounter) {
        flags |= FlagCounter;
        TARN_TX_LOG(IEventLog::SEVERITY_ERROR, "GIC counter error [Exp:%02X ; Is:%02X].", itsReceiveCounter, counter);
        itsCounterErrorSticky = true;
    } else if (itsSimulatedCounterError != 0 && itsSimulatedCounterError == itsReceiveCounter) {
        flags |= FlagCounter;
        itsSimulatedCounterError = 0;
        TARN_TX_LOG(IEventLog::SEVERITY_ERROR, "GIC counter error SIMU [Exp:%02X ; Is:%02X].", itsReceiveCounter,
                    counter);
        itsCounterErrorSticky = true;
    } else if (itsCounterErrorSticky) {
        flags |= FlagCounter;
        TARN_TX_LOG(IEventLog::SEVERITY_ERROR, "GIC counter error KEEP [Exp:%02X ; Is:%02X].", itsReceiveCounter,
                    counter);
    }
    const uint8_t messageId = static_cast<uint8_t>(bytes[3] >> 4);
    if (messageId != itsReplyMessageId) {
        flags |= FlagMessageId;
        TARN_TX_LOG(IEventLog::SEVERITY_ERROR, "GIC message ID error [Exp:%02X ; Is:%02X].", itsReplyMessageId,
                    messageId);
    }
    return flags;
}

void TarnTransaction::logPacket(uint32_t flags, const uint8_t* bytes, uint16_t length)
{
    if ((flags & FlagMessageId) == 0) {
        TARN_TX_LOG(IEventLog::SEVERITY_ERROR, "GIC packet verification failed ERROR[%02d]", flags);
        return;
    }
    if (length > 534) {
        TARN_TX_LOG(IEventLog::SEVERITY_ERROR,
                    "GIC packet verification failed ERROR[%02d] size[%d] : PACKET SIZE ERROR", flags, length);
        return;
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(length) * 5);
    char one[8];
    for (uint16_t i = 0; i < length; ++i) {
        std::snprintf(one, sizeof one, "0x%02x ", bytes[i]);
        text += one;
    }
    TARN_TX_LOG(IEventLog::SEVERITY_ERROR, "GIC packet verification failed ERROR[%02d] size[%d] : %s", flags, length,
                text.c_str());
}

void TarnTransaction::receiveBoot(const TarnLlpPacket* packet)
{
    OMResourceGuard<OMProtected> guard(&itsLock);
    if (packet == nullptr)
        return;
    const uint16_t length = std::min<uint16_t>(packet->getLength(), BootReplyCapacity);
    if (itsBootReplyBuffer != nullptr)
        std::memcpy(itsBootReplyBuffer, packet->getBytes(), length);
    itsReceivedWords = length;
    itsReceiveCapacity = length;
}

void TarnTransaction::setWaitTime(uint32_t ms)
{
    itsWaitSeconds = ms / 1000;
    itsWaitNanoseconds = (ms % 1000) * 1000000u;
}

void TarnTransaction::complete()
{
    OMResourceGuard<OMProtected> guard(&itsLock);
    if (itsReceivedWords != itsReceiveCapacity && itsStatus == StatusSuccess) {
        itsStatus = StatusPending;
        TARN_TX_LOG(IEventLog::SEVERITY_ERROR, "GIC reply size corrupt [task: %d key: %d received: %d expected: %d].",
                    itsTask, itsKey, itsReceivedWords, itsReceiveCapacity);
    }
    itsDone = true;
}

void TarnTransaction::reset()
{
    OMResourceGuard<OMProtected> guard(&itsLock);
    TARN_TX_LOG(IEventLog::SEVERITY_NOTICE, "Transaction reset");
    itsMessageId = static_cast<uint8_t>((itsMessageId + 15) % 16);
    itsFirstReceived = false;
    itsReceiveCounter = 1;
    itsReceivedWords = 0;
    itsTransmitIndex = 0;
    itsTransmitCounter = 1;
    itsCounterErrorSticky = false;
}

void TarnTransaction::resendWithOffset(uint16_t count)
{
    OMResourceGuard<OMProtected> guard(&itsLock);
    itsStatus = StatusPending;
    itsDone = false;
    if (itsTransmitBuffer == nullptr) {
        TARN_TX_LOG(IEventLog::SEVERITY_ERROR, "mpTransmitBuffer is NULL !");
    } else if (itsTransmitSize < 2) {
        TARN_TX_LOG(IEventLog::SEVERITY_ERROR, "mTransmitSize is < 2 ! mTransmitSize = %d", itsTransmitSize);
    } else {
        itsTransmitBuffer[0] = static_cast<uint16_t>(itsTransmitBuffer[0] + count);
        itsTransmitBuffer[1] = static_cast<uint16_t>(itsTransmitBuffer[1] - count);
    }
    itsTransmitIndex = 0;
    itsTransmitCounter = 1;
    itsFirstReceived = false;
    itsReceiveCounter = 1;
    itsCounterErrorSticky = false;
}

#undef TARN_TX_LOG

} // namespace TarnStackImplementationPkg
