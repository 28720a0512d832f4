// The Ethernet transfer against simulated controllers over loopback TLS: identification by software version,
// records, the update question, connection, TLS (settings, verification, plain fall-back) and protocol errors,
// and the requests of the walk.
#include "EthernetLoopback.h"
#include "FakeWalk.h"
#include "HandshakeHoldingRelay.h"
#include "HeldReadBesideACommit.h"
#include "HeldThread.h"
#include "HeldWriteTransaction.h"
#include "LogCapture.h"
#include "StandInApplication.h"

#include "protocol/PingReadingReplyData.h"
#include "storage/StorageStack.h"
#include "transferbase/CommunicationStack.h"
#include "transferbase/ContextErrorTexts.h"
#include "transferbase/ErrorObject.h"
#include "transferbase/RetrieveFinishedObject.h"
#include "transfer/TransferEthernet.h"

#include <QFile>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>

namespace {

using namespace ethernettest;

// A retriever that also takes the protocol errors the transfer hands on: "E<action>:<error>:<frame>" in the log,
// then the unit is given up.
class ErrorTakingRetriever : public FakeRetriever {
    Q_OBJECT

public:
    ErrorTakingRetriever(ETransferAction action, QStringList& log, CommunicationStack* communication,
                         TransferContext* context, StorageStack* storage)
        : FakeRetriever(action, log, communication, context, storage), m_errors(log), m_eAction(action)
    {
    }

public slots:
    void ethernetError(int, int iErrorId, int iFrameId)
    {
        m_errors << QStringLiteral("E%1:%2:%3").arg(m_eAction).arg(iErrorId).arg(iFrameId);
        pushError(Transfer::ERROR_TIGHTENING_UNIT);
    }

private:
    QStringList& m_errors;
    ETransferAction m_eAction;
};

// A thread of its own for the simulated controllers, which answer in it while the walk's thread is held up.
struct PeerThread {
    PeerThread()
    {
        context.moveToThread(&thread);
        thread.start();
    }
    ~PeerThread()
    {
        thread.quit();
        thread.wait();
    }
    QThread thread;
    QObject context;
};

// One Ethernet transfer with retrievers in the slots of the tightening results, PSets and curves, walked on the
// test's thread (the simulated controllers are served by the walk's own event loop).
struct EthernetWalk {
    explicit EthernetWalk(const ClientTlsSettings& tls)
    {
        for (ETransferAction action :
             {TRANSFER_ACTION_TIGHTENING_RESULTS, TRANSFER_ACTION_PSETS, TRANSFER_ACTION_CURVES})
            retrievers[action] = new FakeRetriever(action, log, &communication, &context, &storage);
        transfer = std::make_unique<TransferEthernet>(&communication, &context, &storage, retrievers);
        transfer->getCommClient()->setTlsSettings(tls);
        transfer->getCommClient()->setReconnectionDelays(20, 160);
        transfer->setControllerLocation({QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});
        // The user answers as the stand-in application is told to, later, as across threads.
        QObject::connect(transfer.get(), &Transfer::sg_controllerUpdateRequest, StandInApplication::instance(),
                         &StandInApplication::onControllerUpdateRequest, Qt::QueuedConnection);
    }
    ~EthernetWalk()
    {
        transfer.reset();
        for (ItemRetriever* retriever : retrievers)
            delete retriever;
    }

    void add(const QString& address, const QString& mac = QString(), const QString& serial = QString())
    {
        ControllerInfo info;
        info.m_address = address;
        info.m_controllerName = QStringLiteral("Listed ") + address;
        info.m_serialNumber = info.m_previousSerialNumber = serial;
        info.setMacAddress(mac);
        info.m_previousMacAddress = info.m_macAddress;
        transfer->addController(info);
    }

    void run()
    {
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, &context, [this] {
            ADD_FAILURE() << "the walk hangs after " << log.join(QLatin1Char(' ')).toStdString();
            context.setCanceled(true);
        });
        watchdog.start(30000);
        transfer->doTransfer();
    }

    // The kinds of the storage objects pushed so far (the queue is emptied).
    QList<int> storageKinds()
    {
        QList<int> kinds;
        while (!storage.isEmpty())
            kinds << storage.pop().eType;
        return kinds;
    }
    QList<int> errorCodes() const
    {
        QList<int> codes;
        for (const ContextError& error : context.getTransferErrors())
            codes << error.getCode();
        return codes;
    }
    QList<int> storageErrorCodes() const
    {
        QList<int> codes;
        for (const ContextError& error : context.getStorageErrors())
            codes << error.getCode();
        return codes;
    }
    // The notices and requests left on the queue, as "N<type>", "R<kind>:<value>" or "F<action>".
    QStringList queued()
    {
        QStringList out;
        while (!communication.isEmpty()) {
            std::unique_ptr<CommunicationObject> object(communication.pop());
            if (object->getType() == CommunicationObject::TYPE_ERROR)
                out << QStringLiteral("N%1").arg(static_cast<ErrorObject*>(object.get())->getErrorType());
            else if (object->getType() == CommunicationObject::TYPE_REQUEST)
                out << QStringLiteral("R%1:%2")
                           .arg(static_cast<RequestObject*>(object.get())->getKind())
                           .arg(static_cast<RequestObject*>(object.get())->getValue());
            else
                out << QStringLiteral("F%1").arg(static_cast<RetrieveFinishedObject*>(object.get())->getAction());
        }
        return out;
    }

    QStringList log;
    CommunicationStack communication;
    TransferContext context;
    StorageStack storage;
    ItemRetriever* retrievers[TRANSFER_ACTION_SLOTS] = {};
    std::unique_ptr<TransferEthernet> transfer;
};

// A controller read in time: its session acknowledged once, its steps walked, no error, nothing for the storage
// thread's connection errors.
void expectReadInTime(EthernetWalk& walk, int acknowledged, const char* toldAsNot)
{
    EXPECT_EQ(walk.errorCodes(), QList<int>{}) << toldAsNot;
    EXPECT_EQ(acknowledged, 1);
    EXPECT_EQ(walk.storageKinds().count(STORAGE_CONNECTION_ERROR), 0);
    EXPECT_EQ(walk.log, QStringList({"4:1", "5:1", "7:1"}));
}

