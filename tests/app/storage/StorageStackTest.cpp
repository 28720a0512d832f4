// The storage queue: order, signals, copies and several producers.
#include "AppTestSupport.h"

#include "storage/StorageStack.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QThread>

#include <memory>
#include <vector>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace storagestacktest {

namespace {

StorageObject object(int type, const QByteArray& data, int id = 4, int tu = 1)
{
    StorageObject o;
    o.iId = id;
    o.iTuId = tu;
    o.eType = type;
    o.eSource = STORAGE_SOURCE_ETHERNET;
    o.baData = data;
    return o;
}

TEST(StorageStackTest, FirstInFirstOutWithEdgeSignals)
{
    apptest::application();
    StorageStack stack;
    QSignalSpy notEmpty(&stack, &StorageStack::sg_notEmpty);
    QSignalSpy empty(&stack, &StorageStack::sg_Empty);

    stack.clear();
    EXPECT_EQ(notEmpty.count() + empty.count(), 0);
    EXPECT_TRUE(stack.isEmpty());
    EXPECT_TRUE(stack.isEmpty());
    EXPECT_EQ(empty.count(), 2);

    // The producer reuses its record: the queued copies keep what was pushed.
    StorageObject reused = object(STORAGE_RESULT_TARGET, QByteArray::fromHex("02000000"));
    stack.push(reused);
    reused.eType = STORAGE_RESULT;
    reused.baData = "result";
    stack.push(reused);
    reused.baData[0] = 'X';
    EXPECT_EQ(notEmpty.count(), 1);

    ASSERT_FALSE(stack.isEmpty());
    const StorageObject first = stack.pop();
    EXPECT_EQ(first.eType, STORAGE_RESULT_TARGET);
    EXPECT_EQ(first.baData, QByteArray::fromHex("02000000"));
    EXPECT_EQ(first.iId, 4);
    EXPECT_EQ(first.iTuId, 1);
    EXPECT_EQ(first.eSource, STORAGE_SOURCE_ETHERNET);
    const StorageObject second = stack.pop();
    EXPECT_EQ(second.eType, STORAGE_RESULT);
    EXPECT_EQ(second.baData, QByteArray("result"));
    EXPECT_EQ(empty.count(), 2);
    EXPECT_TRUE(stack.isEmpty());

    stack.push(object(STORAGE_NEXT_CONTROLLER, "10.0.0.1", -1, -1));
    EXPECT_EQ(notEmpty.count(), 2);
    stack.clear();
    EXPECT_TRUE(stack.isEmpty());
    // A pop without a prior test gives an ignored, reserved kind rather than a crash.
    EXPECT_EQ(stack.pop().eType, 0);
}

TEST(StorageStackTest, SeveralProducersKeepEachOnesOrderAndWakeTheConsumer)
{
    apptest::application();
    StorageStack stack;
    constexpr int kProducers = 3;
    constexpr int kObjects = 500;
    std::vector<std::unique_ptr<QThread>> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back(QThread::create([&stack, p] {
            for (int i = 0; i < kObjects; ++i)
                stack.push(object(STORAGE_RESULT, QByteArray::number(i), p));
        }));
    }

    // The consumer waits as the storage thread does: an event loop woken by sg_notEmpty.
    QEventLoop loop;
    QObject::connect(&stack, &StorageStack::sg_notEmpty, &loop, &QEventLoop::quit);
    for (auto& producer : producers)
        producer->start();
    std::vector<int> next(kProducers, 0);
    int taken = 0;
    while (taken < kProducers * kObjects) {
        if (stack.isEmpty()) {
            loop.exec();
            continue;
        }
        const StorageObject o = stack.pop();
        ASSERT_GE(o.iId, 0);
        ASSERT_LT(o.iId, kProducers);
        EXPECT_EQ(o.baData.toInt(), next[o.iId]++);
        ++taken;
    }
    for (auto& producer : producers)
        producer->wait();
    EXPECT_TRUE(stack.isEmpty());
}

} // namespace

} // namespace storagestacktest
