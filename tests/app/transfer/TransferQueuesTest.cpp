// The communication queue, the run's context and the payload helpers.
#include "AppTestSupport.h"
#include "StandInApplication.h"

#include "transferbase/CommunicationStack.h"
#include "transferbase/ContextErrorTexts.h"
#include "transferbase/ErrorObject.h"
#include "transferbase/RequestObject.h"
#include "transferbase/RetrieveFinishedObject.h"
#include "transferbase/TransferContext.h"
#include "transferbase/TransferPayload.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QSignalSpy>
#include <QThread>

#include <memory>
#include <vector>

namespace {

// Checks the parts that carry work and state between the transfer's threads: the queue of
// communication objects, the objects themselves, the context shared during a run and the helpers
// that turn values into bytes. The queue takes ownership on push and gives it back on pop, and its
// signals mark the change between empty and not empty. The context keeps flags, the user's answer
// and the error lists, and tells others of changes by signals. The tests therefore count signals
// as closely as they check values, and use real threads where delivery between threads matters.
TEST(CommunicationStackTest, KeepsOrderAndSignalsOnlyAtTheEdges)
{
    apptest::application();
    CommunicationStack stack;
    QSignalSpy notEmpty(&stack, &CommunicationStack::sg_notEmpty);
    QSignalSpy empty(&stack, &CommunicationStack::sg_Empty);

    // Popping an empty queue gives null and still emits sg_Empty, so the count starts at 1 for the
    // checks below.
    EXPECT_EQ(stack.pop(), nullptr);
    EXPECT_EQ(empty.count(), 1);

    stack.push(new RequestObject(23));
    stack.push(new RetrieveFinishedObject(4));
    stack.push(new ErrorObject(12));
    // Three pushes give one signal: only the push that finds the queue empty emits it. A consumer
    // must therefore drain the queue once woken, not take one object per signal.
    EXPECT_EQ(notEmpty.count(), 1);
    EXPECT_FALSE(stack.isEmpty());

    std::vector<int> types;
    for (int i = 0; i < 3; ++i) {
        // The caller owns what pop returns and has to delete it.
        std::unique_ptr<CommunicationObject> object(stack.pop());
        ASSERT_TRUE(object);
        types.push_back(object->getType());
        // Only the pop that takes the last object signals: the count stays 1 for the first two and
        // becomes 2 on the third.
        EXPECT_EQ(empty.count(), i == 2 ? 2 : 1);
    }
    EXPECT_EQ(types, (std::vector<int>{CommunicationObject::TYPE_REQUEST, CommunicationObject::TYPE_RETRIEVE_FINISHED,
                                       CommunicationObject::TYPE_ERROR}));
    EXPECT_TRUE(stack.isEmpty());

    // The queue had run empty, so this push is an edge again and signals a second time.
    stack.push(new ErrorObject(1));
    EXPECT_EQ(notEmpty.count(), 2);
    stack.clear();
    EXPECT_TRUE(stack.isEmpty());
    EXPECT_EQ(CommunicationObject().getType(), CommunicationObject::TYPE_NONE);
}

TEST(CommunicationStackTest, PushesFromOtherThreadsWakeTheConsumerQueued)
{
    apptest::application();
    CommunicationStack stack;
    QEventLoop loop;
    // The loop belongs to this thread and the signal is emitted on the producer's, so quit arrives
    // as a queued event. Even if the producer has pushed everything before exec is entered, the
    // event is still waiting there and ends the loop.
    QObject::connect(&stack, &CommunicationStack::sg_notEmpty, &loop, &QEventLoop::quit);
    std::unique_ptr<QThread> producer(QThread::create([&stack] {
        for (int i = 0; i < 100; ++i)
            stack.push(new RetrieveFinishedObject(i));
    }));
    producer->start();
    loop.exec();
    // The first push already ends the loop, so the producer may still be at work. Joining it here
    // guarantees that all 100 objects are present before the pops, none of which may give null.
    producer->wait();
    for (int i = 0; i < 100; ++i) {
        std::unique_ptr<CommunicationObject> object(stack.pop());
        ASSERT_TRUE(object);
        // The cast relies on the producer pushing only RetrieveFinishedObject. The actions must
        // come back as 0 to 99, in the order pushed.
        EXPECT_EQ(static_cast<RetrieveFinishedObject*>(object.get())->getAction(), i);
    }
}

TEST(RequestObjectTest, EachFormFillsItsFields)
{
    // A value that was not given reads as -1, and a parameter that was not given as an invalid
    // QVariant. With withParameters the number goes into the first parameter instead: (9, 5) has
    // value -1 and first parameter 5.
    struct Case {
        RequestObject request;
        int kind, value;
        QVariant first, second;
    };
    const QString guid = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    const Case cases[] = {
        {RequestObject(16, 2, guid, 7), 16, 2, guid, 7},
        {RequestObject(16, 2, guid), 16, 2, guid, QVariant()},
        {RequestObject(4, 3), 4, 3, QVariant(), QVariant()},
        {RequestObject(23), 23, -1, QVariant(), QVariant()},
        // An int parameter given without a value stays a parameter.
        {*std::unique_ptr<RequestObject>(RequestObject::withParameters(9, 5, guid)), 9, -1, 5, guid},
        {*std::unique_ptr<RequestObject>(RequestObject::withParameters(9, 5)), 9, -1, 5, QVariant()},
    };
    for (const Case& c : cases) {
        // Each expectation runs on the request and on a copy of it, so a field forgotten in the
        // copy constructor shows up here.
        const RequestObject copy(c.request);
        for (const RequestObject* r : {&c.request, &copy}) {
            EXPECT_EQ(r->getType(), CommunicationObject::TYPE_REQUEST);
            EXPECT_EQ(r->getKind(), c.kind);
            EXPECT_EQ(r->getValue(), c.value);
            EXPECT_EQ(r->getFirstParameter(), c.first);
            EXPECT_EQ(r->getSecondParameter(), c.second);
            // Validity is compared on its own, so that a missing parameter is told apart from one
            // that holds a default value.
            EXPECT_EQ(r->getFirstParameter().isValid(), c.first.isValid());
        }
    }
    RequestObject assigned(1);
    // The target starts without parameters, so the 7 read below can only have come through the
    // assignment.
    assigned = cases[0].request;
    EXPECT_EQ(assigned.getSecondParameter(), QVariant(7));
    ErrorObject error(3);
    error = ErrorObject(15);
    EXPECT_EQ(error.getErrorType(), 15);
}

// An object that is not the application sends an answer-like signal.
class OtherSender : public QObject {
    Q_OBJECT
signals:
    // Same name and argument as the application's signal, so the sender is the only difference the
    // context can go by.
    void sg_ControllerUpdateAnswer(bool accept);
};

TEST(TransferContextTest, FlagsSignalOnlyWhenSet)
{
    apptest::application();
    TransferContext context;
    QSignalSpy canceled(&context, &TransferContext::sg_canceled);
    QSignalSpy finished(&context, &TransferContext::sg_transferFinished);
    QSignalSpy retrieved(&context, &TransferContext::sg_retrieveFinished);

    context.setCanceled(false);
    context.setTransferFinished(false);
    context.setRetrievedFinished(false);
    // Setting a flag to false must stay silent, or the reset before a run would look like a
    // cancellation or an end.
    EXPECT_EQ(canceled.count() + finished.count() + retrieved.count(), 0);

    context.setCanceled(true);
    context.setTransferFinished(true);
    context.setRetrievedFinished(true);
    EXPECT_EQ(canceled.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(retrieved.count(), 1);
    EXPECT_TRUE(context.isCanceled() && context.isTransferFinished() && context.isRetrieveFinished());
}

TEST(TransferContextTest, OnlyTheApplicationsAnswerWakesTheWaitingTransfer)
{
    StandInApplication* app = StandInApplication::instance();
    ASSERT_TRUE(app);
    TransferContext context;
    QSignalSpy answered(&context, &TransferContext::sg_updateControllerAnswer);

    // The reset before a run: a direct call sets both flags and wakes nobody.
    context.setUpdateAccepted(false);
    EXPECT_TRUE(context.isUpdateAnswered());
    EXPECT_FALSE(context.isUpdateAccepted());
    context.setUpdateAccepted(true);
    EXPECT_TRUE(context.isUpdateAccepted());
    EXPECT_EQ(answered.count(), 0);

    // Another object's signal records the answer but does not count as the user's.
    OtherSender other;
    // Connected directly, so the slot runs inside the emit and the flags can be checked right
    // after it.
    QObject::connect(&other, &OtherSender::sg_ControllerUpdateAnswer, &context, &TransferContext::setUpdateAccepted);
    // Clears the answered flag left by the direct calls above; without this the next checks would
    // pass on the old answer.
    context.clearUpdateAnswered();
    EXPECT_FALSE(context.isUpdateAnswered());
    emit other.sg_ControllerUpdateAnswer(false);
    EXPECT_TRUE(context.isUpdateAnswered());
    EXPECT_EQ(answered.count(), 0);

    // The application object's answer does, also when it arrives queued.
    QObject::connect(app, &StandInApplication::sg_ControllerUpdateAnswer, &context, &TransferContext::setUpdateAccepted,
                     Qt::QueuedConnection);
    context.clearUpdateAnswered();
    app->setAnswer(true, true);
    app->onControllerUpdateRequest(QStringLiteral("F>A>W>C"));
    // The answer has been sent but is only queued, so nothing has changed yet. The wait below runs
    // the event loop that delivers it.
    EXPECT_FALSE(context.isUpdateAnswered());
    ASSERT_TRUE(answered.wait(2000));
    EXPECT_TRUE(context.isUpdateAnswered());
    EXPECT_TRUE(context.isUpdateAccepted());
    EXPECT_EQ(answered.count(), 1);
}

TEST(TransferContextTest, ErrorListsAndCurrentController)
{
    apptest::application();
    TransferContext context;
    context.setCurrentController(QStringLiteral("Line 1"), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(context.getCurrentControllerName(), QStringLiteral("Line 1"));
    EXPECT_EQ(context.getCurrentControllerAddress(), QStringLiteral("10.0.0.5"));

    context.addTransferError(
        ContextError(20, QStringLiteral("Line 1"), QStringLiteral("10.0.0.5"), QStringLiteral("F>A>W>Line 1")));
    // Storage errors go into a list of their own. The forms differ in what they leave out: without
    // a unit getTighteningUnit gives -1, and without a value getValue is invalid.
    context.addStorageError(ContextError(23, 2, QStringLiteral("Line 1"), QStringLiteral("10.0.0.5")));
    context.addStorageError(ContextError(22, 3, QStringLiteral("Line 1"), QStringLiteral("10.0.0.5"), 9));
    const QList<ContextError> transfer = context.getTransferErrors();
    const QList<ContextError> storage = context.getStorageErrors();
    ASSERT_EQ(transfer.size(), 1);
    ASSERT_EQ(storage.size(), 2);
    EXPECT_EQ(transfer[0].getCode(), 20);
    EXPECT_EQ(transfer[0].getTighteningUnit(), -1);
    EXPECT_EQ(transfer[0].getValue().toString(), QStringLiteral("F>A>W>Line 1"));
    EXPECT_EQ(storage[0].getTighteningUnit(), 2);
    EXPECT_FALSE(storage[0].getValue().isValid());
    EXPECT_EQ(storage[1].getValue(), QVariant(9));
    EXPECT_EQ(storage[1].getControllerName(), QStringLiteral("Line 1"));

    // A single string after the code is taken as the address, not the name.
    const ContextError addressOnly(7, QStringLiteral("10.0.0.9"));
    EXPECT_TRUE(addressOnly.getControllerName().isEmpty());
    EXPECT_EQ(addressOnly.getControllerAddress(), QStringLiteral("10.0.0.9"));

    context.clearErrors();
    EXPECT_TRUE(context.getTransferErrors().isEmpty());
    EXPECT_TRUE(context.getStorageErrors().isEmpty());
}

// The storage thread and a look-up of the transfer may both end a run for one held file: the results not stored
// are told once a run for a controller (the first telling kept), for each controller that lost some, and again in
// the next run; other errors are all kept.
TEST(TransferContextTest, ResultsNotStoredAreToldOnceARunForEachController)
{
    apptest::application();
    const QString held = TransferContext::heldFileCause(QStringLiteral("/data/datas.db"));
    // The units tell the errors apart in the results: -1 for the look-up, 2 for the storage. Their
    // causes differ too, yet the second is still dropped, so neither unit nor cause makes it a new
    // telling.
    const ContextError lookUp(TRANSFER_ERROR_RESULTS_NOT_STORED, -1, QStringLiteral("ctrl"), QStringLiteral("10.0.0.1"),
                              held);
    const ContextError storage(TRANSFER_ERROR_RESULTS_NOT_STORED, 2, QStringLiteral("ctrl"), QStringLiteral("10.0.0.1"),
                               QStringLiteral("another program kept the results file"));
    const ContextError otherController(TRANSFER_ERROR_RESULTS_NOT_STORED, 1, QStringLiteral("other"),
                                       QStringLiteral("10.0.0.2"), held);
    const ContextError wrapped(TRANSFER_ERROR_RESULT_COUNTER_WRAPPED, 2, QStringLiteral("ctrl"),
                               QStringLiteral("10.0.0.1"), QStringLiteral("first 9, last 2"));
    const struct {
        const char* name;
        QList<ContextError> told;
        // When set, clearErrors is called before the last error, which is how a new run begins.
        // The look-up's entry is gone by then, so the storage's is kept and the list reads {2}.
        bool newRunBeforeLast;
        // The units of the errors kept, in order.
        QList<int> kept;
    } cases[] = {
        {"the look-up, then the storage", {lookUp, storage}, false, {-1}},
        {"the storage, then the look-up", {storage, lookUp}, false, {2}},
        {"another controller's", {lookUp, otherController}, false, {-1, 1}},
        {"again in the next run", {lookUp, storage}, true, {2}},
        {"other errors beside it", {wrapped, lookUp, wrapped, storage}, false, {2, -1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh context for each case, so that an error told in one does not suppress one in the
        // next.
        TransferContext context;
        for (int i = 0; i < c.told.size(); ++i) {
            if (c.newRunBeforeLast && i == c.told.size() - 1)
                context.clearErrors();
            context.addTransferError(c.told.at(i));
        }
        QList<int> kept;
        for (const ContextError& error : context.getTransferErrors())
            kept << error.getTighteningUnit();
        // In the last case wrapped is kept both times and lookUp once, while storage is dropped as
        // a repeat for the same controller: {2, -1, 2}.
        EXPECT_EQ(kept, c.kept);
    }
}

// Two threads wait for the held results file over and over (the transfer's statements and the storage thread's): the
// indicator, told queued on the GUI thread, goes on and off in turn and is off at the end, never left on nor told
// off while the other still waits.
TEST(TransferContextTest, TheHeldFileIndicatorFollowsTheWaitsOfTwoThreads)
{
    apptest::application();
    TransferContext context;
    QObject receiver;
    QList<bool> told;
    // The receiver lives on this thread, so the list is changed only here although the signals
    // come from two others. Queued delivery also keeps the order in which they were posted, which
    // is what the test judges.
    QObject::connect(
        &context, &TransferContext::sg_resultsFileHeld, &receiver, [&told](bool held) { told << held; },
        Qt::QueuedConnection);
    const int waits = 20000;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back(QThread::create([&context] {
            for (int i = 0; i < waits; ++i) {
                // The two threads' waits overlap at random: one may release while the other still
                // holds, and the indicator must then stay on.
                context.setResultsFileHeld(true);
                context.setResultsFileHeld(false);
            }
        }));
        threads.back()->start();
    }
    for (const auto& thread : threads)
        ASSERT_TRUE(thread->wait(60000));
    // Both threads have ended, so every signal is already queued and this call delivers them all
    // without an event loop.
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_FALSE(context.isResultsFileHeld());
    ASSERT_FALSE(told.isEmpty());
    int outOfTurn = 0;
    // Even positions must be on and odd ones off. On, off, on, off counts 0; on, on, off counts 2,
    // since everything after a repeated signal is shifted by one.
    for (int i = 0; i < told.size(); ++i)
        outOfTurn += told.at(i) != (i % 2 == 0) ? 1 : 0;
    EXPECT_EQ(outOfTurn, 0) << told.size() << " signals";
    EXPECT_FALSE(told.last());
}

TEST(TransferPayloadTest, CountsAndPlaceLists)
{
    struct Case {
        int value;
        QByteArray bytes;
    };
    // The number is written as four bytes, lowest first: 258 is 0x0102 and becomes 02 01 00 00.
    const Case cases[] = {
        {258, QByteArray::fromHex("02010000")},
        {0, QByteArray::fromHex("00000000")},
        {-1, QByteArray::fromHex("ffffffff")},
        {0x12345678, QByteArray::fromHex("78563412")},
    };
    for (const Case& c : cases) {
        // The buffer starts with other content to show that the helper replaces it and does not
        // append.
        QByteArray payload("left over");
        intToPayload(c.value, payload);
        EXPECT_EQ(payload, c.bytes) << c.value;
    }

    // A non-ASCII letter and a null string are included because both must survive the round trip,
    // and the null one must not shorten the list.
    const QStringList place{QStringLiteral("Factory"), QStringLiteral("Line é"), QString(), QStringLiteral("Ctrl")};
    QByteArray payload;
    stringListToPayload(place, &payload);
    // Here the count comes highest byte first, as QDataStream writes it by default, unlike the
    // numbers from intToPayload.
    EXPECT_EQ(payload.left(4), QByteArray::fromHex("00000004"));
    QDataStream in(payload);
    QStringList read;
    in >> read;
    EXPECT_EQ(read, place);
    EXPECT_EQ(in.status(), QDataStream::Ok);
}

} // namespace

#include "TransferQueuesTest.moc"
