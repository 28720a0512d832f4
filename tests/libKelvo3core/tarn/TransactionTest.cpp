// One GIC or boot exchange: the request cut into packets (bytes on the wire), the reply packets checked and
// collected, and the statuses the requester reads.
#include "tarn/TarnGicPacket.h"
#include "tarn/TarnLlpPacket.h"
#include "tarn/TarnPacketPool.h"
#include "tarn/TarnTransaction.h"
#include "utilities/IEventLog.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace TarnStackImplementationPkg;

namespace {

typedef std::vector<uint8_t> TxBytes;

// Keeps every line with its severity.
class TxRecordingLog : public IEventLog {
public:
    void open() override {}
    int32_t getMask() const override { return 0; }
    const char* getName() const override { return "test"; }
    void logEvent(uint32_t severity, const char* format, ...) override
    {
        va_list args;
        va_start(args, format);
        record(severity, format, args);
        va_end(args);
    }
    void logEvent(uint32_t, uint32_t severity, const char* format, ...) override
    {
        va_list args;
        va_start(args, format);
        record(severity, format, args);
        va_end(args);
    }
    void setMask(int32_t) override {}
    void close() override {}

    bool has(const std::string& line) const
    {
        for (const std::string& one : lines)
            if (one == line)
                return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    void record(uint32_t severity, const char* format, va_list args)
    {
        char text[4096];
        std::vsnprintf(text, sizeof text, format, args);
        lines.push_back(std::to_string(severity) + " " + text);
    }
};

TxBytes txBytesOf(const TarnLlpPacket& packet)
{
    return TxBytes(packet.getBytes(), packet.getBytes() + packet.getLength());
}

// A reply packet from device 2 to this system (3): header, then the payload words low byte first, padded to
// the size class.
TxBytes txReply(uint8_t messageId, uint8_t counter, bool more, const std::vector<uint16_t>& words, uint8_t source = 2,
                uint8_t destination = 3)
{
    const uint16_t payload = static_cast<uint16_t>(2 * words.size());
    const int sizeClass = TarnGicPacket::sizeClass(payload);
    TxBytes bytes = {0x33,
                     destination,
                     source,
                     static_cast<uint8_t>(messageId << 4 | counter),
                     static_cast<uint8_t>((more ? 0x08 : 0) | sizeClass),
                     static_cast<uint8_t>(payload)};
    for (uint16_t word : words) {
        bytes.push_back(static_cast<uint8_t>(word & 0xFF));
        bytes.push_back(static_cast<uint8_t>(word >> 8));
    }
    bytes.resize(6 + TarnGicPacket::classCapacity(sizeClass), 0);
    return bytes;
}

// A header word and `words` data words.
std::vector<uint16_t> txDataReply(uint16_t words)
{
    std::vector<uint16_t> payload(words + 1u, 0x1111);
    payload[0] = 0x0003;
    return payload;
}

uint32_t txPush(TarnTransaction& transaction, const TxBytes& bytes)
{
    TarnLlpPacket packet;
    packet.setBytes(bytes.data(), static_cast<uint16_t>(bytes.size()));
    return transaction.pushPacket(&packet);
}

class TarnTransactionTest : public ::testing::Test {
protected:
    // A read of `capacity` words from device 2, message id 5, task 0x10, key 0x22.
    void initRead(uint16_t capacity, std::vector<uint16_t> request = {100, 50})
    {
        itsRequest = request;
        itsReceive.assign(capacity + 4, 0xEEEE);
        itsTransaction.initGic(5, 2, 3, 0x10, 0x22, 8, itsReceive.data(), capacity, itsRequest.data(),
                               static_cast<uint16_t>(itsRequest.size()));
    }
    std::vector<uint16_t> received() const
    {
        return std::vector<uint16_t>(itsReceive.begin(), itsReceive.begin() + itsTransaction.getReceivedWords());
    }