class TransferEthernetTest : public EthernetLoopback {
protected:
    void SetUp() override
    {
        EthernetLoopback::SetUp();
        StandInApplication::instance()->setAnswer(true, true);
        StandInApplication::instance()->clearQuestions();
    }
    void TearDown() override
    {
        StandInApplication::instance()->setAnswer(true, true);
        EthernetLoopback::TearDown();
    }
    QStringList row(const QString& serial)
    {
        QStringList out;
        for (const QVariant& value :
             column(QStringLiteral(
                        "SELECT ctrl_name || '|' || ctrl_type || '|' || ctrl_softVers || '|' || ctrl_MAC || '|' "
                        "|| ctrl_isWorkgroup FROM Controllers_table WHERE ctrl_serial = '%1'")
                        .arg(serial)))
            out << value.toString();
        return out;
    }
    // Listens for press and stores it by a first walk; its row's identifier.
    int storedByAFirstWalk(IdentifiedController& press)
    {
        listenTls(press.controller);
        EthernetWalk first(tlsSettings());
        first.add(addressOf(press.controller), press.identity.mac, press.identity.serial);
        first.run();
        return column(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table")).value(0).toInt();
    }
    QVariantList units(const QString& serial)
    {
        return column(QStringLiteral("SELECT tUnint_ID FROM TighteningUnits_table JOIN Controllers_table ON "
                                     "tUnint_cUniqueIdentifier = ctrl_uniqueIdentifier WHERE ctrl_serial = '%1' "
                                     "ORDER BY tUnint_ID")
                          .arg(serial));
    }
};

TEST_F(TransferEthernetTest, IdentificationFollowsTheSoftwareVersionAndTheType)
{
    struct Case {
        const char* what;
        Identity who;
        bool macKnown;
        QList<int> frames; // requests the controller gets, in order
        const char* stored; // name|type|version|MAC|workgroup
        QStringList walk;
    };
    auto with = [](int n, const char* version, int type, int role = 0) {
        Identity who;
        who.serial = QStringLiteral("SN%1").arg(n);
        who.mac = QStringLiteral("00:1B:C5:00:00:%1").arg(n, 2, 10, QLatin1Char('0'));
        who.name = QStringLiteral("Press %1").arg(n);
        who.softVersion = QString::fromLatin1(version);
        who.type = type;
        who.workgroupRole = role;
        return who;
    };
    const QStringList unit1{"4:1", "5:1", "7:1"};
    std::vector<Case> cases = {
        {"recent, workgroup",
         with(1, "1.5.0.0", 1, 1),
         true,
         {203, 201, 320},
         "Press 1|1|1.5.0.0|00:1B:C5:00:00:01|1",
         unit1},
        {"MAC unknown",
         with(2, "1.5.0.0", 1, 2),
         false,
         {209, 203, 201, 320},
         "Press 2|1|1.5.0.0|00:1B:C5:00:00:02|0",
         unit1},
        {"1.4.6.9", with(3, "1.4.6.9", 1), true, {203, 320}, "Press 3|1|1.4.6.9|00:1B:C5:00:00:03|0", unit1},
        {"1.4.7", with(4, "1.4.7", 1), true, {203, 320}, "Press 4|1|1.4.7|00:1B:C5:00:00:04|0", unit1},
        {"XXXX", with(5, "XXXX", 2), true, {203, 201, 320}, "Press 5|2|XXXX|00:1B:C5:00:00:05|0", unit1},
        {"type 9", with(6, "1.5.0.0", 9), true, {203, 320}, "Press 6|9|1.5.0.0|00:1B:C5:00:00:06|0", unit1},
        {"1.3.7", with(7, "1.3.7", 1), true, {203, 205}, "Press 7|1|1.3.7|00:1B:C5:00:00:07|0", {"4:0", "5:0", "7:0"}},
        {"type 5", with(8, "1.4.0", 5), true, {203, 320}, "Press 8|-1|1.4.0|00:1B:C5:00:00:08|0", unit1},
        {"blank name", with(9, "1.4.0", 1), true, {203, 320}, "No Name|1|1.4.0|00:1B:C5:00:00:09|0", unit1},
        {"type 8", with(10, "1.3.0", 8), true, {203, 201, 320}, "Press 10|8|2.0.0.0|00:1B:C5:00:00:10|0", unit1},
        {"units 3, 1, 2",
         with(11, "1.4.0", 1),
         true,
         {203, 320},
         "Press 11|1|1.4.0|00:1B:C5:00:00:11|0",
         {"4:1", "5:1", "7:1", "4:2", "5:2", "7:2", "4:3", "5:3", "7:3"}},
    };
    cases[8].who.name = QStringLiteral("   ");
    cases[9].who.hatVersion = QStringLiteral("2.0.0.0");
    cases[10].who.units = {{3, "C"}, {1, "A"}, {2, "B"}};

    for (const Case& c : cases) {
        IdentifiedController press(c.who);
        listenTls(press.controller);
        EthernetWalk walk(tlsSettings());
        walk.add(addressOf(press.controller), c.macKnown ? c.who.mac : QString(), c.who.serial);
        walk.run();
        EXPECT_EQ(press.frames, c.frames) << c.what;
        EXPECT_EQ(row(c.who.serial), QStringList{c.stored}) << c.what;
        EXPECT_EQ(walk.log, c.walk) << c.what;
        EXPECT_TRUE(walk.errorCodes().isEmpty()) << c.what;
        const QList<int> kinds = walk.storageKinds();
        EXPECT_EQ(kinds.first(), STORAGE_NEXT_CONTROLLER) << c.what;
        EXPECT_EQ(kinds.count(STORAGE_TU_COUNT), 1) << c.what;
        EXPECT_EQ(kinds.contains(STORAGE_CONTROLLER_WORKGROUP), c.who.workgroupRole == 1) << c.what;
        EXPECT_EQ(units(c.who.serial).size(), c.walk.size() / 3) << c.what;
    }
}

// A new workgroup controller while another thread holds a write transaction on its own connection, as the
// storage thread does while it stores what the transfer pushed: taken when the workgroup request reaches the
// controller, ended before the units are asked. The flag waits for the commit; held past the busy time-out, it is
// the controller's storage error and the walk goes on. That hold lasts until the unit list is asked, which the
// transfer does only once the flag's write has given up: a fixed hold would assume how fast a loaded machine gets
// there, and blocking the walk's thread until it ran out would eat into the time the controller's answer has.
TEST_F(TransferEthernetTest, TheWorkgroupFlagWaitsForTheStorageThreadsTransaction)
{
    struct Case {
        const char* what;
        int timeoutMs;
        int holdMs;
        const char* stored; // name|type|version|MAC|workgroup
        QList<int> storageErrors;
    };
    const Case cases[] = {
        {"held shorter than the time-out",
         GenericDataBase::kBusyTimeoutMs,
         300,
         "Press|1|1.5.0.0|00:1B:C5:00:00:21|1",
         {}},
        {"held past the time-out",
         150,
         apptest::HeldWriteTransaction::kUntilFinished,
         "Press|1|1.5.0.0|00:1B:C5:00:00:22|0",
         {STORAGE_ERROR_CANT_UPDATE_SYSTEM}},
    };
    int n = 21;
    for (const Case& c : cases) {
        apptest::BusyTimeoutScope timeout(c.timeoutMs);
        // Reopened: every connection of the file takes the time-out.
        ASSERT_TRUE(Datas::getInstance()->loadUserDataBase(defaultPath()));
        Identity who;
        who.serial = QStringLiteral("SN%1").arg(n);
        who.mac = QStringLiteral("00:1B:C5:00:00:%1").arg(n++);
        who.workgroupRole = 1;
        IdentifiedController press(who);
        listenTls(press.controller);
        apptest::HeldWriteTransaction storage(c.holdMs);
        QObject::connect(&press.controller, &SimulatedController::frameReceived, &press.controller,
                         [&storage](int frame) {
                             // Answered already; the transfer reads the answer once this returns.
                             if (frame == 201)
                                 storage.take();
                             else if (frame == 320 && storage.taken())
                                 storage.finish();
                         });
        EthernetWalk walk(tlsSettings());
        walk.add(addressOf(press.controller), who.mac, who.serial);
        walk.run();
        EXPECT_TRUE(storage.finish()) << c.what;
        EXPECT_EQ(press.frames, QList<int>({203, 201, 320})) << c.what;
        EXPECT_EQ(row(who.serial), QStringList{c.stored}) << c.what;
        EXPECT_EQ(walk.storageErrorCodes(), c.storageErrors) << c.what;
        EXPECT_TRUE(walk.errorCodes().isEmpty()) << c.what;
        EXPECT_EQ(units(who.serial), QVariantList{1}) << c.what;
    }
}

TEST_F(TransferEthernetTest, StoredControllerIsUpdatedOnlyAfterTheUsersYes)
{
    StandInApplication* app = StandInApplication::instance();
    IdentifiedController press;
    listenTls(press.controller);
    {
        EthernetWalk first(tlsSettings());
        first.add(addressOf(press.controller), press.identity.mac, press.identity.serial);
        first.run();
    }
    ASSERT_EQ(units(press.identity.serial), QVariantList{1});
    press.identity.name = QStringLiteral("Renamed");
    press.identity.units = {{1, "A"}, {2, "B"}};

    struct Case {
        const char* what;
        bool answered;
        bool accept;
        QStringList walk;
        QVariantList storedUnits;
    };
    const Case cases[] = {
        {"no", true, false, {}, {1}},
        {"cancelled", false, false, {}, {1}},
        {"yes", true, true, {"4:1", "5:1", "7:1", "4:2", "5:2", "7:2"}, {1, 2}},
    };
    for (const Case& c : cases) {
        EthernetWalk walk(tlsSettings());
        app->clearQuestions();
        app->setAnswer(c.answered, c.accept);
        // Left unanswered, the question is ended by a cancel once it has been asked.
        if (!c.answered)
            QObject::connect(
                walk.transfer.get(), &Transfer::sg_controllerUpdateRequest, &walk.context,
                [&walk] { walk.context.setCanceled(true); }, Qt::QueuedConnection);
        walk.add(addressOf(press.controller), press.identity.mac, press.identity.serial);
        LogCapture capture;
        walk.run();
        const bool ignored = capture.contains("Controller ignored");
        EXPECT_EQ(ignored, !c.accept) << c.what;
        EXPECT_EQ(app->questions(), QStringList{"F>L>W>Press"}) << c.what;
        EXPECT_EQ(walk.log, c.walk) << c.what;
        EXPECT_EQ(units(press.identity.serial), c.storedUnits) << c.what;
        EXPECT_EQ(row(press.identity.serial).value(0).section('|', 0, 0), c.accept ? "Renamed" : "Press") << c.what;
    }
}

// An accepted update reads the stored controller's last result numbers while another program's commit waits behind
// another's read (new reads refused), from the user's answer on past the busy time-out: the read waits for the file,
// told, and the units are retrieved from the numbers stored. Without them a unit would be read as new, from its
// newest results alone, and those between would never be read: a run canceled during the wait retrieves no unit,
// and the controller's failure is told.
TEST_F(TransferEthernetTest, AnAcceptedUpdateWaitsForAHeldFileToReadTheStoredNumbers)
{
    const int busyMs = 100;
    const apptest::BusyTimeoutScope busy(busyMs);
    // Every connection opened with the short busy time-out.
    TearDown();
    SetUp();
    IdentifiedController press;
    const int storedId = storedByAFirstWalk(press);
    sql({QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                        "res_cUniqueIdentifier, res_tuID) VALUES ('11', '12', 40, %1, 1)")
             .arg(storedId)});
    for (const bool canceled : {false, true}) {
        SCOPED_TRACE(canceled ? "canceled during the wait" : "read after the wait");
        EthernetWalk walk(tlsSettings());
        apptest::HeldReadBesideACommit held(defaultPath(), 3 * busyMs);
        if (canceled)
            apptest::cancelAtTheFirstWaitForTheFile(walk.context);
        else
            held.letGoOnceTold(walk.context);
        QObject::connect(
            walk.transfer.get(), &Transfer::sg_controllerUpdateRequest, &walk.context, [&held] { held.begin(); },
            Qt::DirectConnection);
        walk.add(addressOf(press.controller), press.identity.mac, press.identity.serial);
        walk.run();
        held.release();
        EXPECT_TRUE(held.finish());
        const QList<int> storageErrors = walk.storageErrorCodes();
        if (canceled) {
            EXPECT_EQ(walk.log, QStringList());
            EXPECT_EQ(storageErrors, QList<int>{STORAGE_ERROR_CANT_TEST_SYSTEM});
            continue;
        }
        EXPECT_EQ(walk.log, QStringList({"4:1", "5:1", "7:1"}));
        const auto* results = static_cast<FakeRetriever*>(walk.retrievers[TRANSFER_ACTION_TIGHTENING_RESULTS]);
        EXPECT_EQ(results->lastResultsAtStart, (QMap<int, unsigned int>{{1, 40u}}));
        EXPECT_EQ(walk.errorCodes(), QList<int>{TRANSFER_WARNING_RESULTS_FILE_HELD});
        EXPECT_TRUE(storageErrors.isEmpty());
    }
}

