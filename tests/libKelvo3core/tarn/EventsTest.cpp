// The stack's event catalogue: one class per id, pooled events back to their own pool, triggers never freed.
#include "../framework/FrameworkTestSupport.h"
#include "tarn/OctetData.h"
#include "tarn/TarnEvents.h"
#include "tarn/TarnTriggerEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <type_traits>
#include <vector>

using namespace TarnStackImplementationPkg;

namespace {

template <class Event, class... Args>
std::unique_ptr<IOxfEvent> evMake(Args... args)
{
    return std::unique_ptr<IOxfEvent>(new Event(args...));
}

// One event of every class of the catalogue.
std::vector<std::unique_ptr<IOxfEvent>> evEveryEvent()
{
    std::vector<std::unique_ptr<IOxfEvent>> events;
    events.push_back(evMake<evDisconnectedLink>());
    events.push_back(evMake<evTransaction>(static_cast<TarnTransaction*>(nullptr)));
    events.push_back(evMake<evDisconnectedSessionLayer>(static_cast<SessionLayer*>(nullptr)));
    events.push_back(evMake<evStartSession>());
    events.push_back(evMake<evStatus>(static_cast<TarnSession*>(nullptr), uint16_t(0)));
    events.push_back(
        evMake<evSubscription>(static_cast<TarnSession*>(nullptr), static_cast<TarnSubscriptionData*>(nullptr)));
    events.push_back(evMake<evDeviceDetected>());
    events.push_back(evMake<evTerminate>());
    events.push_back(evMake<evARQ>(static_cast<TarnSession*>(nullptr)));
    events.push_back(evMake<evCIP>(static_cast<TarnSession*>(nullptr)));
    events.push_back(evMake<evDeviceDisconnected>());
    events.push_back(evMake<evSlaveTransmitionEnd>());
    events.push_back(evMake<evReplyComplete>());
    events.push_back(evMake<evReplyTaskStatus>(uint8_t(0)));
    events.push_back(evMake<evReplyBootStatus>(uint8_t(0)));
    events.push_back(evMake<evChangeScheduling>());
    events.push_back(evMake<evCommError>(int32_t(0)));
    events.push_back(evMake<evFromBoot>());
    events.push_back(evMake<evToolToBoot>());
    events.push_back(evMake<evToolFromBoot>());
    events.push_back(evMake<evStartDevicePoll>());
    events.push_back(evMake<evNotifyARQSet>(uint16_t(0)));
    events.push_back(evMake<evARQCleared>(static_cast<TarnSession*>(nullptr)));
    events.push_back(evMake<evSetPriority>(int32_t(0)));
    events.push_back(evMake<evDeviceAccess>());
    events.push_back(evMake<evDisconnectSessions>(uint8_t(0), uint8_t(0)));
    events.push_back(evMake<evAllDisconnectedSessionsDeleted>());
    events.push_back(evMake<evSessionDeleted>(static_cast<TarnSession*>(nullptr)));
    events.push_back(evMake<evDisconnectParentSessions>(uint8_t(0), uint8_t(0)));
    events.push_back(evMake<evPollDevice>());
    events.push_back(evMake<evStartEmaPoll>());
    events.push_back(evMake<evTerminateUDPServer>());
    events.push_back(evMake<evCloseSession>());
    events.push_back(evMake<evDeviceConnectFailed>());
    events.push_back(evMake<evDisconnectedLinkLayer>(static_cast<SessionLayer*>(nullptr)));
    events.push_back(evMake<evSubscriptionOther>(static_cast<TarnSubscriptionData*>(nullptr)));
    events.push_back(evMake<evReadableCallback>(OctetData()));
    events.push_back(evMake<evLcpFullDuplex>());
    events.push_back(evMake<evKeepAlive>());
    events.push_back(evMake<evAllLowerLayersTerminated>());
    events.push_back(evMake<evLowerLayersTerminated>());
    events.push_back(evMake<evStartRescueSession>(int32_t(0)));
    events.push_back(evMake<evArrivedTaken>(uint32_t(0)));
    events.push_back(evMake<evEndDisconnectDelay>());
    return events;
}

TEST(TarnEvents, EveryIdFrom23601To23644BelongsToExactlyOneClass)
{
    const std::vector<std::unique_ptr<IOxfEvent>> events = evEveryEvent();
    ASSERT_EQ(events.size(), 44u);
    std::set<IOxfEvent::ID> ids;
    for (size_t i = 0; i < events.size(); ++i) {
        const IOxfEvent::ID id = events[i]->getId();
        EXPECT_EQ(id, 23601 + static_cast<int>(i)) << "in catalogue order";
        ids.insert(id);
        for (int other = 23590; other <= 23660; ++other)
            EXPECT_EQ(events[i]->isTypeOf(static_cast<IOxfEvent::ID>(other)), other == id) << id << " " << other;
        EXPECT_FALSE(events[i]->isTypeOf(31000));
    }
    EXPECT_EQ(ids.size(), 44u);
}

TEST(TarnEvents, PayloadsComeBackInTheirOrderAndReceivedBytesAreTheEventsOwnCopy)
{
    TarnSession* session = reinterpret_cast<TarnSession*>(0x10);
    TarnSubscriptionData* data = reinterpret_cast<TarnSubscriptionData*>(0x20);
    const evStatus status(session, uint16_t(0xBEEF));
    EXPECT_EQ(status.getFirst(), session);
    EXPECT_EQ(status.getSecond(), 0xBEEF);
    const evSubscription subscription(session, data);
    EXPECT_EQ(subscription.getFirst(), session);
    EXPECT_EQ(subscription.getSecond(), data);
    const evDisconnectSessions range(uint8_t(128), uint8_t(254));
    EXPECT_EQ(range.getFirst(), 128);
    EXPECT_EQ(range.getSecond(), 254);
    EXPECT_EQ(evReplyTaskStatus(uint8_t(0x2A)).getValue(), 0x2A);
    EXPECT_EQ(evCommError(int32_t(23)).getValue(), 23);

    const uint8_t bytes[] = {0xFF, 0xFF, 0x00, 0x87};
    OctetData received(bytes, sizeof bytes);
    std::unique_ptr<evReadableCallback> readable(new evReadableCallback(received));
    received = OctetData();
    EXPECT_TRUE(readable->getValue() == OctetData(bytes, sizeof bytes));
}

// All 255 transaction events may be in flight; the next one grows the pool by 2, and freed events go back.
TEST(TarnEvents, TransactionEventPoolHolds255AndGrowsBy2)
{
    evTransaction::Pool& pool = evTransaction::getPool();
    const int32_t chunks = pool.countChunks();
    const int32_t free = pool.countFree();
    EXPECT_EQ(free, 255 + 2 * chunks) << "nothing in flight yet";

    std::vector<IOxfEvent*> inFlight;
    for (int32_t i = 0; i < free; ++i)
        inFlight.push_back(new evTransaction(static_cast<TarnTransaction*>(nullptr)));
    EXPECT_EQ(pool.countFree(), 0);
    EXPECT_EQ(pool.countChunks(), chunks);
    inFlight.push_back(new evTransaction(static_cast<TarnTransaction*>(nullptr)));
    EXPECT_EQ(pool.countChunks(), chunks + 1);
    EXPECT_EQ(pool.countFree(), 1);

    // The framework frees a delivered event through destroy.
    for (IOxfEvent* event : inFlight)
        event->destroy();
    EXPECT_EQ(pool.countFree(), free + 2);
}

// A pooled event returns to the pool of its class, and the next one of that class reuses its memory.
TEST(TarnEvents, FreedPooledEventsReturnToTheirOwnPool)
{
    const int32_t arqFree = evARQ::getPool().countFree();
    const int32_t cipFree = evCIP::getPool().countFree();
    IOxfEvent* arq = new evARQ(static_cast<TarnSession*>(nullptr));
    EXPECT_EQ(evARQ::getPool().countFree(), arqFree - 1);
    EXPECT_EQ(evCIP::getPool().countFree(), cipFree);
    void* memory = arq;
    arq->destroy();
    EXPECT_EQ(evARQ::getPool().countFree(), arqFree);
    IOxfEvent* again = new evARQ(static_cast<TarnSession*>(nullptr));
    EXPECT_EQ(static_cast<void*>(again), memory);
    delete again;
    EXPECT_EQ(evARQ::getPool().countFree(), arqFree);
    EXPECT_EQ(evTransaction::PoolSize, 255);
    EXPECT_EQ(evStatus::PoolSize, 254);
    EXPECT_EQ(evReplyBootStatus::PoolSize, 2);
    EXPECT_EQ(evDisconnectedLinkLayer::PoolIncrement, 2);
}

// Triggers live on the caller's stack: the framework's destroy leaves them alone; ids repeat per class only.
TEST(TarnTriggerEvents, TriggersAreNeverFreedAndCarryTheirClassesIds)
{
    trToBoot_LinkLayerEth_Event toBoot;
    toBoot.destroy();
    EXPECT_FALSE(toBoot.getDeleteAfterConsume());
    EXPECT_EQ(toBoot.getId(), 31007);
    EXPECT_TRUE(toBoot.isTypeOf(31007));
    EXPECT_FALSE(toBoot.isTypeOf(31000));

    const IOxfEvent::ID linkIds[] = {trLcpFullDuplex_LinkLayer_Event::Id,
                                     trLcpLinkAlive_LinkLayer_Event::Id,
                                     trSetInitMode_LinkLayer_Event::Id,
                                     trSetWorkingMode_LinkLayer_Event::Id,
                                     trDisconnectedLinkLayer_LinkLayerEth_Event::Id,
                                     trMasterTransmitionEnd_LinkLayerEth_Event::Id,
                                     trReturnToApp_LinkLayerEth_Event::Id,
                                     trToBoot_LinkLayerEth_Event::Id};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(linkIds[i], 31000 + i);
    EXPECT_EQ(trSessionBackFromBoot_SessionLayerEth_Event::Id, 31000);
    EXPECT_EQ(trSessionToBoot_SessionLayerEth_Event::Id, 31001);
    EXPECT_EQ(trSegmentedSubscriptionStarted_SubscriptionProcessor_Event::Id, 31000);
    EXPECT_EQ(trSubscriptionReceived_SubscriptionProcessor_Event::Id, 31001);
    static_assert(!std::is_same<trLcpFullDuplex_LinkLayer_Event, trSessionBackFromBoot_SessionLayerEth_Event>::value,
                  "equal ids of different classes are different events");
}

// A reactive that takes no event, on the thread of another.
class TarnEventRefuser : public OMReactive {
public:
    explicit TarnEventRefuser(IOxfActive* thread) : OMReactive(thread) {}
    TakeEventStatus processEvent() override { return NotConsumed; }
};

using TarnEventDelivery = fwtest::ManualClockFramework;

// Through the framework's own delivery: consumed and discarded pooled events alike end in their pools.
TEST_F(TarnEventDelivery, ConsumedAndDiscardedPooledEventsGoBackToTheirOwnPools)
{
    const int32_t arqFree = evARQ::getPool().countFree();
    const int32_t statusFree = evStatus::getPool().countFree();
    auto* active = new fwtest::RecordingActive();
    TarnEventRefuser refuser(active);
    ASSERT_TRUE(refuser.startBehavior());
    ASSERT_TRUE(active->startBehavior());
    // Taken from their pools when made (before sending: the active thread may consume the first at once).
    auto* consumed = new evARQ(static_cast<TarnSession*>(nullptr));
    auto* refusedStatus = new evStatus(static_cast<TarnSession*>(nullptr), uint16_t(1));
    auto* refusedArq = new evARQ(static_cast<TarnSession*>(nullptr));
    EXPECT_EQ(evARQ::getPool().countFree(), arqFree - 2);
    EXPECT_EQ(evStatus::getPool().countFree(), statusFree - 1);
    ASSERT_TRUE(active->send(consumed));
    ASSERT_TRUE(refuser.send(refusedStatus));
    ASSERT_TRUE(refuser.send(refusedArq));
    ASSERT_TRUE(fwtest::drain(active));
    EXPECT_EQ(evARQ::getPool().countFree(), arqFree);
    EXPECT_EQ(evStatus::getPool().countFree(), statusFree);
    refuser.setActiveContext(nullptr);
}

} // namespace
