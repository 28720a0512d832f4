// The walk of a transfer over controllers, tightening units and retrievers, driven by a scripted source.
#include "DatasFixture.h"
#include "FakeWalk.h"
#include "LogCapture.h"

#include "storage/StorageStack.h"
#include "transferbase/CommunicationStack.h"
#include "transferbase/ErrorObject.h"
#include "transferbase/RetrieveFinishedObject.h"

#include <QSignalSpy>
#include <QTimer>

#include <memory>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace transferwalktest {

namespace {

ControllerInfo controller(const QString& address, QList<int> units, const QString& serial = QString())
{
    ControllerInfo info;
    info.m_address = address;
    info.m_controllerName = QStringLiteral("Ctrl ") + address;
    info.m_serialNumber = serial.isEmpty() ? QStringLiteral("SN-") + address : serial;
    info.m_previousSerialNumber = info.m_serialNumber;
    info.setMacAddress(QStringLiteral("00:1B:C5:00:00:") + address.right(2));
    info.m_previousMacAddress = info.m_macAddress;
    info.m_retrieveConfiguration.iSource = 0;
    for (int unit : units)
        info.m_tighteningUnits << ControllerInfo::TighteningUnit(unit, QStringLiteral("Unit %1").arg(unit));
    return info;
}

// One transfer with retrievers in the slots of the tightening results, PSets and curves.
struct Walk {
    // Fills three slots, then hands the array to the transfer; the other slots stay null. The
    // transfer reads this same array later on, so a test may empty a slot after construction and
    // the walk passes over it. In the logs these slots show as 4 (tightening results), 5 (PSets)
    // and 7 (curves).
    Walk()
    {
        for (ETransferAction action :
             {TRANSFER_ACTION_TIGHTENING_RESULTS, TRANSFER_ACTION_PSETS, TRANSFER_ACTION_CURVES}) {
            owned.emplace_back(new FakeRetriever(action, log, &communication, &context, &storage));
            retrievers[action] = owned.back().get();
        }
        transfer.reset(new FakeTransfer(log, &communication, &context, &storage, retrievers));
    }
    // The cast holds because the constructor puts nothing but FakeRetriever objects into the
    // array. For an empty slot the result is null, so call this just for slots that are still
    // filled.
    FakeRetriever* retriever(int action) { return static_cast<FakeRetriever*>(retrievers[action]); }

    // Runs the walk to its end (or fails after a while instead of hanging).
    void run()
    {
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // Fires from the event processing inside doTransfer(). The failure is recorded first, with
        // the log up to that point, then the cancellation lets the walk end, so the remaining
        // tests still run. The timer is local to run() and cannot fire once the walk has returned.
        QObject::connect(&watchdog, &QTimer::timeout, &context, [this] {
            ADD_FAILURE() << "the walk hangs after " << log.join(QLatin1Char(' ')).toStdString();
            context.setCanceled(true);
        });
        watchdog.start(10000);
        transfer->doTransfer();
    }