TEST_F(TransferEthernetTest, UpdateAnsweredByAnotherControllerIsRefused)
{
    IdentifiedController press;
    const int storedId = storedByAFirstWalk(press);
    struct Case {
        const char* serial;
        const char* mac;
        int type;
        bool refused;
    };
    const Case cases[] = {{"SN-OTHER", "00:1B:C5:00:00:01", 1, true},
                          {"SN1", "00:1B:C5:00:00:99", 1, true},
                          {"SN1", "00:1B:C5:00:00:99", 9, false}};
    for (const Case& c : cases) {
        press.identity.serial = QString::fromLatin1(c.serial);
        press.identity.mac = QString::fromLatin1(c.mac);
        press.identity.type = c.type;
        EthernetWalk walk(tlsSettings());
        ControllerInfo picked;
        picked.m_iId = storedId;
        picked.m_address = addressOf(press.controller);
        picked.m_controllerName = QStringLiteral("Press");
        picked.m_serialNumber = picked.m_previousSerialNumber = QStringLiteral("SN1");
        picked.setMacAddress(QStringLiteral("00:1B:C5:00:00:01"));
        picked.m_previousMacAddress = picked.m_macAddress;
        picked.m_retrieveConfiguration.bUpdate = true;
        walk.transfer->addController(picked);
        walk.run();
        const QList<ContextError> errors = walk.context.getTransferErrors();
        ASSERT_EQ(errors.size(), c.refused ? 1 : 0) << c.serial << c.type;
        EXPECT_EQ(walk.log.isEmpty(), c.refused) << c.serial << c.type;
        if (c.refused) {
            EXPECT_EQ(errors.first().getCode(), TRANSFER_ERROR_DOES_NOT_CORRESPOND);
            EXPECT_EQ(errors.first().getValue().toString(), QStringLiteral("F>L>W>Press"));
            EXPECT_EQ(column(QStringLiteral("SELECT ctrl_serial FROM Controllers_table")), QVariantList{"SN1"});
        }
    }
}