    TxRecordingLog itsLog;
    TarnTransaction itsTransaction{&itsLog};
    TarnPacketPool itsPool{8};
    std::vector<uint16_t> itsRequest;
    std::vector<uint16_t> itsReceive;
};

TEST_F(TarnTransactionTest, FreshAndInitialisedTransactionsHoldTheirDefaults)
{
    EXPECT_EQ(itsTransaction.getTimeout(), 2500u);
    EXPECT_EQ(itsTransaction.getStatus(), 0);
    EXPECT_FALSE(itsTransaction.isDone());
    itsTransaction.setTimeout(300);
    itsTransaction.setAcceptNoReply(true);
    initRead(4);
    EXPECT_EQ(itsTransaction.getType(), 0x33);
    EXPECT_EQ(itsTransaction.getStatus(), 125);
    EXPECT_EQ(itsTransaction.getTimeout(), 300u) << "the requester's time-out outlives initGic";
    EXPECT_TRUE(itsTransaction.getAcceptNoReply());
    EXPECT_FALSE(itsTransaction.isFirstReceived());

    itsTransaction.setWaitTime(2500);
    EXPECT_EQ(itsTransaction.getWaitSeconds(), 2u);
    EXPECT_EQ(itsTransaction.getWaitNanoseconds(), 500000000u);
}

// The request's packets as they go on the wire: the first carries task and key and one word fewer.
TEST_F(TarnTransactionTest, RequestIsCutIntoNumberedPacketsOfTheGoldenBytes)
{
    std::vector<uint16_t> words(20);
    for (uint16_t i = 0; i < 20; ++i)
        words[i] = static_cast<uint16_t>(0x0100 * i + 0x11);
    itsTransaction.initGic(5, 2, 3, 0x10, 0x22, 8, nullptr, 0, words.data(), 20);

    std::vector<TxBytes> packets;
    while (TarnLlpPacket* packet = itsTransaction.nextPacket(&itsPool)) {
        packets.push_back(txBytesOf(*packet));
        const bool more = TarnGicPacket::moreFollows(*packet);
        itsPool.release(packet);
        if (!more)
            break;
    }
    ASSERT_EQ(packets.size(), 3u);
    // 7 words + task and key = 16 payload bytes: class 2, 22 bytes.
    EXPECT_EQ(packets[0], (TxBytes{0x33, 0x02, 0x03, 0x51, 0x0A, 0x10, 0x10, 0x22, 0x11, 0x00, 0x11,
                                   0x01, 0x11, 0x02, 0x11, 0x03, 0x11, 0x04, 0x11, 0x05, 0x11, 0x06}));
    // 8 words = 16 bytes, class 2, more follows; counter 2.
    EXPECT_EQ(packets[1], (TxBytes{0x33, 0x02, 0x03, 0x52, 0x0A, 0x10, 0x11, 0x07, 0x11, 0x08, 0x11,
                                   0x09, 0x11, 0x0A, 0x11, 0x0B, 0x11, 0x0C, 0x11, 0x0D, 0x11, 0x0E}));
    // The last 5 words = 10 bytes, class 2, padding zero; counter 3, no more.
    EXPECT_EQ(packets[2], (TxBytes{0x33, 0x02, 0x03, 0x53, 0x02, 0x0A, 0x11, 0x0F, 0x11, 0x10, 0x11,
                                   0x11, 0x11, 0x12, 0x11, 0x13, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_FALSE(itsTransaction.hasMoreToSend());
}

TEST_F(TarnTransactionTest, PacketCountsAndFlagsFollowTheWordsPerPacket)
{
    struct Case {
        uint16_t maxWords;
        uint16_t requestWords;
        std::vector<std::pair<uint16_t, bool>> packets; // payload bytes, more follows
    };
    const Case cases[] = {
        {8, 7, {{16, false}}},      {8, 8, {{16, true}, {2, false}}},
        {8, 0, {{2, false}}},       {2, 3, {{4, true}, {4, false}}},
        {127, 126, {{254, false}}}, {127, 254, {{254, true}, {254, true}, {2, false}}},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> words(c.requestWords, 0xABCD);
        itsTransaction.initGic(1, 2, 3, 0x10, 0x22, c.maxWords, nullptr, 0, words.data(), c.requestWords);
        std::vector<std::pair<uint16_t, bool>> got;
        for (int guard = 0; guard < 10; ++guard) {
            TarnLlpPacket* packet = itsTransaction.nextPacket(&itsPool);
            ASSERT_NE(packet, nullptr) << c.maxWords << "/" << c.requestWords;
            got.emplace_back(TarnGicPacket::payloadLength(*packet), TarnGicPacket::moreFollows(*packet));
            EXPECT_EQ(TarnGicPacket::counter(*packet), got.size());
            itsPool.release(packet);
            if (!got.back().second)
                break;
        }
        EXPECT_EQ(got, c.packets) << c.maxWords << "/" << c.requestWords;
    }
}

// Requests that cannot be cut give no packet and leave the pool whole.
TEST_F(TarnTransactionTest, RequestsThatCannotBeCutGiveNoPacket)
{
    std::vector<uint16_t> words(4, 1);
    for (uint16_t maxWords : {0, 1, 128, 65535}) {
        itsTransaction.initGic(1, 2, 3, 0x10, 0x22, maxWords, nullptr, 0, words.data(), 4);
        EXPECT_EQ(itsTransaction.nextPacket(&itsPool), nullptr) << maxWords;
    }
    itsTransaction.initGic(1, 2, 3, 0x10, 0x22, 8, nullptr, 0, nullptr, 4);
    EXPECT_EQ(itsTransaction.nextPacket(&itsPool), nullptr) << "words without a buffer";
    itsTransaction.initBoot(1, 2, 3, nullptr, 4, nullptr);
    EXPECT_EQ(itsTransaction.nextBootPacket(&itsPool), nullptr) << "boot request without bytes";
    EXPECT_EQ(itsPool.getFreeCount(), 8u);
}

// The header words of a data reply never reach the caller: one, or two when the first word's low byte is 12.
TEST_F(TarnTransactionTest, ReplyHeaderWordsAreSkipped)
{
    struct Case {
        uint16_t firstWord;
        std::vector<uint16_t> expected;
    };
    const Case cases[] = {{0x0003, {0x0002, 0xBEEF, 0x1234}}, {0x000C, {0xBEEF, 0x1234}}, {0x010C, {0xBEEF, 0x1234}}};
    for (const Case& c : cases) {
        initRead(static_cast<uint16_t>(c.expected.size()));
        EXPECT_EQ(txPush(itsTransaction, txReply(7, 1, false, {c.firstWord, 0x0002, 0xBEEF, 0x1234})), 0u);
        EXPECT_EQ(received(), c.expected) << c.firstWord;
        EXPECT_TRUE(itsTransaction.isFirstReceived());
        itsTransaction.setStatus(0);
        itsTransaction.complete();
        EXPECT_EQ(itsTransaction.getStatus(), 0);
        EXPECT_TRUE(itsTransaction.isDone());
    }
}

TEST_F(TarnTransactionTest, MultiPacketReplyIsCollectedInOrder)
{
    initRead(5);
    EXPECT_EQ(txPush(itsTransaction, txReply(9, 1, true, {0x0003, 1, 2})), 0u);
    EXPECT_EQ(txPush(itsTransaction, txReply(9, 2, true, {3, 4})), 0u);
    EXPECT_EQ(txPush(itsTransaction, txReply(9, 3, false, {5})), 0u);
    EXPECT_EQ(received(), (std::vector<uint16_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(itsReceive[5], 0xEEEE) << "nothing written past the reply";
}

// A reply packet that fails a check is not stored; the flags tell which check failed.
TEST_F(TarnTransactionTest, ReplyPacketsFailingTheirChecksAreRefusedWithTheirFlags)
{
    struct Case {
        const char* name;
        TxBytes second;
        uint32_t flags;
        const char* line;
    };
    const Case cases[] = {
        {"to another address", txReply(9, 2, false, {3}, 2, 5), 0x01, "3 GIC source error [Exp=03 ; Is:05]."},
        {"from another device", txReply(9, 2, false, {3}, 4), 0x02, "3 GIC destination error [Exp=02 ; Is:04]."},
        {"counter", txReply(9, 3, false, {3}), 0x04, "3 GIC counter error [Exp:02 ; Is:03]."},
        {"message id", txReply(8, 2, false, {3}), 0x08, "3 GIC message ID error [Exp:09 ; Is:08]."},
        {"overflow", txReply(9, 2, false, {3, 4}), 0x10, "3 Incoming read overflow [2;2;3]"},
    };
    for (const Case& c : cases) {
        itsLog.lines.clear();
        initRead(3);
        // A counter error sticks through initGic; the transaction layer's resend clears it.
        itsTransaction.reset();
        ASSERT_EQ(txPush(itsTransaction, txReply(9, 1, true, {0x0003, 1, 2})), 0u);
        EXPECT_EQ(txPush(itsTransaction, c.second), c.flags) << c.name;
        EXPECT_EQ(received(), (std::vector<uint16_t>{1, 2})) << c.name;
        EXPECT_TRUE(itsLog.has(c.line)) << c.name;
    }
    // Flags add up, and a message id failure logs the packet's bytes.
    itsLog.lines.clear();
    initRead(3);
    ASSERT_EQ(txPush(itsTransaction, txReply(9, 1, true, {0x0003, 1, 2})), 0u);
    EXPECT_EQ(txPush(itsTransaction, txReply(8, 2, false, {3}, 4, 5)), 0x0Bu);
    EXPECT_TRUE(itsLog.has("3 GIC packet verification failed ERROR[11] size[10] : 0x33 0x05 0x04 0x82 0x00 0x02 "
                           "0x03 0x00 0x00 0x00 "));
}

// A reply opened with another counter than 1, and every later packet of it, is refused until a resend.
TEST_F(TarnTransactionTest, CounterErrorSticksUntilResetOrResend)
{
    initRead(2);
    EXPECT_EQ(txPush(itsTransaction, txReply(9, 2, true, {0x0003, 1})), 0x04u);
    EXPECT_TRUE(itsLog.has("3 GIC counter error for 1st packet [Exp:01 ; Is:02]."));
    EXPECT_FALSE(itsTransaction.isFirstReceived());
    EXPECT_EQ(txPush(itsTransaction, txReply(9, 1, false, {0x0003, 1, 2})), 0x04u)
        << "sticky: even a good first packet";

    itsTransaction.reset();
    EXPECT_EQ(itsTransaction.getMessageId(), 4);
    EXPECT_EQ(txPush(itsTransaction, txReply(9, 1, true, {0x0003, 1})), 0u);
    EXPECT_EQ(txPush(itsTransaction, txReply(9, 3, false, {2})), 0x04u);
    EXPECT_EQ(txPush(itsTransaction, txReply(9, 2, false, {2})), 0x04u)
        << "kept after a counter error inside the reply";
    EXPECT_TRUE(itsLog.has("3 GIC counter error KEEP [Exp:02 ; Is:02]."));

    // The device session's simulated counter error fails the packet of that counter once.
    initRead(2);
    itsTransaction.resendWithOffset(0);
    itsTransaction.setSimulatedCounterError(2);
    EXPECT_EQ(txPush(itsTransaction, txReply(9, 1, true, {0x0003, 1})), 0u);
    EXPECT_EQ(txPush(itsTransaction, txReply(9, 2, false, {2})), 0x04u);
    EXPECT_TRUE(itsLog.has("3 GIC counter error SIMU [Exp:02 ; Is:02]."));
}

TEST_F(TarnTransactionTest, ResetGoesBackOneMessageIdAndKeepsTheStatus)
{
    itsTransaction.initGic(0, 2, 3, 0x10, 0x22, 8, nullptr, 0, nullptr, 0);
    itsTransaction.setStatus(126);
    itsTransaction.reset();
    EXPECT_EQ(itsTransaction.getMessageId(), 15);
    EXPECT_EQ(itsTransaction.getStatus(), 126);
    EXPECT_TRUE(itsLog.has("5 Transaction reset"));
    TarnLlpPacket* packet = itsTransaction.nextPacket(&itsPool);
    ASSERT_NE(packet, nullptr);
    EXPECT_EQ(packet->getBytes()[3], 0xF1) << "message id 15, counter 1";
    itsPool.release(packet);
}

// After a counter error the read is asked again from the words already received, and the new reply goes behind.
TEST_F(TarnTransactionTest, ResendWithOffsetAsksForTheRestAndAppendsIt)
{
    initRead(50, {100, 50});
    ASSERT_EQ(txPush(itsTransaction, txReply(9, 1, true, txDataReply(10))), 0u);
    ASSERT_EQ(itsTransaction.getReceivedWords(), 10);
    TarnLlpPacket* first = itsTransaction.nextPacket(&itsPool);
    itsPool.release(first);

    itsTransaction.resendWithOffset(10);
    EXPECT_EQ(itsRequest, (std::vector<uint16_t>{110, 40}));
    EXPECT_EQ(itsTransaction.getStatus(), 125);
    EXPECT_FALSE(itsTransaction.isDone());
    TarnLlpPacket* again = itsTransaction.nextPacket(&itsPool);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(txBytesOf(*again),
              (TxBytes{0x33, 0x02, 0x03, 0x51, 0x01, 0x06, 0x10, 0x22, 0x6E, 0x00, 0x28, 0x00, 0x00, 0x00}));
    itsPool.release(again);

    EXPECT_EQ(txPush(itsTransaction, txReply(10, 1, false, txDataReply(40))), 0u);
    EXPECT_EQ(itsTransaction.getReceivedWords(), 50);
    itsTransaction.setStatus(0);
    itsTransaction.complete();
    EXPECT_EQ(itsTransaction.getStatus(), 0);

    // Without request words nothing is changed.
    std::vector<uint16_t> one = {5};
    itsTransaction.initGic(1, 2, 3, 0x10, 0x22, 8, nullptr, 0, one.data(), 1);
    itsTransaction.resendWithOffset(3);
    EXPECT_EQ(one[0], 5);
    EXPECT_TRUE(itsLog.has("3 mTransmitSize is < 2 ! mTransmitSize = 1"));
}

// The transaction layer ends every exchange with its own status; a data reply that came up short becomes 125.
TEST_F(TarnTransactionTest, FinalStatusesReachTheRequester)
{
    // The task-status reply of a refused write: first payload byte 7, status 0x2A at packet byte 9.
    const TxBytes taskStatus = {0x33, 0x03, 0x02, 0x51, 0x00, 0x04, 0x07, 0x00, 0x00, 0x2A};
    struct Case {
        uint8_t status;
        uint16_t receivedOf4;
        uint8_t expected;
    };
    const Case cases[] = {{0, 4, 0}, {0, 3, 125}, {taskStatus[9], 0, 0x2A}, {126, 0, 126}, {127, 2, 127}};
    for (const Case& c : cases) {
        itsLog.lines.clear();
        initRead(4);
        if (c.receivedOf4 > 0) {
            ASSERT_EQ(txPush(itsTransaction, txReply(5, 1, false, txDataReply(c.receivedOf4))), 0u);
        }
        itsTransaction.setStatus(c.status);
        itsTransaction.complete();
        EXPECT_EQ(itsTransaction.getStatus(), c.expected) << int(c.status) << "/" << c.receivedOf4;
        EXPECT_TRUE(itsTransaction.isDone());
    }
    EXPECT_FALSE(itsLog.has("3 GIC reply size corrupt [task: 16 key: 34 received: 2 expected: 4]."))
        << "a failed exchange keeps its status";
    initRead(4);
    txPush(itsTransaction, txReply(5, 1, false, txDataReply(3)));
    itsTransaction.setStatus(0);
    itsTransaction.complete();
    EXPECT_TRUE(itsLog.has("3 GIC reply size corrupt [task: 16 key: 34 received: 3 expected: 4]."));
}

// Packets shorter than their own header says, or than a header, are refused; nothing is read beyond them.
TEST_F(TarnTransactionTest, TruncatedReplyPacketsAreRefused)
{
    const TxBytes full = txReply(9, 1, false, {0x0003, 1, 2});
    for (size_t length : {size_t(0), size_t(1), size_t(5), size_t(6), size_t(9)}) {
        initRead(2);
        TxBytes cut(full.begin(), full.begin() + length);
        EXPECT_EQ(txPush(itsTransaction, cut), 0x08u) << length;
        EXPECT_EQ(itsTransaction.getReceivedWords(), 0) << length;
    }
    initRead(2);
    EXPECT_EQ(itsTransaction.pushPacket(nullptr), 0x08u);
}

TEST_F(TarnTransactionTest, BootExchangeSendsTheRequestAsOnePacketAndKeepsTheWholeReply)
{
    const uint8_t request[] = {0x2D, 0x02, 0x07, 0x80};
    uint8_t replyBuffer[TarnTransaction::BootReplyCapacity] = {};
    itsTransaction.initBoot(7, 2, 3, request, sizeof request, replyBuffer);
    EXPECT_EQ(itsTransaction.getType(), 0x2D);
    EXPECT_EQ(itsTransaction.getMessageId(), 7);
    EXPECT_EQ(itsTransaction.getStatus(), 0);
    EXPECT_TRUE(itsTransaction.hasMoreToSend());
    TarnLlpPacket* packet = itsTransaction.nextBootPacket(&itsPool);
    ASSERT_NE(packet, nullptr);
    EXPECT_EQ(txBytesOf(*packet), (TxBytes{0x2D, 0x02, 0x07, 0x80}));
    EXPECT_FALSE(itsTransaction.hasMoreToSend());
    itsPool.release(packet);

    const TxBytes bootReply = {0x2D, 0x03, 0x80, 0x80, 0x01, 0x00};
    TarnLlpPacket replyPacket;
    replyPacket.setBytes(bootReply.data(), static_cast<uint16_t>(bootReply.size()));
    itsTransaction.receiveBoot(&replyPacket);
    EXPECT_EQ(TxBytes(replyBuffer, replyBuffer + 6), bootReply);
    EXPECT_EQ(replyBuffer[6], 0);
    EXPECT_EQ(itsTransaction.getReceivedWords(), 6);
    EXPECT_EQ(itsTransaction.getReceiveCapacity(), 6);
    itsTransaction.complete();
    EXPECT_EQ(itsTransaction.getStatus(), 0);
}

// The requester polls from its own thread while the transaction layer's thread fills the reply and ends it.
TEST_F(TarnTransactionTest, ReplyFilledOnAnotherThreadIsWholeOnceDone)
{
    initRead(60);
    std::thread layer([this] {
        for (uint8_t counter = 1; counter <= 3; ++counter) {
            std::vector<uint16_t> words(20, counter);
            if (counter == 1)
                words.insert(words.begin(), 0x0003);
            txPush(itsTransaction, txReply(9, counter, counter < 3, words));
        }
        itsTransaction.setStatus(0);
        itsTransaction.complete();
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!itsTransaction.isDone() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(itsTransaction.isDone());
    EXPECT_EQ(itsTransaction.getStatus(), 0);
    EXPECT_EQ(itsTransaction.getReceivedWords(), 60);
    EXPECT_EQ(itsReceive[0], 1);
    EXPECT_EQ(itsReceive[59], 3);
    layer.join();
}

} // namespace
