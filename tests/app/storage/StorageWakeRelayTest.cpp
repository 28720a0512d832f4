// The storage thread's relay of wake-ups: what is announced before a wait's loop runs, on another thread or on
// the relay's own, ends that loop as soon as it runs, through the signal of each wait it ends and no other; a
// relay made and destroyed while another thread keeps announcing leaves nothing behind.
#include "AppTestSupport.h"

#include "storage/StorageStack.h"
#include "storage/StorageWakeRelay.h"
#include "transferbase/TransferContext.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>

#include <atomic>
#include <functional>
#include <thread>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace storagewakerelaytest {

namespace {

TEST(StorageWakeRelayTest, AWakeUpAnnouncedBeforeTheLoopRunsEndsIt)
{
    apptest::application();
    struct Case {
        const char* name;
        std::function<void(StorageStack&, TransferContext&)> announce;
        // The waits it ends: for work, for the transfer's write.
        bool work;
        bool write;
    };
    const Case cases[] = {
        {"object queued", [](StorageStack& stack, TransferContext&) { stack.push(StorageObject()); }, true, false},
        {"transfer finished", [](StorageStack&, TransferContext& context) { context.setTransferFinished(true); }, true,
         false},
        {"canceled", [](StorageStack&, TransferContext& context) { context.setCanceled(true); }, true, true},
        {"write waiting", [](StorageStack&, TransferContext& context) { context.setTransferWriteWaiting(true); }, true,
         false},
        {"write done", [](StorageStack&, TransferContext& context) { context.setTransferWriteWaiting(false); }, false,
         true},
    };
    for (const Case& c : cases) {
        for (const bool otherThread : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (otherThread ? " on another thread" : " on the relay's thread"));
            StorageStack stack;
            TransferContext context;
            StorageWakeRelay relay(stack, &context);
            QSignalSpy work(&relay, &StorageWakeRelay::sg_workWake);
            QSignalSpy write(&relay, &StorageWakeRelay::sg_writeWake);
            QEventLoop loop;
            QObject::connect(&relay, c.work ? &StorageWakeRelay::sg_workWake : &StorageWakeRelay::sg_writeWake, &loop,
                             &QEventLoop::quit);
            if (otherThread)
                std::thread([&] { c.announce(stack, context); }).join();
            else
                c.announce(stack, context);
            // Nothing is passed on before the loop runs, so nothing is lost before it runs.
            EXPECT_EQ(work.count() + write.count(), 0);
            // The wake ends the loop, not this bound.
            bool bounded = false;
            QTimer::singleShot(60000, &loop, [&] {
                bounded = true;
                loop.quit();
            });
            loop.exec();
            EXPECT_FALSE(bounded) << "no wake came";
            QCoreApplication::sendPostedEvents(&relay);
            EXPECT_EQ(work.count(), c.work ? 1 : 0);
            EXPECT_EQ(write.count(), c.write ? 1 : 0);
        }
    }
}

// Relays made and destroyed by the thousand while another thread announces without pause, as the transfer may
// at the end of a run: none leaves a connection or its slot behind (the leak checker's and the thread checker's
// builds tell).
TEST(StorageWakeRelayTest, ARelayDestroyedWhileAnotherThreadAnnouncesLeavesNothing)
{
    apptest::application();
    constexpr int kRelays = 20000;
    StorageStack stack;
    TransferContext context;
    std::atomic<bool> done{false};
    std::thread transfer([&] {
        while (!done) {
            context.setTransferWriteWaiting(true);
            context.setTransferWriteWaiting(false);
        }
    });
    while (context.transferWriteTurn() == 0)
        std::this_thread::yield();
    for (int i = 0; i < kRelays; ++i)
        StorageWakeRelay relay(stack, &context);
    done = true;
    transfer.join();
}

} // namespace

} // namespace storagewakerelaytest