TEST_F(TransferEthernetTest, ConnectionFailuresAreRecordedAndTheNextControllerIsRead)
{
    IdentifiedController good;
    listenTls(good.controller);
    IdentifiedController foreign;
    listenTls(foreign.controller, true);
    IdentifiedController dropping;
    listenTls(dropping.controller);
    dropping.controller.setBehaviour(SimulatedController::DropOnConnect);
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 closedPort = closed.serverPort();
    closed.close();
    // The silent controller outlasts any time-out; the others must answer within it on a loaded machine too,
    // where the time-out otherwise fires for a good controller and its error names that controller.
    Settings::getInstance()->changeTimeOut(3000);

    struct Case {
        const char* what;
        QString address;
        int code;
        bool connectionError; // a kind 24 for the storage thread
    };
    const Case cases[] = {
        {"refused", QStringLiteral("127.0.0.1:%1").arg(closedPort), TRANSFER_ERROR_CONNECTION_REFUSED, false},
        {"no answer", QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()), TRANSFER_ERROR_CONNECTION_TIMEOUT, true},
        {"foreign certificate", addressOf(foreign.controller), TRANSFER_ERROR_TLS, false},
        // Closed before any handshake: a controller that may have no TLS.
        {"dropped", addressOf(dropping.controller), TRANSFER_ERROR_NO_TLS, false},
    };
    for (const Case& c : cases) {
        EthernetWalk walk(tlsSettings());
        walk.add(c.address, QStringLiteral("00:1B:C5:00:00:77"), QStringLiteral("SN77"));
        walk.add(addressOf(good.controller), good.identity.mac, good.identity.serial);
        walk.add(addressOf(good.controller), QStringLiteral("00:1B:C5:00:00:02"), QStringLiteral("SN2"));
        walk.run();
        const QList<ContextError> errors = walk.context.getTransferErrors();
        ASSERT_FALSE(errors.isEmpty()) << c.what;
        for (const ContextError& error : errors) {
            EXPECT_EQ(error.getCode(), c.code) << c.what;
            EXPECT_EQ(error.getControllerAddress(), c.address) << c.what;
        }
        if (c.code == TRANSFER_ERROR_TLS) {
            // One record, with the TLS layer's words (none of "Unknown error" ahead of it).
            EXPECT_EQ(errors.size(), 1);
            EXPECT_FALSE(errors.first().getValue().toString().isEmpty()) << "the TLS layer's words";
            EXPECT_FALSE(errors.first().getValue().toString().contains(QStringLiteral("Unknown error")));
        }
        EXPECT_EQ(walk.storageKinds().count(STORAGE_CONNECTION_ERROR), c.connectionError ? 1 : 0) << c.what;
        // The second and the third controller are read all the same.
        EXPECT_EQ(walk.log, QStringList({"4:1", "5:1", "7:1", "4:1", "5:1", "7:1"})) << c.what;
    }
    EXPECT_EQ(foreign.frames, QList<int>{});
}

