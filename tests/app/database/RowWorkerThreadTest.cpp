/*
 * Checks which requests a RowWorkerThread reads, which replies it hands over and whether each is
 * marked as stopped. A recording worker notes tokens instead of reading a database. The first test
 * holds the thread just before its first read with two semaphores, asks or cancels meanwhile, lets
 * it go and compares the notes once the worker is no longer busy. The second deletes the results
 * database under an idle worker and expects its thread to have ended.
 */
#include "DatasFixture.h"
#include "EventWait.h"

#include "database/RowWorkerThread.h"

#include <QList>
#include <QSemaphore>

#include <functional>
#include <mutex>
#include <utility>

namespace {

struct TokenRequest {
    quint64 token = 0;
};

struct TokenReply {
    quint64 token = 0;
};

// A worker that reads nothing: it notes the token of each request it reads and, for each reply it hands over,
// the token and whether the read was stopped.
class RecordingRowWorker : public RowWorkerThread<TokenRequest, TokenReply> {
public:
    using Delivery = std::pair<quint64, bool>;

    explicit RecordingRowWorker(Waiting waiting) : RowWorkerThread(waiting, nullptr) {}
    // Called here and not left to the base class: by the time the base destructor runs, the lists,
    // the mutex and the read() and deliver() overrides are gone.
    ~RecordingRowWorker() override { finish(); }

    void ask(quint64 token) { request(TokenRequest{token}); }

    QList<quint64> reads() const
    {
        // The worker thread may be appending while the test looks, so the list is copied under the
        // lock and the copy is returned.
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reads;
    }
    QList<Delivery> deliveries() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_deliveries;
    }

private:
    TokenReply read(TokenRequest& request) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reads.append(request.token);
        // The reply carries the request's token, which lets a delivery be matched with its read.
        return TokenReply{request.token};
    }
    void deliver(TokenReply& reply, bool stopped) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_deliveries.append({reply.token, stopped});
    }

    mutable std::mutex m_mutex;
    QList<quint64> m_reads;
    QList<Delivery> m_deliveries;
};

using Waiting = RecordingRowWorker::Waiting;

} // namespace

class RowWorkerThreadTest : public DatasFixture {};

// While the thread holds the read of request 1, the owner asks again or cancels; what is read and what is handed
// over, and with which stop, follows how the worker's requests wait.
TEST_F(RowWorkerThreadTest, WhatIsReadAndHandedOverFollowsHowRequestsWait)
{
    loaded();
    struct Case {
        const char* name;
        Waiting waiting;
        std::function<void(RecordingRowWorker&)> whileHeld;
        QList<quint64> reads;
        QList<RecordingRowWorker::Delivery> deliveries;
    };
    // In these cases request 1 is read and delivered even when it was stopped; the stop shows only
    // as true in its delivery. A request dropped while waiting leaves no trace in either list, as
    // 2 in the first case.
    const QList<Case> cases = {
        {"latest: a newer request stops the read in hand, the newest replaces the waiting one",
         Waiting::Latest,
         [](RecordingRowWorker& worker) {
             worker.ask(2);
             worker.ask(3);
         },
         {1, 3},
         {{1, true}, {3, false}}},
        {"latest: cancel stops the read in hand and drops the waiting request",
         Waiting::Latest,
         [](RecordingRowWorker& worker) {
             worker.ask(2);
             worker.cancel();
         },
         {1},
         {{1, true}}},
        {"latest: a request after cancel is read",
         Waiting::Latest,
         [](RecordingRowWorker& worker) {
             worker.cancel();
             worker.ask(2);
         },
         {1, 2},
         {{1, true}, {2, false}}},
        {"in order: the requests are read in turn and none stops another",
         Waiting::InOrder,
         [](RecordingRowWorker& worker) {
             worker.ask(2);
             worker.ask(3);
         },
         {1, 2, 3},
         {{1, false}, {2, false}, {3, false}}},
        {"in order: cancel stops the read in hand and drops the waiting requests",
         Waiting::InOrder,
         [](RecordingRowWorker& worker) {
             worker.ask(2);
             worker.ask(3);
             worker.cancel();
         },
         {1},
         {{1, true}}},
    };
    for (const Case& c : cases) {
        // A new worker for each case, so the notes start empty and the waiting mode can differ.
        RecordingRowWorker worker(c.waiting);
        // Both semaphores start at 0: entered tells the test that the thread has reached the hook,
        // release keeps the thread there.
        QSemaphore entered;
        QSemaphore release;
        bool first = true;
        worker.setBeforeReadHook([&] {
            // exchange() returns the old value: true on the first call, which goes on to wait, and
            // false afterwards, so later reads pass straight through.
            if (!std::exchange(first, false)) // only the first read is held
                return;
            entered.release();
            release.acquire();
        });
        worker.ask(1);
        // Without this wait the next requests could come before request 1 is taken up, and would
        // then replace it instead of stopping it. The bound turns a hang into a failure.
        ASSERT_TRUE(entered.tryAcquire(1, 10000)) << c.name;
        EXPECT_TRUE(worker.isBusy()) << c.name;
        c.whileHeld(worker);
        release.release();
        ASSERT_TRUE(EventWait::until([&] { return !worker.isBusy(); }, 10000)) << c.name;
        EXPECT_EQ(worker.reads(), c.reads) << c.name;
        EXPECT_EQ(worker.deliveries(), c.deliveries) << c.name;
    }
}

// The results database going stops the idle thread and waits for it before its connections close.
TEST_F(RowWorkerThreadTest, TheResultsDatabaseStopsAndJoinsItsWorkers)
{
    loaded();
    RecordingRowWorker worker(Waiting::Latest);
    worker.ask(1);
    // Waits for the read to end first, so the delivery is expected with false: the stop that
    // follows has nothing to interrupt.
    ASSERT_TRUE(EventWait::until([&] { return !worker.isBusy(); }, 10000));
    EXPECT_TRUE(worker.isRunning());
    Datas::deleteInstance();
    // Checked at once, with no wait, so it holds only if deleteInstance() returned after the
    // thread had ended.
    EXPECT_TRUE(worker.isFinished());
    EXPECT_EQ(worker.deliveries(), (QList<RecordingRowWorker::Delivery>{{1, false}}));
}
