// The packets of the device link: the GIC layout and its size classes, the boot reply layouts, the link
// control packet, and the pool that lends them.
#include "tarn/TarnBootPacket.h"
#include "tarn/TarnGicPacket.h"
#include "tarn/TarnLcpPacket.h"
#include "tarn/TarnPacketPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace TarnStackImplementationPkg;

namespace {

std::vector<uint8_t> held(const TarnLlpPacket& p)
{
    return std::vector<uint8_t>(p.getBytes(), p.getBytes() + p.getLength());
}

} // namespace

TEST(PacketTest, AFreshPacketIsAllZeroWithLengthOne)
{
    TarnLlpPacket p;
    EXPECT_EQ(1, p.getLength());
    for (uint16_t i = 0; i < TarnLlpPacket::capacity; ++i)
        ASSERT_EQ(0, p.getBytes()[i]) << i;
    const uint8_t raw[] = {0x33, 1, 2};
    EXPECT_TRUE(p.setBytes(raw, 3));
    EXPECT_EQ(0x33, p.getType());
    uint8_t out[4] = {};
    EXPECT_EQ(3, p.copyBytesTo(out));
    EXPECT_EQ(0, p.copyBytesTo(nullptr));
    std::vector<uint8_t> big(TarnLlpPacket::capacity + 1, 0x11);
    EXPECT_FALSE(p.setBytes(big.data(), static_cast<uint16_t>(big.size())));
    EXPECT_EQ(3, p.getLength());
}

TEST(PacketTest, GicRequestsAndDataAreTheGoldenBytes)
{
    TarnLlpPacket p;
    // Task 5, key 1 and the word 0x1234 to device 2, message 3, counter 1: payload 4 bytes, class 0, length 10.
    const uint16_t word = 0x1234;
    EXPECT_EQ(6, TarnGicPacket::buildRequest(p, 2, 3, 3, 1, 0, false, 1, 5, 1, &word));
    EXPECT_EQ((std::vector<uint8_t>{0x33, 0x02, 0x03, 0x31, 0x00, 0x04, 0x05, 0x01, 0x34, 0x12}), held(p));
    // Two words: payload 6, class 1, length 14, more follows and the acknowledgement nibble.
    const uint16_t two[] = {0xBEEF, 0x0102};
    TarnGicPacket::buildRequest(p, 128, 3, 15, 15, TarnGicPacket::flagAcknowledge, true, 2, 7, 0, two);
    EXPECT_EQ(
        (std::vector<uint8_t>{0x33, 0x80, 0x03, 0xFF, 0x39, 0x06, 0x07, 0x00, 0xEF, 0xBE, 0x02, 0x01, 0x00, 0x00}),
        held(p));
    EXPECT_EQ(128, TarnGicPacket::destination(p));
    EXPECT_EQ(3, TarnGicPacket::source(p));
    EXPECT_EQ(15, TarnGicPacket::messageId(p));
    EXPECT_EQ(15, TarnGicPacket::counter(p));
    EXPECT_TRUE(TarnGicPacket::moreFollows(p));
    EXPECT_TRUE(TarnGicPacket::isUnsolicited(p)); // bit 4 belongs to the nibble 3
    EXPECT_EQ(3, TarnGicPacket::payloadWords(p));
    EXPECT_EQ(0x0007, TarnGicPacket::firstPayloadWord(p));
    // A plain data packet: words only.
    TarnGicPacket::buildData(p, 2, 3, 0, 2, 0, false, 2, two);
    EXPECT_EQ((std::vector<uint8_t>{0x33, 0x02, 0x03, 0x02, 0x00, 0x04, 0xEF, 0xBE, 0x02, 0x01}), held(p));
    uint16_t out[4] = {};
    EXPECT_EQ(2, TarnGicPacket::copyPayload(p, out, 4)); // never beyond the payload
    EXPECT_EQ(0xBEEF, out[0]);
    EXPECT_EQ(0x0102, out[1]);
    EXPECT_FALSE(TarnGicPacket::isUnsolicited(p));
}

TEST(PacketTest, SizeClassesGiveThePacketLengthWhateverThePayload)
{
    struct Case {
        uint16_t payload;
        int sizeClass;
        uint16_t length;
    };
    const Case cases[] = {{0, 0, 10},  {4, 0, 10},   {5, 1, 14},    {6, 1, 14},    {8, 1, 14},
                          {9, 2, 22},  {16, 2, 22},  {17, 3, 38},   {32, 3, 38},   {33, 4, 70},
                          {64, 4, 70}, {65, 5, 134}, {128, 5, 134}, {129, 6, 260}, {254, 6, 260}};
    std::vector<uint16_t> words(127, 0xFFFF);
    for (const Case& c : cases) {
        EXPECT_EQ(c.sizeClass, TarnGicPacket::sizeClass(c.payload)) << c.payload;
        if (c.payload % 2 == 0) {
            TarnLlpPacket p;
            ASSERT_EQ(6, TarnGicPacket::buildData(p, 2, 3, 0, 1, 0, false, c.payload / 2, words.data()));
            EXPECT_EQ(c.length, p.getLength()) << c.payload;
            EXPECT_EQ(c.sizeClass, p.getBytes()[4] & 0x07) << c.payload;
            EXPECT_EQ(c.payload, p.getBytes()[5]) << c.payload;
        }
    }
    EXPECT_EQ(-1, TarnGicPacket::sizeClass(255));
    // A payload over 254 bytes is refused and leaves the packet as it was.
    TarnLlpPacket p;
    EXPECT_EQ(0, TarnGicPacket::buildData(p, 2, 3, 0, 1, 0, false, 128, std::vector<uint16_t>(128).data()));
    EXPECT_EQ(0, TarnGicPacket::buildRequest(p, 2, 3, 0, 1, 0, false, 127, 5, 1, words.data()));
    EXPECT_EQ(1, p.getLength());
    EXPECT_EQ(0, p.getBytes()[0]);
    // Counters run 1..15.
    EXPECT_EQ(1, TarnGicPacket::nextCounter(15));
    EXPECT_EQ(2, TarnGicPacket::nextCounter(1));
    EXPECT_EQ(1, TarnGicPacket::nextCounter(0));
}