// A start of the session waiting for the receive loop when the connection time-out fires: the walk's thread is held
// up by the handling of a frame the controller sent first (which runs the event loop, as a box or a wait does, while
// the client's next bytes stay unread). Held past the time-out and then let go, the start came in time: the controller
// is read, and no error is recorded. Kept busy (the loop runs until the connection's fate is told), the verdict is put
// off once, not at each time-out: the connection's time-out is told, once, while the frame is still being handled, and
// the same controller, listed again, is read on a connection of its own.
TEST_F(TransferEthernetTest, AStartOfTheSessionWaitingForTheReceiveLoopPutsTheConnectionTimeOutOffOnce)
{
    // The start of the session must reach the controller within it, on a loaded machine too.
    constexpr int kTimeoutMs = 1500;
    Settings::getInstance()->changeTimeOut(kTimeoutMs);
    PeerThread peer;
    QObject& inPeer = peer.context;
    struct Case {
        const char* what;
        bool keptBusy;
    };
    const Case cases[] = {{"held past the time-out", false}, {"kept busy", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QElapsedTimer clock;
        clock.start();
        std::atomic<qint64> startReceivedMs{-1};
        EthernetWalk walk(tlsSettings());
        CommClient* client = walk.transfer->getCommClient();
        int acknowledged = 0;
        QObject::connect(walk.transfer.get(), &Transfer::sg_connectionAck, [&] { ++acknowledged; });
        int held = -1;
        const auto told = [&] { return !walk.context.getTransferErrors().isEmpty() || !client->socket(); };
        // From the frame before the start's answer on, the walk's thread is held until that answer is in the socket;
        // then it runs the event loop: until the connection time-out (started before the controller got the start)
        // has come due and the answer has been taken, or until the connection's fate is told.
        QObject::connect(client, &CommClient::sg_pingReplyData, [&] {
            if (held >= 0)
                return;
            const bool came = HeldThread::waitForBytes(*client->socket());
            if (c.keptBusy) {
                held = came && HeldThread::runLoopUntil(told);
                return;
            }
            held = came && HeldThread::holdPastTimeOut(clock, startReceivedMs, kTimeoutMs, [&] {
                       return told() || client->socket()->bytesAvailable() > 0;
                   });
        });
        std::unique_ptr<IdentifiedController> press;
        QString address;
        HeldThread::runIn(inPeer, [&] {
            press = std::make_unique<IdentifiedController>();
            listenTls(press->controller);
            address = addressOf(press->controller);
            // The first start of the session is answered after a frame of another kind.
            press->controller.ignore(1);
            QObject::connect(&press->controller, &SimulatedController::frameReceived, [&](int frame) {
                if (frame != 1)
                    return;
                if (startReceivedMs < 0) {
                    startReceivedMs = clock.elapsed();
                    press->controller.sendFrame(342);
                }
                press->controller.sendFrame(2);
            });
        });
        walk.add(address, press->identity.mac, press->identity.serial);
        if (c.keptBusy)
            walk.add(address, QStringLiteral("00:1B:C5:00:00:02"), QStringLiteral("SN2"));
        walk.run();
        EXPECT_EQ(held, 1) << "the start of the session was not answered, or neither it nor an error was told";
        if (c.keptBusy) {
            EXPECT_EQ(walk.errorCodes(), QList<int>{TRANSFER_ERROR_CONNECTION_TIMEOUT});
            EXPECT_EQ(walk.storageKinds().count(STORAGE_CONNECTION_ERROR), 1);
            EXPECT_EQ(acknowledged, 1);
            EXPECT_EQ(walk.log, QStringList({"4:1", "5:1", "7:1"}));
        } else {
            expectReadInTime(walk, acknowledged, "a controller that answered in time was told as not answering");
        }
        int accepted = 0;
        HeldThread::runIn(inPeer, [&] {
            accepted = press->controller.acceptedConnections();
            press.reset();
        });
        EXPECT_EQ(accepted, c.keptBusy ? 2 : 1);
    }
}

// A controller that accepts the connection and holds its handshake (sends nothing, or its first flight and not its
// last), or ends the handshake and never accepts the session: the connection time-out, told once and as the
// connection's, the socket given up, and the same controller, listed again, is read on a connection of its own.
TEST_F(TransferEthernetTest, AHeldHandshakeEndsWithTheConnectionTimeOutAndTheNextConnectionWorks)
{
    // The second connection must come up within it on a loaded machine too.
    Settings::getInstance()->changeTimeOut(2000);
    struct Case {
        const char* what;
        // Through a relay that holds the controller's bytes from that point of the first connection's handshake on;
        // none: the controller itself, silent on its first connection.
        const HandshakeHoldingRelay::HoldPoint* hold;
    };
    const HandshakeHoldingRelay::HoldPoint fromHello = HandshakeHoldingRelay::FromTheClientsHello;
    const HandshakeHoldingRelay::HoldPoint fromCipherChange = HandshakeHoldingRelay::FromTheClientsCipherChange;
    const Case cases[] = {
        {"nothing sent", &fromHello},
        {"the first flight only", &fromCipherChange},
        {"no session after the handshake", nullptr},
    };
    for (const Case& c : cases) {
        IdentifiedController press;
        listenTls(press.controller);
        std::unique_ptr<HandshakeHoldingRelay> relay;
        QString address = addressOf(press.controller);
        if (c.hold) {
            relay = std::make_unique<HandshakeHoldingRelay>(press.controller.port(), *c.hold);
            ASSERT_TRUE(relay->listen());
            address = QStringLiteral("127.0.0.1:%1").arg(relay->port());
        } else {
            press.controller.setBehaviour(SimulatedController::Silent);
            QObject::connect(&press.controller, &SimulatedController::connectionClosed, &press.controller,
                             [&] { press.controller.setBehaviour(SimulatedController::Normal); });
        }
        EthernetWalk walk(tlsSettings());
        walk.add(address, press.identity.mac, press.identity.serial);
        walk.add(address, QStringLiteral("00:1B:C5:00:00:02"), QStringLiteral("SN2"));
        walk.run();
        EXPECT_EQ(walk.errorCodes(), QList<int>{TRANSFER_ERROR_CONNECTION_TIMEOUT}) << c.what;
        ASSERT_FALSE(walk.context.getTransferErrors().isEmpty()) << c.what;
        EXPECT_EQ(walk.context.getTransferErrors().first().getControllerAddress(), address) << c.what;
        EXPECT_EQ(walk.storageKinds().count(STORAGE_CONNECTION_ERROR), 1) << c.what;
        EXPECT_EQ(walk.log, QStringList({"4:1", "5:1", "7:1"})) << c.what;
        EXPECT_EQ(walk.transfer->getCommClient()->socket(), nullptr) << c.what;
        EXPECT_EQ(press.controller.acceptedConnections(), 2) << c.what;
        EXPECT_TRUE(QTest::qWaitFor([&] { return press.controller.openConnections() == 0; })) << c.what;
        if (relay) {
            // The controller's bytes were held, not lost on the way.
            EXPECT_GT(relay->heldBytes(), 0) << c.what;
            EXPECT_EQ(relay->acceptedConnections(), 2) << c.what;
            EXPECT_TRUE(QTest::qWaitFor([&] { return relay->openConnections() == 0; })) << c.what;
        }
    }
}

// A controller that goes on without ever starting the session: one that ends every handshake and answers the start
// of the session with bytes that are no frame (the client connects again and again, each handshake ending anew), or
// one that never answers the start and pushes events all along, each acknowledged by the client and each answer
// to the acknowledgement before. The connection time-out still ends the controller (its verdict is put off for a
// handshake's end once, not for every connection, nor for every frame), told once and as the connection's; the next
// controller is read.
TEST_F(TransferEthernetTest, AControllerThatNeverStartsTheSessionDoesNotPutTheConnectionTimeOutOffForEver)
{
    // The good controller must come up within it on a loaded machine too.
    constexpr int kTimeoutMs = 2000;
    Settings::getInstance()->changeTimeOut(kTimeoutMs);
    constexpr int kSubscriptionEventAcknowledge = 18;
    constexpr int kResultBinaryEvent = 82;
    const bool pushing[] = {false, true};
    for (const bool pushes : pushing) {
        SCOPED_TRACE(pushes ? "events pushed" : "handshakes ended again and again");
        IdentifiedController babbling;
        listenTls(babbling.controller);
        // An event a few times a time-out: a result the client cannot read, which it acknowledges all the same.
        QTimer push;
        if (pushes) {
            babbling.controller.ignore(1);
            QObject::connect(&push, &QTimer::timeout, &babbling.controller,
                             [&] { babbling.controller.sendFrame(kResultBinaryEvent); });
            push.start(kTimeoutMs / 5);
        } else {
            babbling.controller.setBehaviour(SimulatedController::Garbage);
        }
        IdentifiedController good;
        listenTls(good.controller);
        EthernetWalk walk(tlsSettings());
        walk.add(addressOf(babbling.controller), QStringLiteral("00:1B:C5:00:00:77"), QStringLiteral("SN77"));
        walk.add(addressOf(good.controller), good.identity.mac, good.identity.serial);
        walk.run();
        EXPECT_EQ(walk.errorCodes(), QList<int>{TRANSFER_ERROR_CONNECTION_TIMEOUT});
        ASSERT_FALSE(walk.context.getTransferErrors().isEmpty());
        EXPECT_EQ(walk.context.getTransferErrors().first().getControllerAddress(), addressOf(babbling.controller));
        EXPECT_EQ(walk.storageKinds().count(STORAGE_CONNECTION_ERROR), 1);
        EXPECT_EQ(walk.log, QStringList({"4:1", "5:1", "7:1"}));
        if (pushes) {
            // The client did acknowledge the events, on one connection.
            EXPECT_GT(babbling.controller.countReceived(kSubscriptionEventAcknowledge), 1);
            EXPECT_EQ(babbling.controller.acceptedConnections(), 1);
        } else {
            // The client did connect again after the bytes that are no frame.
            EXPECT_GT(babbling.controller.acceptedConnections(), 1);
        }
    }
}

// A flight of the handshake that the controller sent while the walk's thread was held up past the connection time-out
// (as a stopped program is) came in time, whether the thread reads it before its timers fire or they fire first: the
// handshake goes on from when the thread could look. Its last flight: the session starts then, the controller is read
// on that connection, and no error is recorded. Its first flight only: the client's side goes on and the last flight
// is given a time-out of its own; sent during a second hold as long, the controller is read all the same; never sent,
// the connection's time-out is told once, as the connection's, and not at the first look after the hold. A handshake
// that stood still for a time-out (its first flight sent at once, its last held while the thread is held past the
// time-out) is told at that first look. A certificate of a foreign CA that came meanwhile, or at once, is refused all
// the same, and told as such at the first look, though the last flight came too late or not at all.
TEST_F(TransferEthernetTest, AHandshakeFlightArrivingWhileTheWalkWasHeldPastTheConnectionTimeOutCountsAsProgress)
{
    // The start of the session must be answered within it once the handshake has ended, on a loaded machine too.
    constexpr int kTimeoutMs = 1500;
    Settings::getInstance()->changeTimeOut(kTimeoutMs);
    PeerThread peer;
    QObject& inPeer = peer.context;
    QObject inWalk;
    QTimer dueBeside;
    dueBeside.setSingleShot(true);
    enum class Told { Read, Refused, TimedOut };
    // What the relay sends during the thread's hold: what it holds, the first flight only (the last one is held
    // again), or nothing.
    enum class Sent { All, FirstFlight, Nothing };
    const HandshakeHoldingRelay::HoldPoint lastFlight = HandshakeHoldingRelay::FromTheClientsCipherChange;
    const HandshakeHoldingRelay::HoldPoint firstFlight = HandshakeHoldingRelay::FromTheClientsHello;
    struct Case {
        const char* what;
        // The controller's bytes held from there on, and what of them is sent during the hold.
        HandshakeHoldingRelay::HoldPoint held;
        Sent sent;
        // The last flight, held again, is sent during a second hold past the time-out; otherwise never.
        bool lastInASecondHold;
        bool timersFirst;
        bool foreign; // the certificate of the controller's first flight: the client refuses it
        Told told;
    };
    const Case cases[] = {
        {"last flight, flight first", lastFlight, Sent::All, false, false, false, Told::Read},
        {"last flight, timers first", lastFlight, Sent::All, false, true, false, Told::Read},
        {"last flight, foreign certificate, flight first", lastFlight, Sent::All, false, false, true, Told::Refused},
        {"last flight, foreign certificate, timers first", lastFlight, Sent::All, false, true, true, Told::Refused},
        {"first flight, flight first", firstFlight, Sent::All, false, false, false, Told::Read},
        {"first flight, timers first", firstFlight, Sent::All, false, true, false, Told::Read},
        {"first flight, last never sent", firstFlight, Sent::FirstFlight, false, false, false, Told::TimedOut},
        {"first flight, foreign certificate, last never sent, flight first", firstFlight, Sent::FirstFlight, false,
         false, true, Told::Refused},
        {"first flight, foreign certificate, last never sent, timers first", firstFlight, Sent::FirstFlight, false,
         true, true, Told::Refused},
        {"first flight, the last in a second hold, flight first", firstFlight, Sent::FirstFlight, true, false, false,
         Told::Read},
        {"first flight, the last in a second hold, timers first", firstFlight, Sent::FirstFlight, true, true, false,
         Told::Read},
        {"first flight at once, last never sent", lastFlight, Sent::Nothing, false, false, false, Told::TimedOut},
        {"first flight at once, foreign certificate, last never sent", lastFlight, Sent::Nothing, false, false, true,
         Told::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool timersFirst = c.timersFirst;
        QElapsedTimer clock;
        clock.start();
        EthernetWalk walk(tlsSettings());
        CommClient* client = walk.transfer->getCommClient();
        int acknowledged = 0;
        QObject::connect(walk.transfer.get(), &Transfer::sg_connectionAck, [&] { ++acknowledged; });
        const auto told = [&] { return !walk.context.getTransferErrors().isEmpty() || !client->socket(); };
        // Half a time-out after the last hold: whether the connection's fate was still to be told then.
        QTimer look;
        look.setSingleShot(true);
        look.setTimerType(Qt::PreciseTimer);
        bool lookedFirst = false;
        QObject::connect(&look, &QTimer::timeout, [&] { lookedFirst = !told(); });
        // The holds whose flight reached the client (or that sent nothing).
        std::atomic<int> holds{0};
        std::unique_ptr<IdentifiedController> press;
        std::unique_ptr<HandshakeHoldingRelay> relay;
        QString address;
        // The walk's thread is held until the released flight is in its socket and the time-outs have come due.
        const auto hold = [&](qint64 startedMs, bool second) {
            int released = 0;
            HeldThread::runIn(inPeer, [&] {
                if (second || c.sent == Sent::All)
                    released = relay->release();
                else if (c.sent == Sent::FirstFlight)
                    released = relay->releaseTheFirstFlight();
            });
            const bool sent = second || c.sent != Sent::Nothing;
            if (!sent || (released > 0 && HeldThread::waitForUnread(*client->socket(), released)))
                ++holds;
            HeldThread::sleepPastTimeOut(clock, startedMs, kTimeoutMs);
            look.start(kTimeoutMs / 2);
        };
        HeldThread::runIn(inPeer, [&] {
            press = std::make_unique<IdentifiedController>();
            listenTls(press->controller, c.foreign);
            relay = std::make_unique<HandshakeHoldingRelay>(press->controller.port(), c.held);
            if (!relay->listen())
                return;
            address = QStringLiteral("127.0.0.1:%1").arg(relay->port());
            // Both time-outs started before the client's side of the handshake: once the controller's flight is held,
            // the walk's thread is held from its next pass on. A timer due beside the hold makes the event loop fire
            // the timers due after the hold before it looks at the sockets again. The last flight, held again after
            // the first, holds the thread a second time.
            relay->onHolding([&, holding = 0]() mutable {
                const bool second = holding++ > 0;
                if (second && !c.lastInASecondHold)
                    return;
                const qint64 startedMs = clock.elapsed();
                HeldThread::runIn(
                    inWalk,
                    [&, startedMs, second] {
                        if (timersFirst)
                            dueBeside.start(0);
                        HeldThread::runIn(
                            inWalk, [&, startedMs, second] { hold(startedMs, second); }, false);
                    },
                    false);
            });
        });
        // The peers end in their own thread, however the case ends.
        const auto endPeers = qScopeGuard([&] {
            HeldThread::runIn(inPeer, [&] {
                relay.reset();
                press.reset();
            });
        });
        ASSERT_FALSE(address.isEmpty());
        walk.add(address, press->identity.mac, press->identity.serial);
        walk.run();
        EXPECT_EQ(holds, c.lastInASecondHold ? 2 : 1)
            << "the controller's flight was not held, or did not reach the client";
        int accepted = 0;
        int received = -1;
        HeldThread::runIn(inPeer, [&] {
            accepted = relay->acceptedConnections();
            received = press->controller.received().size();
        });
        EXPECT_EQ(accepted, 1);
        if (c.told != Told::Read) {
            EXPECT_EQ(received, 0) << "a frame reached the controller that was refused or timed out";
            // A handshake that went on after the hold has a time-out of its own from there.
            const bool atOnce = c.told == Told::Refused || c.sent == Sent::Nothing;
            EXPECT_EQ(lookedFirst, !atOnce) << "told at the first look after the hold";
        }
        switch (c.told) {
        case Told::Read:
            expectReadInTime(walk, acknowledged, "a controller whose handshake went on in time was told as not");
            break;
        case Told::Refused: {
            EXPECT_EQ(walk.errorCodes(), QList<int>{TRANSFER_ERROR_TLS});
            const QList<ContextError> errors = walk.context.getTransferErrors();
            EXPECT_TRUE(!errors.isEmpty() && !errors.first().getValue().toString().isEmpty())
                << "the TLS layer's words";
            EXPECT_EQ(walk.storageKinds().count(STORAGE_CONNECTION_ERROR), 0);
            EXPECT_EQ(acknowledged, 0);
            EXPECT_EQ(walk.log, QStringList());
            break;
        }
        case Told::TimedOut:
            EXPECT_EQ(walk.errorCodes(), QList<int>{TRANSFER_ERROR_CONNECTION_TIMEOUT});
            EXPECT_EQ(walk.storageKinds().count(STORAGE_CONNECTION_ERROR), 1);
            EXPECT_EQ(acknowledged, 0);
            EXPECT_EQ(walk.log, QStringList());
            break;
        }
        EXPECT_EQ(client->socket(), nullptr);
    }
}

// A controller that also speaks plain on the client's plain port. Its TLS port refuses or closes at once (it
// does not speak TLS): plain only when the user allows it, and then reported. Its TLS port shows a certificate
// of a foreign CA: never plain, whatever the user allows, and one record with the TLS layer's reason.
TEST_F(TransferEthernetTest, PlainOnlyWhenTheUserAllowsItAndThenReported)
{
    enum class Port { Refused, ClosedAtOnce, ForeignCertificate };
    struct Case {
        const char* what;
        Port port;
        bool allowed;
        QList<int> codes; // the transfer errors (each once)
        bool plain;
    };
    const Case cases[] = {
        {"refused", Port::Refused, false, {TRANSFER_ERROR_CONNECTION_REFUSED}, false},
        {"refused, allowed", Port::Refused, true, {TRANSFER_WARNING_PLAIN_FALLBACK}, true},
        {"closed at once", Port::ClosedAtOnce, false, {TRANSFER_ERROR_NO_TLS}, false},
        {"closed at once, allowed", Port::ClosedAtOnce, true, {TRANSFER_WARNING_PLAIN_FALLBACK}, true},
        {"foreign certificate", Port::ForeignCertificate, false, {TRANSFER_ERROR_TLS}, false},
        {"foreign certificate, allowed", Port::ForeignCertificate, true, {TRANSFER_ERROR_TLS}, false},
    };
    for (const Case& c : cases) {
        IdentifiedController press;
        listenTls(press.controller, c.port == Port::ForeignCertificate);
        const quint16 tlsPort = press.controller.port();
        if (c.port == Port::Refused)
            press.controller.close();
        if (c.port == Port::ClosedAtOnce)
            press.controller.setBehaviour(SimulatedController::DropOnConnect);
        IdentifiedController plain(press.identity);
        ASSERT_TRUE(plain.controller.listenPlain());
        ClientTlsSettings tls = tlsSettings();
        tls.allowPlainFallback = c.allowed;
        EthernetWalk walk(tls);
        walk.transfer->getCommClient()->setDefaultPorts(tlsPort, plain.controller.port());
        const QString address = QStringLiteral("127.0.0.1:%1").arg(tlsPort);
        walk.add(address, press.identity.mac, press.identity.serial);
        walk.run();
        EXPECT_EQ(walk.log, c.plain ? QStringList({"4:1", "5:1", "7:1"}) : QStringList()) << c.what;
        EXPECT_EQ(plain.controller.acceptedConnections(), c.plain ? 1 : 0) << c.what;
        EXPECT_EQ(walk.errorCodes(), c.codes) << c.what;
        const QList<ContextError> errors = walk.context.getTransferErrors();
        ASSERT_FALSE(errors.isEmpty()) << c.what;
        // The warning and the refusal keep what the socket said, without the client's own words.
        const QString text = errors.first().getValue().toString();
        EXPECT_FALSE(text.contains("standard mode")) << c.what << ": " << text.toStdString();
        EXPECT_EQ(text.isEmpty(), c.codes.first() == TRANSFER_ERROR_CONNECTION_REFUSED) << c.what;
        if (c.port == Port::ForeignCertificate) {
            EXPECT_FALSE(text.isEmpty()) << c.what;
            EXPECT_FALSE(text.contains(QStringLiteral("Unknown error"))) << c.what;
        }
    }
}

// TLS settings that cannot be used end each controller with a TLS error that says why; nothing is connected,
// neither with TLS (without a client certificate) nor plain, even with the fall-back allowed.
TEST_F(TransferEthernetTest, UnusableTlsSettingsAreTheControllersError)
{
    QFile original(tlsSettings().passPhraseFile);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray phrase = original.readAll();
    QTemporaryDir folder;
    const auto passFile = [&](const char* name, const QByteArray& content, QFile::Permissions permissions) {
        const QString path = folder.path() + QLatin1Char('/') + QLatin1String(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        file.setPermissions(permissions);
        return path;
    };
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    struct Case {
        const char* what;
        std::function<void(ClientTlsSettings&)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"pass phrase file open to others",
         [&](ClientTlsSettings& s) { s.passPhraseFile = passFile("open", phrase, ownerOnly | QFile::ReadOther); },
         "closed to others"},
        {"wrong pass phrase", [&](ClientTlsSettings& s) { s.passPhraseFile = passFile("wrong", "wrong\n", ownerOnly); },
         "key does not open"},
        {"missing key", [&](ClientTlsSettings& s) { s.keyFile = folder.path() + "/absent.key"; },
         "key file cannot be read"},
        {"missing CA", [&](ClientTlsSettings& s) { s.caCertificateFile = folder.path() + "/absent.crt"; },
         "CA certificate file cannot be read"},
    };
    for (const Case& c : cases) {
        IdentifiedController first;
        listenTls(first.controller);
        IdentifiedController second;
        listenTls(second.controller);
        IdentifiedController plain;
        ASSERT_TRUE(plain.controller.listenPlain());
        ClientTlsSettings tls = tlsSettings();
        tls.allowPlainFallback = true;
        c.spoil(tls);
        EthernetWalk walk(tls);
        walk.transfer->getCommClient()->setDefaultPorts(first.controller.port(), plain.controller.port());
        walk.add(addressOf(first.controller), first.identity.mac, first.identity.serial);
        walk.add(addressOf(second.controller), QStringLiteral("00:1B:C5:00:00:02"), QStringLiteral("SN2"));
        walk.run();
        EXPECT_TRUE(walk.log.isEmpty()) << c.what;
        EXPECT_EQ(walk.errorCodes(), (QList<int>{TRANSFER_ERROR_TLS, TRANSFER_ERROR_TLS})) << c.what;
        QStringList addresses;
        for (const ContextError& error : walk.context.getTransferErrors()) {
            addresses << error.getControllerAddress();
            const QString text = error.getValue().toString();
            EXPECT_TRUE(text.contains(QLatin1String(c.reason))) << c.what << ": " << text.toStdString();
            EXPECT_FALSE(text.contains(QString::fromLatin1(phrase.trimmed()))) << c.what;
        }
        EXPECT_EQ(addresses, QStringList({addressOf(first.controller), addressOf(second.controller)})) << c.what;
        EXPECT_EQ(first.controller.acceptedConnections() + second.controller.acceptedConnections(), 0) << c.what;
        EXPECT_EQ(plain.controller.acceptedConnections(), 0) << c.what;
        EXPECT_EQ(walk.storageKinds().count(STORAGE_CONNECTION_ERROR), 0) << c.what;
    }
}

TEST_F(TransferEthernetTest, ProtocolErrorsOfTheIdentificationSkipTheController)
{
    IdentifiedController good;
    listenTls(good.controller);
    struct Case {
        int error;
        QList<int> codes;
        const char* logged;
    };
    const Case cases[] = {{6, {TRANSFER_ERROR_NO_RESPONSE}, "No response"},
                          {12, {TRANSFER_ERROR_ACCESS_DENIED}, "Acces denied"},
                          {22, {TRANSFER_ERROR_INTERNAL}, "Kelvo3 internal error"},
                          {7, {TRANSFER_ERROR_ACCESS_DENIED}, "Undefined error"},
                          {16, {}, "Tool not connected"}};
    for (const Case& c : cases) {
        SimulatedController refusing;
        listenTls(refusing);
        refusing.refuse(203, c.error);
        EthernetWalk walk(tlsSettings());
        walk.add(addressOf(refusing), QStringLiteral("00:1B:C5:00:00:66"), QStringLiteral("SN66"));
        walk.add(addressOf(good.controller), good.identity.mac, good.identity.serial);
        bool logged = false;
        {
            LogCapture capture;
            walk.run();
            logged = capture.contains(c.logged);
        }
        EXPECT_TRUE(logged) << c.error;
        EXPECT_EQ(walk.errorCodes(), c.codes) << c.error;
        EXPECT_EQ(walk.log, QStringList({"4:1", "5:1", "7:1"})) << c.error;
    }
}

// An answer without data, or whose data holds no model, ends its step: the reason is logged under the answering
// function and the step's error is pushed.
TEST_F(TransferEthernetTest, AnswersWithoutDataOrModelPushTheirStepsError)
{
    NetworkConfigReadingReplyData network;
    CtrlGenParamReadingReplyData parameters;
    WorkGroupConfigReadingReplyData workgroup;
    TuManagerConfigReadingReplyData units;
    struct Case {
        std::function<void(TransferEthernet&)> answer;
        const char* logged;
        int error;
    };
    const Case cases[] = {
        {[](TransferEthernet& t) { t.onControllerEthernetInfoAnswer(nullptr); },
         "|TransferEthernet::onControllerEthernetInfoAnswer()|Data is NULL", Transfer::ERROR_NETWORK_SETTINGS},
        {[&](TransferEthernet& t) { t.onControllerEthernetInfoAnswer(&network); },
         "|TransferEthernet::onControllerEthernetInfoAnswer()|Persistence Error", Transfer::ERROR_NETWORK_SETTINGS},
        {[](TransferEthernet& t) { t.onControllerParameterAnswer(nullptr); },
         "|TransferEthernet::onControllerParameterAnswer()|Data is NULL", Transfer::ERROR_CONTROLLER},
        {[&](TransferEthernet& t) { t.onControllerParameterAnswer(&parameters); },
         "|TransferEthernet::onControllerParameterAnswer()|Persistence error", Transfer::ERROR_CONTROLLER},
        {[](TransferEthernet& t) { t.onWorkgroupConfigurationAnswer(nullptr); },
         "|TransferEthernet::onWorkgroupConfigurationAnswer()|Data is NULL", Transfer::ERROR_CONTROLLER},
        {[&](TransferEthernet& t) { t.onWorkgroupConfigurationAnswer(&workgroup); },
         "|TransferEthernet::onWorkgroupConfigurationAnswer()|Unserialization error", Transfer::ERROR_CONTROLLER},
        {[](TransferEthernet& t) { t.onTighteningUnitManagerAnswer(nullptr); },
         "|TransferEthernet::onTighteningUnitManagerAnswer()|Data is NULL", Transfer::ERROR_TIGHTENING_UNIT_LIST},
        {[&](TransferEthernet& t) { t.onTighteningUnitManagerAnswer(&units); },
         "|TransferEthernet::onTighteningUnitManagerAnswer()|Persistence Error", Transfer::ERROR_TIGHTENING_UNIT_LIST},
    };
    for (const Case& c : cases) {
        EthernetWalk walk(tlsSettings());
        walk.add(QStringLiteral("127.0.0.1"));
        bool logged = false;
        {
            LogCapture capture;
            c.answer(*walk.transfer);
            logged = capture.contains(c.logged);
        }
        EXPECT_TRUE(logged) << c.logged;
        EXPECT_EQ(walk.queued(), QStringList{QStringLiteral("N%1").arg(c.error)}) << c.logged;
    }
}

// The handlers of the client's errors, called as the client calls them.
TEST_F(TransferEthernetTest, ClientErrorsByKind)
{
    struct SocketCase {
        int error;
        int code; // 0: none recorded
    };
    const SocketCase sockets[] = {{QAbstractSocket::ConnectionRefusedError, 2},
                                  {QAbstractSocket::RemoteHostClosedError, 6},
                                  {QAbstractSocket::HostNotFoundError, 7},
                                  {QAbstractSocket::NetworkError, 8},
                                  {QAbstractSocket::SslHandshakeFailedError, 22},
                                  {QAbstractSocket::SocketTimeoutError, 5},
                                  {QAbstractSocket::SslInvalidUserDataError, 22},
                                  {QAbstractSocket::UnknownSocketError, 9},
                                  {18, 9},
                                  {19, 0}};
    for (const SocketCase& c : sockets) {
        for (bool canceled : {false, true}) {
            EthernetWalk walk(tlsSettings());
            walk.add(QStringLiteral("10.0.0.1"), QStringLiteral("00:1B:C5:00:00:01"), QStringLiteral("SN1"));
            walk.context.setCanceled(canceled);
            walk.transfer->onEthernetError(QStringLiteral("said"), static_cast<QAbstractSocket::SocketError>(c.error));
            EXPECT_EQ(walk.errorCodes(), canceled || !c.code ? QList<int>{} : QList<int>{c.code}) << c.error;
            EXPECT_EQ(walk.queued(), canceled ? QStringList{} : QStringList{"N1"}) << c.error;
        }
    }

    struct ProtocolCase {
        int error;
        int frame;
        QList<int> codes;
        QStringList queued; // notices, or what the retriever that took the error did
    };
    const ProtocolCase protocol[] = {
        {5, 214, {}, {"E5:5:214", "N4"}},
        {6, 203, {5}, {"N1"}},
        {12, 203, {14}, {"N1"}},
        {16, 242, {}, {"N1"}},
        {16, 241, {}, {"E4:16:241", "N4"}},
        {16, 218, {}, {"E7:16:218", "N4"}},
        {16, 271, {}, {"N4"}},
        {22, 203, {11}, {"N1"}},
        {23, 219, {}, {"E7:23:219", "N4"}},
        {7, 203, {14}, {"N1"}},
    };
    for (const ProtocolCase& c : protocol) {
        EthernetWalk walk(tlsSettings());
        for (ETransferAction action :
             {TRANSFER_ACTION_TIGHTENING_RESULTS, TRANSFER_ACTION_PSETS, TRANSFER_ACTION_CURVES}) {
            delete walk.retrievers[action];
            walk.retrievers[action] = new ErrorTakingRetriever(action, walk.log, &walk.communication, &walk.context,
                                                               &walk.storage);
        }
        walk.add(QStringLiteral("10.0.0.1"), QStringLiteral("00:1B:C5:00:00:01"), QStringLiteral("SN1"));
        walk.transfer->onTransferError(0, c.error, c.frame);
        QStringList done = walk.log;
        done << walk.queued();
        EXPECT_EQ(walk.errorCodes(), c.codes) << c.error << "/" << c.frame;
        EXPECT_EQ(done, c.queued) << c.error << "/" << c.frame;
    }

    // The warning of a plain fall-back is recorded as such, with what the socket said; the walk goes on.
    for (const char* said : {"The remote host closed the connection", "self signed"}) {
        EthernetWalk walk(tlsSettings());
        walk.add(QStringLiteral("10.0.0.1"), QStringLiteral("00:1B:C5:00:00:01"), QStringLiteral("SN1"));
        const QString words = QString::fromLatin1(said);
        walk.transfer->onSSLWarning(words == QLatin1String("self signed")
                                        ? words
                                        : QLatin1String(CommClient::kPlainFallbackWarning) + QStringLiteral(": ")
                                              + words,
                                    QAbstractSocket::RemoteHostClosedError);
        ASSERT_EQ(walk.errorCodes(), QList<int>{TRANSFER_WARNING_PLAIN_FALLBACK});
        EXPECT_EQ(walk.context.getTransferErrors().first().getValue().toString(), words);
        EXPECT_TRUE(walk.queued().isEmpty());
    }
}

TEST_F(TransferEthernetTest, RequestsBecomeControllerFrames)
{
    IdentifiedController press;
    listenTls(press.controller);
    EthernetWalk walk(tlsSettings());
    QSignalSpy started(walk.transfer->getCommClient(), &CommClient::startSessionAck);
    walk.transfer->getCommClient()->connection(addressOf(press.controller), 0, true, -1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.count() > 0; }, 20000));

    struct Case {
        int kind;
        int value;
        QVariant first;
        QVariant second;
        int frame; // 0: nothing sent
    };
    const Case cases[] = {
        {1, -1, {}, {}, 203},   {2, -1, {}, {}, 209},
        {3, -1, {}, {}, 320},   {4, 0, {}, {}, 205}, // without a controller in the list: the unit parameters are read
        {11, -1, {}, {}, 201},  {12, 1, {}, {}, 240},
        {13, 1, 100, 115, 243}, {16, 1, QByteArray("0123456789ABCDEF0123456789ABCDEF"), 7, 213},
        {18, 1, {}, {}, 271},   {19, 1, 1u, 16u, 275},
        {20, 1, 2, {}, 217},    {21, 1, 2u, QStringLiteral("0123456789ABCDEF0123456789ABCDEF"), 219},
        {17, 1, {}, {}, 0},
    };
    // After a request that sends nothing, one that sends its frame: the controller gets the frames in their order,
    // so once it has the second one, a frame of the first would have come before it.
    const int followingKind = 11;
    const int followingFrame = 201;
    const auto sendFollowing = [&] {
        RequestObject following(followingKind, -1);
        walk.transfer->processRequest(&following);
        return QTest::qWaitFor([&] { return !press.frames.isEmpty(); }, 20000);
    };
    for (const Case& c : cases) {
        press.frames.clear();
        RequestObject request(c.kind, c.value, c.first, c.second);
        LogCapture capture;
        walk.transfer->processRequest(&request);
        if (c.frame)
            EXPECT_TRUE(QTest::qWaitFor([&] { return !press.frames.isEmpty(); }, 20000)) << c.kind;
        else
            EXPECT_TRUE(sendFollowing()) << c.kind;
        const bool unmanaged = capture.contains("Case not managed");
        EXPECT_EQ(press.frames, QList<int>{c.frame ? c.frame : followingFrame}) << c.kind;
        EXPECT_EQ(unmanaged, c.frame == 0) << c.kind;
    }

    // A recent controller in the list: its unit is stored at once, nothing is asked.
    walk.add(addressOf(press.controller), press.identity.mac, press.identity.serial);
    press.frames.clear();
    RequestObject unit(4, 1);
    walk.transfer->processRequest(&unit);
    ASSERT_TRUE(sendFollowing());
    EXPECT_EQ(press.frames, QList<int>{followingFrame});
}

} // namespace

#include "TransferEthernetTest.moc"
