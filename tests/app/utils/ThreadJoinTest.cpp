#include "AppTestSupport.h"

#include "utils/ThreadJoin.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QThread>

#include <memory>

namespace {

// Waits, without joining, until thread has ended: join then finds it ended long before, as the next transfer
// run finds the threads of the last one (Qt then tells the end through its own lock alone).
void awaitEnd(const QThread& thread)
{
    QDeadlineTimer deadline(20000);
    while (!thread.isFinished() && !deadline.hasExpired())
        QThread::msleep(2);
    ASSERT_TRUE(thread.isFinished());
}

// A thread of its own run function that counts its runs in a plain member.
class CountingThread : public QThread {
public:
    int runs = 0;

protected:
    void run() override { ++runs; }
};

// What a thread wrote before its end is the owner's to read and change once join returns, run after run: the
// thread checker's build reports any write that join does not order before the owner's use.
TEST(ThreadJoin, WhatAThreadWroteIsTheOwnersAfterEachJoin)
{
    apptest::application();
    CountingThread thread;
    ThreadJoin::markEnd(thread);
    for (int run = 1; run <= 3; ++run) {
        thread.runs = 10 * run;
        thread.start();
        awaitEnd(thread);
        ASSERT_TRUE(ThreadJoin::join(thread));
        EXPECT_EQ(thread.runs, 10 * run + 1);
    }
}

// An object that worked in a thread's event loop is the owner's to read and delete after the loop quit and
// join returned, as the transfer's worker is.
TEST(ThreadJoin, AnObjectOfAnEventLoopThreadIsTheOwnersAfterJoin)
{
    apptest::application();
    QThread thread;
    ThreadJoin::markEnd(thread);
    auto worker = std::make_unique<QObject>();
    worker->moveToThread(&thread);
    QString written;
    QObject::connect(&thread, &QThread::started, worker.get(), [&] {
        written = QStringLiteral("done");
        worker->setObjectName(written);
        thread.quit();
    });
    thread.start();
    awaitEnd(thread);
    ASSERT_TRUE(ThreadJoin::join(thread));
    EXPECT_EQ(written, QStringLiteral("done"));
    EXPECT_EQ(worker->objectName(), QStringLiteral("done"));
    worker.reset();
}

} // namespace