    // The order of the members matters: they are destroyed in reverse, so the transfer goes first,
    // then the retrievers, and last the storage, context, communication and log that both point
    // to.
    QStringList log;
    CommunicationStack communication;
    TransferContext context;
    StorageStack storage;
    // Plain pointers without ownership; `owned` keeps the objects alive even when a test sets a
    // slot to null.
    ItemRetriever* retrievers[TRANSFER_ACTION_SLOTS] = {};
    std::vector<std::unique_ptr<FakeRetriever>> owned;
    std::unique_ptr<FakeTransfer> transfer;
};

class TransferWalk : public DatasFixture {
protected:
    void SetUp() override
    {
        DatasFixture::SetUp();
        loaded();
    }
};

// The log gives the order of the whole walk: "C:" with an address opens a controller, "U:" a unit,
// and "4:1" is the retriever in slot 4 working on unit 1. Three units with three retrievers give 1
// + 3 * 4 = 13 entries, the second controller with one unit 5 more.
TEST_F(TransferWalk, RetrieversRunInActionOrderPerUnitAndController)
{
    Walk w;
    ASSERT_TRUE(w.transfer->isReady());
    ASSERT_TRUE(w.transfer->addController(controller(QStringLiteral("10.0.0.11"), {1, 2, 3})));
    ASSERT_TRUE(w.transfer->addController(controller(QStringLiteral("10.0.0.12"), {7})));
    // Both spies are attached before run(), since the end is signalled while run() is still inside
    // doTransfer().
    QSignalSpy finished(w.transfer.get(), &Transfer::sg_transferFinished);
    QSignalSpy contextFinished(&w.context, &TransferContext::sg_transferFinished);

    w.run();

    EXPECT_EQ(w.log, QStringList({"C:10.0.0.11", "U:1", "4:1", "5:1", "7:1", "U:2", "4:2", "5:2", "7:2", "U:3", "4:3",
                                  "5:3", "7:3", "C:10.0.0.12", "U:7", "4:7", "5:7", "7:7"}));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(contextFinished.count(), 1);
    EXPECT_TRUE(w.context.isTransferFinished());
    // The retrievers got the controller's identifier and its source.
    EXPECT_EQ(w.retriever(7)->lastController(), 101);
    EXPECT_EQ(w.retriever(7)->source(), 0);
    // The last controller stays listed; a second end changes nothing.
    EXPECT_EQ(w.transfer->controllerCount(), 1);
    w.transfer->transferFinished();
    RetrieveFinishedObject late(TRANSFER_ACTION_CURVES);
    w.transfer->processRetrieveFinished(&late);
    EXPECT_EQ(finished.count(), 1);
}

// Each case raises one error type from the first retriever on unit 1 of the first controller and
// compares the whole log. Type 4 drops 5:1 and 7:1 and goes on with U:2; type 1 drops unit 2 as
// well and goes on with the second controller; type 0 drops nothing.
TEST_F(TransferWalk, ErrorNoticesSkipUnitsOrControllers)
{
    struct Case {
        int type;
        QStringList log;
    };
    const QStringList all = {"C:10.0.0.11", "U:1", "4:1",         "5:1", "7:1", "U:2", "4:2",
                             "5:2",         "7:2", "C:10.0.0.12", "U:5", "4:5", "5:5", "7:5"};
    const QStringList unitSkipped = {"C:10.0.0.11", "U:1",         "4:1", "U:2", "4:2", "5:2",
                                     "7:2",         "C:10.0.0.12", "U:5", "4:5", "5:5", "7:5"};
    const QStringList controllerSkipped = {"C:10.0.0.11", "U:1", "4:1", "C:10.0.0.12", "U:5", "4:5", "5:5", "7:5"};
    QList<Case> cases;
    for (int type : {4, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22})
        cases.append({type, unitSkipped});
    for (int type : {1, 2, 3})
        cases.append({type, controllerSkipped});
    // Other types move nothing: the retriever's own finished notice moves the walk on.
    for (int type : {0, 5, 6, 7, 8, 9, 10, 11, 14, 23, 40})
        cases.append({type, all});
    for (const Case& c : cases) {
        // A new Walk for each case, because the log grows and the context stays finished after a
        // run.
        Walk w;
        w.transfer->addController(controller(QStringLiteral("10.0.0.11"), {1, 2}));
        w.transfer->addController(controller(QStringLiteral("10.0.0.12"), {5}));
        w.retriever(4)->errors[1] = {c.type};
        // Where the error moves the walk, the retriever is kept from sending its finished notice,
        // so that the error alone accounts for the step. For the other types it must not be
        // silent: nothing would then move the walk, and the watchdog would end it.
        const bool moves = c.log != all;
        if (moves)
            w.retriever(4)->silentUnits = {1};
        w.run();
        EXPECT_EQ(w.log, c.log) << "error type " << c.type;
        EXPECT_TRUE(w.context.isTransferFinished());
    }
}

// Traces two errors in a row. Error 4 in slot 5 ends unit 1, so 7:1 is missing, and as the
// controller has no other unit the walk opens 10.0.0.12. Its connection error of type 1 skips
// units 5 and 6, and with no controller left the run ends, with a single finished signal.
TEST_F(TransferWalk, ErrorsAtTheLastUnitOrControllerEndTheRun)
{
    Walk w;
    // A unit error on a controller's only unit moves to the next controller.
    w.transfer->addController(controller(QStringLiteral("10.0.0.11"), {1}));
    w.transfer->addController(controller(QStringLiteral("10.0.0.12"), {5, 6}));
    // The controller's "C:" entry is logged even though its connection reports an error, so the
    // expected log ends with it.
    w.transfer->connectionErrors[QStringLiteral("10.0.0.12")] = 1;
    w.retriever(5)->errors[1] = {4};
    w.retriever(5)->silentUnits = {1};
    QSignalSpy finished(w.transfer.get(), &Transfer::sg_transferFinished);
    w.run();
    EXPECT_EQ(w.log, QStringList({"C:10.0.0.11", "U:1", "4:1", "5:1", "C:10.0.0.12"}));
    EXPECT_EQ(finished.count(), 1);
}

// With no controller there is no notice that could end the run, so doTransfer() itself has to
// signal the end, once.
TEST_F(TransferWalk, EmptyListEndsAtOnce)
{
    Walk w;
    QSignalSpy finished(w.transfer.get(), &Transfer::sg_transferFinished);
    w.run();
    EXPECT_TRUE(w.log.isEmpty());
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(TransferWalk, CancellingWhileWaitingEndsTheRunWithoutFurtherRequests)
{
    Walk w;
    w.transfer->addController(controller(QStringLiteral("10.0.0.11"), {1, 2}));
    w.transfer->addController(controller(QStringLiteral("10.0.0.12"), {5}));
    // The PSet retriever waits for its source; the user cancels meanwhile.
    w.retriever(5)->silentUnits = {1};
    // The timer starts when the retriever does, and the 20 ms let the walk get into its waiting
    // state first. Unit 1 is silent, so the cancellation is what ends the wait.
    w.retriever(5)->onStart = [&w] { QTimer::singleShot(20, &w.context, [&w] { w.context.setCanceled(true); }); };
    QSignalSpy finished(w.transfer.get(), &Transfer::sg_transferFinished);
    w.run();
    EXPECT_EQ(w.log, QStringList({"C:10.0.0.11", "U:1", "4:1", "5:1"}));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(w.context.isTransferFinished());

    // A notice that arrives after the cancellation starts nothing.
    RetrieveFinishedObject late(TRANSFER_ACTION_PSETS);
    w.transfer->processRetrieveFinished(&late);
    // During a run a type 4 error would open the next unit, here U:2. After the cancellation it
    // must neither queue a request nor add to the four log entries.
    ErrorObject error(4);
    w.transfer->processError(&error);
    EXPECT_TRUE(w.communication.isEmpty());
    EXPECT_EQ(w.log.size(), 4);
}

// A retriever that puts work off (the conversion of an answer, done while the source prepares the next one)
// finishes it once its request is written, and before anything the walk does next: a notice, the end of the
// run, or a storage object of the transfer's own, so that its storage objects keep their place in the queue.
TEST_F(TransferWalk, WorkPutOffIsFinishedAfterTheRequestAndBeforeWhatFollows)
{
    const int kOwnRequest = 21;
    // The expected logs start after the "C:" and "U:1" entries. In the first case R:21 is the
    // request written, D:7:1 the work put off, and A:21 the answer, which then opens U:2. In the
    // other cases D:7:1 comes straight after 7:1, before the walk moves or ends.
    const struct {
        const char* name;
        QList<int> requests;
        QList<int> errors;
        bool cancels;
        QStringList log;
    } cases[] = {
        {"own request",
         {kOwnRequest},
         {},
         false,
         {"7:1", "R:21", "D:7:1", "A:21", "U:2", "7:2", "R:21", "D:7:2", "A:21"}},
        {"finished notice", {}, {}, false, {"7:1", "D:7:1", "U:2", "7:2", "D:7:2"}},
        {"unit error", {}, {4}, false, {"7:1", "D:7:1", "U:2", "7:2", "D:7:2"}},
        {"cancelled", {}, {}, true, {"7:1", "D:7:1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Walk w;
        // With the other two slots empty, each unit logs just the curves retriever, and what
        // stands between its entries comes from the work put off.
        w.retrievers[TRANSFER_ACTION_TIGHTENING_RESULTS] = nullptr;
        w.retrievers[TRANSFER_ACTION_PSETS] = nullptr;
        w.transfer->addController(controller(QStringLiteral("10.0.0.11"), {1, 2}));
        FakeRetriever* curves = w.retriever(TRANSFER_ACTION_CURVES);
        curves->defers = true;
        curves->requests = c.requests;
        for (int unit : {1, 2})
            curves->errors[unit] = c.errors;
        if (!c.errors.isEmpty() || !c.requests.isEmpty())
            curves->silentUnits = {1, 2}; // the error, or the answer, moves the walk on
        // Unit 1 waits without any notice until the cancellation. Its work put off must still be
        // finished, so D:7:1 is logged and one storage object is queued, but unit 2 is never
        // opened.
        if (c.cancels) {
            curves->silentUnits = {1};
            curves->onStart = [&w] { QTimer::singleShot(20, &w.context, [&w] { w.context.setCanceled(true); }); };
        }
        w.run();
        EXPECT_EQ(w.log.mid(2), c.log) << w.log.join(QLatin1Char(' ')).toStdString();
        QList<int> units;
        // Popping the queue until it is empty shows one storage object per unit, in the order of
        // the units.
        while (!w.storage.isEmpty())
            units << w.storage.pop().iTuId;
        EXPECT_EQ(units, c.cancels ? QList<int>{1} : QList<int>({1, 2}));
    }

    // A storage object of the transfer's own comes after what a retriever put off.
    Walk w;
    // No run here: the retriever is started by hand, so its work is still pending when
    // pushStorage() is called, and that call has to finish it before queueing its own object.
    w.retrievers[TRANSFER_ACTION_CURVES]->init(101, 3, nullptr, nullptr);
    w.retriever(TRANSFER_ACTION_CURVES)->defers = true;
    w.retrievers[TRANSFER_ACTION_CURVES]->start();
    w.transfer->pushStorage(STORAGE_NEXT_CONTROLLER, QByteArray("10.0.0.12"));
    QList<int> kinds;
    while (!w.storage.isEmpty())
        kinds << w.storage.pop().eType;
    EXPECT_EQ(kinds, (QList<int>{FakeRetriever::kDeferredStorage, STORAGE_NEXT_CONTROLLER}));
}

// The search begins after the given action, not at it: from PSets in slot 5 it passes the empty
// slot 6 and returns slot 7. Null means that no retriever is left for the unit.
TEST_F(TransferWalk, NextRetrieverSkipsEmptySlots)
{
    Walk w;
    EXPECT_EQ(w.transfer->nexTransferActionFrom(TRANSFER_ACTION_TU_DONE), w.retrievers[4]);
    EXPECT_EQ(w.transfer->nexTransferActionFrom(TRANSFER_ACTION_PSETS), w.retrievers[7]);
    EXPECT_EQ(w.transfer->nexTransferActionFrom(TRANSFER_ACTION_CURVES), nullptr);
    w.retrievers[7] = nullptr;
    EXPECT_EQ(w.transfer->nexTransferActionFrom(TRANSFER_ACTION_PSETS), nullptr);
}

TEST_F(TransferWalk, ControllerListAndSoftwareVersions)
{
    Walk w;
    const ControllerInfo a = controller(QStringLiteral("10.0.0.11"), {1}, QStringLiteral("S1"));
    // Same address and MAC address, other serial number: the list takes it as a second controller.
    // Removing the first must leave this one, so the serial number counts in every comparison.
    ControllerInfo sameMacOtherSerial = a;
    sameMacOtherSerial.m_serialNumber = QStringLiteral("S2");
    EXPECT_TRUE(w.transfer->addController(a));
    EXPECT_FALSE(w.transfer->addController(a));
    EXPECT_TRUE(w.transfer->addController(sameMacOtherSerial));
    EXPECT_EQ(w.transfer->controllerCount(), 2);
    EXPECT_TRUE(w.transfer->containsController(sameMacOtherSerial));
    EXPECT_TRUE(w.transfer->removeController(a));
    EXPECT_FALSE(w.transfer->removeController(a));
    EXPECT_EQ(w.transfer->controllers().first().m_serialNumber, QStringLiteral("S2"));
    w.transfer->clearControllerList();
    EXPECT_EQ(w.transfer->controllerCount(), 0);

    // "1.35" counts as old while "1.4.6" does not, so the second part is not compared as the whole
    // number 35 against 4. A text that is empty or does not begin with a digit counts as not old.
    const struct {
        const char* version;
        bool old;
    } versions[] = {{"1.3.2", true},  {"0.9", true},  {"1.35", true}, {"1.0", true},
                    {"1.4.6", false}, {"2.0", false}, {"", false},    {"v1.3", false}};
    for (const auto& v : versions)
        EXPECT_EQ(Transfer::isOldSoftwareVersion(QString::fromLatin1(v.version)), v.old) << v.version;
}

// The address is cut only when six upper-case pairs stand at its start, which drops "-eth0". The
// same address in lower case keeps its ending, and one with fewer pairs is stored as given.
TEST(ControllerInfoTest, MacAddressIsCutAfterSixUpperCasePairs)
{
    const struct {
        const char* given;
        const char* stored;
    } cases[] = {{"00:1B:C5:0A:FF:12-eth0", "00:1B:C5:0A:FF:12"},
                 {"00:1b:c5:0a:ff:12-eth0", "00:1b:c5:0a:ff:12-eth0"},
                 {"00:1B:C5:0A:FF:12", "00:1B:C5:0A:FF:12"},
                 {"00:1B:C5", "00:1B:C5"},
                 {"", ""}};
    for (const auto& c : cases) {
        ControllerInfo info;
        info.setMacAddress(QString::fromLatin1(c.given));
        EXPECT_EQ(info.m_macAddress, QString::fromLatin1(c.stored)) << c.given;
    }

    // The original is changed after the copy in a text, in a list element and in a map value; the
    // copy must keep "A", "U1" and 40, as a receiver may read it long after the sender has gone
    // on.
    ControllerInfo original;
    original.m_controllerName = QStringLiteral("A");
    original.m_tighteningUnits << ControllerInfo::TighteningUnit(1, QStringLiteral("U1"));
    original.m_retrieveConfiguration.lastResults[1] = 40;
    ControllerInfo copy = original;
    original.m_controllerName = QStringLiteral("B");
    original.m_tighteningUnits.first().second = QStringLiteral("changed");
    original.m_retrieveConfiguration.lastResults[1] = 41;
    EXPECT_EQ(copy.m_controllerName, QStringLiteral("A"));
    EXPECT_EQ(copy.m_tighteningUnits.first().second, QStringLiteral("U1"));
    EXPECT_EQ(copy.m_retrieveConfiguration.lastResults.value(1), 40u);
    // The copy travels in queued signals.
    EXPECT_TRUE(QMetaType::type("ControllerInfo") != QMetaType::UnknownType);
    // The look-up by name finds a type only once it is registered, which relies on
    // registerTransferMetaTypes() having run in the test environment's SetUp(). Qt cannot queue a
    // signal whose argument type is unknown.
    EXPECT_TRUE(QMetaType::type("RetrieveConfiguration") != QMetaType::UnknownType);
    EXPECT_TRUE(QMetaType::type("ETransferAction") != QMetaType::UnknownType);
}

} // namespace

} // namespace transferwalktest
