// Subscription records: the packets of one device notification collected in order, and the pool that lends them.
#include "tarn/SubscriptionPool.h"
#include "tarn/TarnGicPacket.h"
#include "tarn/TarnLlpPacket.h"
#include "tarn/TarnSubscriptionData.h"

#include <gtest/gtest.h>

#include <vector>

using namespace TarnStackImplementationPkg;

namespace {

// A notification packet from device 129: flag nibble 1, the words low byte first.
void subNotification(TarnLlpPacket& packet, uint8_t counter, bool more, const std::vector<uint16_t>& words)
{
    TarnGicPacket::buildData(packet, 3, 129, 4, counter, TarnGicPacket::flagUnsolicited, more,
                             static_cast<uint16_t>(words.size()), words.data());
}

TEST(TarnSubscriptionData, PacketsAreCollectedInCounterOrderWithTheirHeaderWords)
{
    SubscriptionPool pool(1);
    TarnSubscriptionData* record = pool.take(129);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getSource(), 129);

    TarnLlpPacket packet;
    // Reference 0x21 in word 0's high byte, 4 data words.
    subNotification(packet, 1, true, {0x2100, 4, 0xA1});
    EXPECT_EQ(packet.getBytes()[4], 0x18 | TarnGicPacket::sizeClass(6));
    EXPECT_EQ(record->push(&packet), 0u);
    subNotification(packet, 2, true, {0xA2, 0xA3});
    EXPECT_EQ(record->push(&packet), 0u);
    subNotification(packet, 3, false, {0xA4});
    EXPECT_EQ(record->push(&packet), 0u);
    EXPECT_EQ(record->push(&packet), 4u) << "counter 3 again";
    subNotification(packet, 5, false, {0xA5});
    EXPECT_EQ(record->push(&packet), 4u) << "a gap";

    EXPECT_EQ(record->getReceivedWords(), 6);
    EXPECT_EQ(record->reference(), 0x21);
    EXPECT_EQ(record->dataWords(), 4);
    EXPECT_EQ(std::vector<uint16_t>(record->data(), record->data() + 4),
              (std::vector<uint16_t>{0xA1, 0xA2, 0xA3, 0xA4}));
    record->release();
}

// 1298 words fit a record (2 header words and 1296 data words); a packet that would pass them is refused.
TEST(TarnSubscriptionData, NotificationLongerThanTheRecordIsRefused)
{
    EXPECT_TRUE(TarnSubscriptionData::checkSize(1296));
    EXPECT_FALSE(TarnSubscriptionData::checkSize(1297));

    SubscriptionPool pool(1);
    TarnSubscriptionData* record = pool.take(129);
    TarnLlpPacket packet;
    const std::vector<uint16_t> full(127, 0x5A5A);
    uint8_t counter = 1;
    for (int i = 0; i < 10; ++i) {
        subNotification(packet, counter, true, full);
        ASSERT_EQ(record->push(&packet), 0u) << i;
        counter = TarnGicPacket::nextCounter(counter);
    }
    subNotification(packet, counter, false, std::vector<uint16_t>(28, 1));
    ASSERT_EQ(record->push(&packet), 0u);
    EXPECT_EQ(record->getReceivedWords(), 1298);
    counter = TarnGicPacket::nextCounter(counter);
    subNotification(packet, counter, false, {1});
    EXPECT_EQ(record->push(&packet), TarnSubscriptionData::PushOverflow);
    EXPECT_EQ(record->getReceivedWords(), 1298);
}

TEST(SubscriptionPool, LendsEachRecordOnceAndTakesItBackInHandBackOrder)
{
    SubscriptionPool pool(2);
    EXPECT_EQ(pool.getCount(), 2u);
    TarnSubscriptionData* first = pool.take(128);
    TarnSubscriptionData* second = pool.take(129);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(pool.take(130), nullptr) << "all in use: the notification is dropped";

    TarnLlpPacket packet;
    subNotification(packet, 1, false, {0x0100, 0});
    ASSERT_EQ(second->push(&packet), 0u);
    second->release();
    second->release();
    first->release();
    EXPECT_EQ(pool.getFreeCount(), 2u) << "a record released twice is listed once";

    TarnSubscriptionData* again = pool.take(130);
    EXPECT_EQ(again, second);
    EXPECT_EQ(again->getSource(), 130);
    EXPECT_EQ(again->getReceivedWords(), 0) << "set up afresh";
    subNotification(packet, 1, false, {0x0200, 0});
    EXPECT_EQ(again->push(&packet), 0u) << "the counter starts at 1 again";

    // A record destroyed on its own leaves its pool.
    delete first;
    EXPECT_EQ(pool.getCount(), 1u);
    EXPECT_EQ(pool.getFreeCount(), 0u);

    // A record the pool did not make is not taken in.
    TarnSubscriptionData stranger;
    pool.release(&stranger);
    EXPECT_EQ(pool.getFreeCount(), 0u);
    again->release();
    EXPECT_EQ(pool.getFreeCount(), 1u);
}

} // namespace
