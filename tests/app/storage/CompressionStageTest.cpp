// The compression stage on a storage queue: the forms it makes are qCompress's bytes at level 9, the queue keeps
// its order and contents, and a clear while forms are being made lands no form on a later object.
#include "AppTestSupport.h"

#include "storage/CompressionStage.h"
#include "storage/StorageStack.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

#include <memory>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace compressionstagetest {

namespace {

// Payloads that compress well, some that do not (random bytes) and some of one byte.
QByteArray payload(int n)
{
    QRandomGenerator random(static_cast<quint32>(n));
    QByteArray bytes;
    const int size = n % 7 == 0 ? 1 : 200 + n % 5000;
    for (int i = 0; i < size; ++i)
        bytes.append(n % 3 == 0 ? static_cast<char>(random.bounded(256)) : static_cast<char>('a' + i % 13));
    return bytes;
}

StorageObject object(int type, int n)
{
    StorageObject o;
    o.iId = n;
    o.iTuId = 1;
    o.eType = type;
    o.eSource = STORAGE_SOURCE_ETHERNET;
    o.baData = type == STORAGE_NEW_TU ? QByteArray("unit") : payload(n);
    return o;
}

// The kind of the n-th object of the tests' streams: results, curves and the marks between them.
int kindOf(int n)
{
    static const int kinds[] = {STORAGE_RESULT, STORAGE_CURVE, STORAGE_RESULT, STORAGE_NEW_TU, STORAGE_PSET};
    return kinds[n % 5];
}

// Every popped object is the pushed one, in push order, its stored form qCompress's bytes or none.
void expectTaken(StorageStack& stack, int first, int count, int& withForm)
{
    for (int n = first; n < first + count; ++n) {
        QElapsedTimer timer;
        timer.start();
        while (stack.isEmpty() && timer.elapsed() < 10000)
            QThread::yieldCurrentThread();
        const StorageObject o = stack.pop();
        ASSERT_EQ(o.iId, n);
        ASSERT_EQ(o.eType, kindOf(n));
        ASSERT_EQ(o.baData, object(kindOf(n), n).baData);
        if (StorageStack::hasStoredForm(o.eType) && !o.baStored.isEmpty()) {
            ASSERT_EQ(o.baStored, qCompress(o.baData, 9)) << n;
            ++withForm;
        } else {
            ASSERT_TRUE(o.baStored.isEmpty()) << n;
        }
    }
}

TEST(CompressionStageTest, FormsAreQCompressBytesAndTheQueueKeepsItsOrder)
{
    apptest::application();
    constexpr int kObjects = 1500;
    struct Case {
        const char* name;
        int threads;
        // The consumer takes the objects while they are pushed, or they are all queued before the stage starts
        // and taken once it made every form.
        bool whilePushed;
    };
    const Case cases[] = {{"one thread, all made first", 1, false},
                          {"two threads, all made first", 2, false},
                          {"two threads, taken while pushed", 2, true},
                          {"four threads, taken while pushed", 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StorageStack stack;
        CompressionStage stage(stack);
        std::unique_ptr<QThread> producer(QThread::create([&stack] {
            for (int n = 0; n < kObjects; ++n)
                stack.push(object(kindOf(n), n));
        }));
        int withForm = 0;
        if (c.whilePushed) {
            stage.start(c.threads);
            producer->start();
            expectTaken(stack, 0, kObjects, withForm);
            producer->wait();
        } else {
            producer->start();
            producer->wait();
            stage.start(c.threads);
            QElapsedTimer timer;
            timer.start();
            while (stack.formsToMake() > 0 && timer.elapsed() < 20000)
                QThread::msleep(1);
            ASSERT_EQ(stack.formsToMake(), 0);
            expectTaken(stack, 0, kObjects, withForm);
            // Three objects in five have a form, and the stage made each of them.
            EXPECT_EQ(withForm, kObjects / 5 * 3);
        }
        EXPECT_TRUE(stack.isEmpty());
        stage.stop();
    }
}

// A clear while the threads make forms drops the queued objects; the forms of the dropped ones land nowhere, and
// the objects pushed after it get their own. A stopped stage makes no more forms, and the queue hands the objects
// over without them.
TEST(CompressionStageTest, AClearDropsTheFormsBeingMadeAndAStoppedStageMakesNone)
{
    apptest::application();
    StorageStack stack;
    CompressionStage stage(stack);
    stage.start(3);
    for (int round = 0; round < 20; ++round) {
        for (int n = 0; n < 100; ++n)
            stack.push(object(kindOf(n), n));
        stack.clear();
    }
    int withForm = 0;
    for (int n = 0; n < 200; ++n)
        stack.push(object(kindOf(n), n));
    expectTaken(stack, 0, 200, withForm);
    EXPECT_TRUE(stack.isEmpty());

    stage.stop();
    for (int n = 0; n < 50; ++n)
        stack.push(object(kindOf(n), n));
    EXPECT_EQ(stack.formsToMake(), 30);
    withForm = 0;
    expectTaken(stack, 0, 50, withForm);
    EXPECT_EQ(withForm, 0);
}

} // namespace

} // namespace compressionstagetest
