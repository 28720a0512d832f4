// TarnTransaction: one request and its reply between this system and one device: a GIC message (a task
// request cut into as many packets as its data needs, answered by one or more reply packets) or a boot-loader
// exchange (one boot packet each way). The requester fills it (initGic or initBoot), hands it to the
// transaction layer and polls isDone; the transaction layer takes its packets (nextPacket, nextBootPacket),
// feeds it the reply packets (pushPacket, receiveBoot) and ends it (setStatus, then complete).
// The buffers belong to the requester and must outlive the exchange; a boot reply buffer holds at least
// TarnTransaction::BootReplyCapacity bytes.
// Statuses: 0 success, 1 boot loader busy (a wait time is set), 124 boot packet error, 125 under way or a
// reply shorter than expected, 126 no answer after all attempts, 127 aborted; other values are the status
// byte of the device's task-status reply.
// Thread rule: the packet operations, complete, reset and the isDone and isFirstReceived queries take the
// transaction's lock; the set-up operations and the other queries run only while the transaction is not in
// the transaction layer's hands or after it is done.
#pragma once

#include "framework/OMProtected.h"

#include <cstdint>
#include <vector>

class IEventLog;

namespace TarnStackImplementationPkg {

class TarnLlpPacket;
class TarnPacketPool;

class TarnTransaction {
public:
    // Statuses of an exchange.
    static constexpr uint8_t StatusSuccess = 0;
    static constexpr uint8_t StatusBootBusy = 1;
    static constexpr uint8_t StatusBootError = 124;
    static constexpr uint8_t StatusPending = 125;
    static constexpr uint8_t StatusNoAnswer = 126;
    static constexpr uint8_t StatusAborted = 127;

    // Verification flags of pushPacket.
    static constexpr uint32_t FlagSource = 0x01;
    static constexpr uint32_t FlagDestination = 0x02;
    static constexpr uint32_t FlagCounter = 0x04;
    static constexpr uint32_t FlagMessageId = 0x08;
    static constexpr uint32_t FlagOverflow = 0x10;

    static constexpr uint8_t TypeGic = 0x33;
    static constexpr uint8_t TypeBoot = 0x2D;
    static constexpr uint32_t DefaultTimeoutMs = 2500;
    // The bytes a boot reply buffer must hold: a whole packet buffer.
    static constexpr uint16_t BootReplyCapacity = 267;

    explicit TarnTransaction(IEventLog* eventLog);
    TarnTransaction(const TarnTransaction&) = delete;
    TarnTransaction& operator=(const TarnTransaction&) = delete;
    virtual const OMProtected* getGuard() const;
    virtual ~TarnTransaction();

    // Set-up by the requester. Words are host order; the receive capacity and transmit size count words.
    void initGic(uint8_t messageId, uint8_t destination, uint8_t source, uint8_t task, uint8_t key,
                 uint16_t maxWordsPerPacket, uint16_t* receiveBuffer, uint16_t receiveCapacity,
                 uint16_t* transmitBuffer, uint16_t transmitSize);
    void initBoot(uint8_t sequence, uint8_t destination, uint8_t source, const uint8_t* request, uint16_t requestLength,
                  uint8_t* replyBuffer);
    void setTimeout(uint32_t ms) { itsTimeout = ms; }
    void setAcceptNoReply(bool accept) { itsAcceptNoReply = accept; }
    void setSimulatedCounterError(uint32_t counter) { itsSimulatedCounterError = counter; }

    uint8_t getStatus() const { return itsStatus; }
    bool isDone() const;
    bool isFirstReceived() const;
    uint8_t getKey() const { return itsKey; }
    uint8_t getTask() const { return itsTask; }
    uint16_t getReceivedWords() const { return itsReceivedWords; }
    uint16_t getReceiveCapacity() const { return itsReceiveCapacity; }
    uint32_t getTimeout() const { return itsTimeout; }
    bool getAcceptNoReply() const { return itsAcceptNoReply; }
    uint8_t getDestination() const { return itsDestination; }
    uint8_t getSource() const { return itsSource; }
    uint8_t getType() const { return itsType; }
    uint8_t getMessageId() const { return itsMessageId; }
    uint32_t getWaitSeconds() const { return itsWaitSeconds; }
    uint32_t getWaitNanoseconds() const { return itsWaitNanoseconds; }

    // Used by the transaction layer.
    // The next GIC packet of the request, taken from the pool; none when the pool is empty or the request
    // cannot be cut (nothing left to send, maxWordsPerPacket outside 2..127, no transmit buffer).
    virtual TarnLlpPacket* nextPacket(TarnPacketPool* pool);
    // The boot request as one packet; none without a request or when the pool is empty.
    TarnLlpPacket* nextBootPacket(TarnPacketPool* pool);
    bool hasMoreToSend() const { return itsTransmitIndex < itsTransmitSize; }
    // Takes one GIC reply packet; returns the verification flags, 0 when the packet was stored.
    uint32_t pushPacket(const TarnLlpPacket* packet);
    void receiveBoot(const TarnLlpPacket* packet);
    void setWaitTime(uint32_t ms);
    void setStatus(uint8_t status) { itsStatus = status; }
    void complete();
    // A resend of the whole request.
    void reset();
    // A resend that asks only for the part of a read not yet received: count words further, count fewer.
    void resendWithOffset(uint16_t count);

private:
    // No packet carries more than 254 payload bytes.
    static constexpr uint16_t MaxWordsPerPacket = 127;
    // The low byte of a data reply's first word that marks a second header word.
    static constexpr uint8_t TwoHeaderWordsMark = 12;

    uint32_t verify(const uint8_t* bytes);
    void logPacket(uint32_t flags, const uint8_t* bytes, uint16_t length);

    OMProtected itsLock;
    uint8_t itsTransmitCounter;
    uint8_t itsDestination;
    uint8_t itsSource;
    bool itsDone;
    uint8_t itsStatus;
    bool itsCounterErrorSticky;
    uint32_t itsWaitSeconds;
    uint32_t itsWaitNanoseconds;
    uint8_t itsKey;
    uint8_t itsTask;
    uint16_t itsMaxWordsPerPacket;
    bool itsAcceptNoReply;
    uint32_t itsSimulatedCounterError;
    uint8_t itsReceiveCounter;
    uint8_t itsReplyMessageId;
    uint16_t itsReceivedWords;
    uint16_t itsReceiveCapacity;
    bool itsFirstReceived;
    uint32_t itsTimeout;
    uint8_t itsType;
    uint8_t itsMessageId;
    uint16_t itsTransmitIndex;
    uint16_t itsTransmitSize;
    uint16_t* itsReceiveBuffer;
    uint16_t* itsTransmitBuffer;
    uint8_t* itsBootReplyBuffer;
    const uint8_t* itsBootRequest;
    // The request's words, copied when its first packet is built.
    std::vector<uint16_t> itsRequestWords;
    IEventLog* itsEventLog;
};

} // namespace TarnStackImplementationPkg
