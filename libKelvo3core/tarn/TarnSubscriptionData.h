// TarnSubscriptionData: the packets of one unsolicited message of a device (a subscription notification or a
// status report), collected word by word for the subscription processor. Word 0's high byte is the reference
// number, word 1 the number of data words, the data words follow. Taken from a SubscriptionPool with the
// device's address and handed back with release by whoever consumes it last.
// Thread rule: push takes the record's lock; the other operations belong to the record's current holder.
#pragma once

#include "framework/OMProtected.h"

#include <cstdint>

namespace TarnStackImplementationPkg {

class SubscriptionPool;
class TarnLlpPacket;

class TarnSubscriptionData {
public:
    // 2 header words and up to MaxDataWords data words.
    static constexpr uint16_t MaxDataWords = 1296;
    static constexpr uint16_t BufferWords = 1298;
    // Results of push.
    static constexpr uint32_t PushTaken = 0;
    static constexpr uint32_t PushCounterError = 4;
    static constexpr uint32_t PushOverflow = 0x10;

    TarnSubscriptionData();
    TarnSubscriptionData(const TarnSubscriptionData&) = delete;
    TarnSubscriptionData& operator=(const TarnSubscriptionData&) = delete;
    virtual const OMProtected* getGuard() const;
    virtual ~TarnSubscriptionData();

    // Expected counter 1, no words; the buffer keeps its old contents.
    void init(uint8_t source);
    // Appends the packet's payload words (host order) when its counter is the expected one: PushTaken;
    // PushCounterError for another counter, PushOverflow when the words would pass the buffer (nothing stored).
    uint32_t push(const TarnLlpPacket* packet);

    uint8_t getSource() const { return itsSource; }
    uint16_t getReceivedWords() const { return itsReceivedWords; }
    // The high byte of word 0, word 1, and the words from word 2 (0 and none before 2 words arrived).
    uint8_t reference() const;
    uint16_t dataWords() const;
    const uint16_t* data() const { return itsBuffer + 2; }
    const uint16_t* words() const { return itsBuffer; }

    // Back to the pool (nothing without one).
    void release();
    void setPool(SubscriptionPool* pool) { itsPool = pool; }
    SubscriptionPool* getPool() const { return itsPool; }

    // Whether a subscription of that many data words fits a record.
    static bool checkSize(uint32_t words) { return words <= MaxDataWords; }

private:
    OMProtected itsLock;
    uint8_t itsSource;
    uint16_t itsReceivedWords;
    uint8_t itsExpectedCounter;
    uint16_t itsBuffer[BufferWords];
    SubscriptionPool* itsPool;
};

} // namespace TarnStackImplementationPkg