TEST(PacketTest, BootRepliesAreReadInEitherLayoutAndLcpIsTwoBytes)
{
    TarnLlpPacket p;
    const uint8_t reply[] = {0x2D, 0xF0, 0x80, 0x41, 0x34, 0x12, 0x78, 0x56};
    p.setBytes(reply, sizeof reply);
    EXPECT_EQ(0xF0, TarnBootPacket::commandEcho(p, true));
    EXPECT_EQ(0x80, TarnBootPacket::command(p, true));
    EXPECT_EQ(0x41, TarnBootPacket::errorId(p, true));
    EXPECT_EQ(0x1234, TarnBootPacket::waitTime(p, true));
    EXPECT_EQ(0x41, TarnBootPacket::commandEcho(p, false));
    EXPECT_EQ(0x34, TarnBootPacket::command(p, false));
    EXPECT_EQ(0x12, TarnBootPacket::errorId(p, false));
    EXPECT_EQ(0x5678, TarnBootPacket::waitTime(p, false));
    EXPECT_TRUE(TarnBootPacket::isSyncReply(p));
    EXPECT_EQ(0x1234, TarnBootPacket::syncOptions(p));

    TarnLcpPacket::buildLcp(p, TarnLcpPacket::cmdKeepAlive);
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x78}), held(p));
    EXPECT_EQ(0x78, TarnLcpPacket::command(p));
    EXPECT_EQ(0x00, p.getType());
}

// A packet back from a long use is handed out again fresh: the bytes its last holder left beyond what the
// next builder writes never travel again (they were sent as a short packet's padding).
TEST(PacketTest, PoolHandsOutClearedPacketsOnlyOnceEach)
{
    TarnPacketPool pool(2);
    EXPECT_EQ(2u, pool.getCount());
    TarnLlpPacket* first = pool.take();
    std::vector<uint8_t> stale(TarnLlpPacket::capacity, 0xAA);
    first->setBytes(stale.data(), TarnLlpPacket::capacity);
    pool.release(first);
    TarnLlpPacket* other = pool.take();
    TarnLlpPacket* again = pool.take(); // free list in hand-back order: the stale one comes last
    ASSERT_EQ(first, again);
    EXPECT_EQ(1, again->getLength());
    for (uint16_t i = 0; i < TarnLlpPacket::capacity; ++i)
        ASSERT_EQ(0, again->getBytes()[i]) << i;
    EXPECT_EQ(nullptr, pool.take()); // empty: refused, never a packet in use
    pool.release(again);
    pool.release(again); // twice: listed once
    TarnPacketPool elsewhere(1);
    pool.release(elsewhere.take()); // not this pool's: ignored
    EXPECT_EQ(1u, pool.getFreeCount());
    pool.release(other);

    // A one-word request in a reused packet: every byte past the payload is 0.
    TarnLlpPacket* dirty = pool.take();
    dirty->setBytes(stale.data(), TarnLlpPacket::capacity);
    pool.release(dirty);
    pool.release(pool.take());
    const uint16_t word = 0x0102;
    TarnLlpPacket* request = pool.makeRequest(2, 3, 1, 1, 0, false, 1, 5, 1, &word);
    ASSERT_NE(nullptr, request);
    for (uint16_t i = request->getLength(); i < TarnLlpPacket::capacity; ++i)
        ASSERT_EQ(0, request->getBytes()[i]) << i;
    pool.release(request);
    TarnLlpPacket* raw = pool.makeRaw(stale.data(), 3);
    EXPECT_EQ(3, raw->getLength());
    EXPECT_EQ(0, raw->getBytes()[3]);
    pool.release(raw);
    EXPECT_EQ(nullptr, pool.makeRaw(stale.data(), TarnLlpPacket::capacity + 1));
    EXPECT_EQ(2u, pool.getFreeCount());
}

TEST(PacketTest, PoolTakeAndReleaseFromManyThreadsLoseNoPacket)
{
    TarnPacketPool pool(4);
    std::atomic<int> held{0};
    std::atomic<bool> overlap{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                TarnLlpPacket* p = pool.makeLcp(0x78);
                if (!p)
                    continue;
                if (++held > 4)
                    overlap = true;
                --held;
                pool.release(p);
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    EXPECT_FALSE(overlap);
    EXPECT_EQ(4u, pool.getFreeCount());
}
