// The rows of controllers and tightening units that a transfer finds, stores and updates in a real results
// database, the storage objects it pushes for them and the error notices of failures.
#include "../../libKelvo3core/framework/BlockedThread.h"
#include "../../libKelvo3core/framework/FrameworkTestSupport.h"
#include "DatasFixture.h"
#include "FakeWalk.h"
#include "HeldFileLock.h"
#include "LogCapture.h"
#include "StandInApplication.h"

#include "database/GenericDataBase.h"
#include "storage/StorageStack.h"
#include "transferbase/CommunicationStack.h"
#include "transferbase/ErrorObject.h"
#include "transferbase/RetrieveFinishedObject.h"

#include <QDataStream>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

ControllerInfo controller(const QString& mac, const QString& serial, QList<int> units = {1})
{
    ControllerInfo info;
    info.m_address = QStringLiteral("10.0.0.5");
    info.m_controllerName = QStringLiteral("Press 5");
    info.m_iType = 3;
    info.m_softwareVersion = QStringLiteral("2.4.1");
    info.m_serialNumber = serial;
    info.m_previousSerialNumber = serial;
    info.setMacAddress(mac);
    // Copied from the member, not from the argument, so both addresses have whatever form
    // setMacAddress() stored.
    info.m_previousMacAddress = info.m_macAddress;
    for (int unit : units)
        info.m_tighteningUnits << ControllerInfo::TighteningUnit(unit, QStringLiteral("Unit %1").arg(unit));
    return info;
}

// Reads back a place that was written to the payload as a QStringList through QDataStream. A
// payload that holds something else does not give the expected list, so the comparison in the test
// fails.
QStringList placeOf(const QByteArray& payload)
{
    QDataStream in(payload);
    QStringList list;
    in >> list;
    return list;
}

// Puts the number together from its lowest byte up, whatever the byte order of the machine: bytes
// 03 00 00 00 give 3. Each byte passes through quint8 first, because a plain char may be signed
// and a value from 0x80 up would then spread its sign over the higher bytes. The top byte is
// widened to quint32 so that its shift cannot run into the sign bit of an int. The payload must
// have at least four bytes.
qint32 countOf(const QByteArray& payload)
{
    return qint32(quint8(payload[0]) | quint8(payload[1]) << 8 | quint8(payload[2]) << 16
                  | quint32(quint8(payload[3])) << 24);
}

// What a transfer posted: the storage objects ("kind:unit") and the notices ("R<action>", "E<type>") in order.
struct Posted {
    QList<StorageObject> objects;
    QStringList notices;
};

// Gives each test a transfer with an open query on the fixture's database, so that its row methods
// can be called directly, without a whole walk. What such a call does is then read from three
// places: the table rows through rows(), the two queues through posted(), and the errors kept in
// m_context.
class TransferRecords : public DatasFixture {
protected:
    void SetUp() override
    {
        DatasFixture::SetUp();
        loaded();
        // The transfer gets pointers to the members below and not copies, so what it posts and
        // records can be read from the fixture after each call.
        m_transfer.reset(new FakeTransfer(m_log, &m_communication, &m_context, &m_storage, m_retrievers));
        m_transfer->setControllerLocation({QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});
        // The row methods run on the transfer's own query. Tests that call them without
        // doTransfer() need it opened here.
        m_transfer->openQuery();
    }

    // Empties both queues, so a second call returns just what was posted since the first. Some
    // tests call it and drop the result to discard what earlier steps left behind.
    Posted posted()
    {
        Posted out;
        while (!m_storage.isEmpty())
            out.objects << m_storage.pop();
        // The queue hands over the object with pop(), so it is deleted here once its text is
        // taken; a null pointer marks the empty queue. The type is compared before each
        // static_cast, since the cast itself checks nothing.
        while (CommunicationObject* object = m_communication.pop()) {
            if (object->getType() == CommunicationObject::TYPE_ERROR)
                out.notices << QStringLiteral("E%1").arg(static_cast<ErrorObject*>(object)->getErrorType());
            else if (object->getType() == CommunicationObject::TYPE_RETRIEVE_FINISHED)
                out.notices << QStringLiteral("R%1").arg(static_cast<RetrieveFinishedObject*>(object)->getAction());
            else
                out.notices << QStringLiteral("Q");
            delete object;
        }
        return out;
    }
    // Reduces the objects to their types, so that number and order are compared in one assertion.
    // Tests make it an ASSERT where they index into the objects next, because a missing object
    // would otherwise be read past the end of the list.
    static QList<int> kinds(const Posted& p)
    {
        QList<int> out;
        for (const StorageObject& o : p.objects)
            out << o.eType;
        return out;
    }
    // Returns text, so that numbers and strings compare alike. Many statements join their columns
    // with ||, which gives NULL as soon as one column is NULL; such a row comes out here as an
    // empty string and fails the comparison as a whole.
    QStringList rows(const QString& statement)
    {
        QStringList out;
        for (const QVariant& v : column(statement))
            out << v.toString();
        return out;
    }
    // Whether another connection (the storage thread's) takes the write lock and commits at once: it waits for no
    // lock, so any statement of the transfer still active on the file makes it fail.
    bool otherWriterCommitsAtOnce() const
    {
        const QString name = QStringLiteral("other writer");
        bool committed = false;
        {
            // The connection and its query live in this inner block because
            // QSqlDatabase::removeDatabase() must not be called while objects still use the
            // connection.
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            other.setDatabaseName(defaultPath());
            // With a timeout of 0 SQLite reports a locked file immediately and does not retry, so
            // a lock that is released a moment later still counts as a failure.
            other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            QSqlQuery write(other);
            // BEGIN EXCLUSIVE asks for the lock itself, whereas a plain BEGIN takes none until the
            // first statement that needs one. The && chain sends COMMIT only after the lock was
            // granted. Nothing is written, so the check leaves the rows as they are.
            committed = other.open() && write.exec(QStringLiteral("BEGIN EXCLUSIVE"))
                        && write.exec(QStringLiteral("COMMIT"));
        }
        QSqlDatabase::removeDatabase(name);
        return committed;
    }
    // Gives the codes in the order in which the errors were recorded, so a test can match them one
    // by one to its calls.
    QList<int> storageCodes() const
    {
        QList<int> out;
        for (const ContextError& e : m_context.getStorageErrors())
            out << e.getCode();
        return out;
    }

    QStringList m_log;
    CommunicationStack m_communication;
    TransferContext m_context;
    StorageStack m_storage;
    // All slots are null: the tests that use this array check rows and notices and have no
    // retriever to run.
    ItemRetriever* m_retrievers[TRANSFER_ACTION_SLOTS] = {};
    // Declared last and therefore destroyed first, while the queues, the context and the log it
    // points to still exist.
    std::unique_ptr<FakeTransfer> m_transfer;
};

// A statement refused because another program holds the results file is tried again until the run is cancelled;
// between the tries only a transaction that the refused statement began is undone: one the caller holds stays.
TEST_F(TransferRecords, AWaitForTheHeldFileLeavesTheCallersTransactionOpen)
{
    QSqlDatabase db = *Datas::getInstance()->getDataBase();
    // Each try waits up to 300 ms inside SQLite before it is refused. That is long enough for the
    // other thread to observe the sleep and short enough for a second try to come soon.
    ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = 300")));
    ASSERT_TRUE(db.transaction());
    {
        // SQLite's BEGIN is deferred and touches no lock, so a read is needed to get the
        // transaction really under way on the file. The query ends with the block and leaves no
        // active statement of its own, just the open transaction.
        QSqlQuery read(db);
        ASSERT_TRUE(read.exec(QStringLiteral("SELECT count(*) FROM Controllers_table")) && read.next());
    }
    // Taken after the read, so that the refused statement meets a transaction already in progress.
    // It is held to the end of the test, which leaves cancelling as the way out of the retries.
    const apptest::HeldFileLock other(defaultPath(), apptest::HeldFileLock::Write);
    // Cancelled once the statement, refused and told, is tried again: the next try waits in SQLite's busy handler,
    // what is undone between the tries undone by then.
    const pid_t transferThread = fwtest::currentThreadId();
    bool triedAgain = false;
    const std::unique_ptr<QThread> cancel(QThread::create([&] {
        // Both conditions are needed: the held flag shows that a first try was refused and
        // reported, and the sleep shows that a further one is waiting. If this does not happen in
        // time, the run is cancelled all the same, so the test fails on triedAgain and does not
        // hang.
        triedAgain = fwtest::waitUntil(
            [&] { return m_context.isResultsFileHeld() && fwtest::sleepsNow(transferThread); });
        m_context.setCanceled(true);
    }));
    cancel->start();
    // Setting the column to itself needs the write lock like any update but would leave the data
    // unchanged if it went through.
    EXPECT_FALSE(m_transfer->runStatement(QStringLiteral("UPDATE BDDVersion_table SET vers_fourthDigit = "
                                                         "vers_fourthDigit"),
                                          {}, STATEMENT_LOG(Loggable::WARNING, "test")));
    // The thread must have ended before triedAgain is read, since it writes that variable without
    // a lock.
    ASSERT_TRUE(cancel->wait(60000));
    EXPECT_TRUE(triedAgain) << "the statement was not tried again";
    EXPECT_TRUE(GenericDataBase::isInTransaction(db));
    // The statement was refused more than once, yet one error is recorded for the whole wait and
    // not one for each try.
    EXPECT_EQ(m_context.getTransferErrors().size(), 1);
    // Ends the transaction opened by this test, so that the connection is free again for what
    // follows.
    db.rollback();
}

TEST_F(TransferRecords, NewControllerIsStoredWithItsDisplayOrderAndAnnounced)
{
    // The area F, L, W already holds orders 1 and 2, while 7 belongs to the area X. The new row
    // must therefore get 3; an order taken over the whole table would give 8. Three rows also make
    // 4 the next identifier.
    sql({QStringLiteral("INSERT INTO Controllers_table (ctrl_factory, ctrl_assemblyLine, ctrl_workingArea, ctrl_MAC,"
                        " ctrl_serial, ctrl_displayOrder) VALUES ('F', 'L', 'W', 'M1', 'S1', 1), ('F', 'L', 'W', 'M2',"
                        " 'S2', 2), ('F', 'L', 'X', 'M3', 'S3', 7)")});
    ControllerInfo info = controller(QStringLiteral("00:1B:C5:00:00:05"), QStringLiteral("SN5"));
    // A controller that does not tell its software version is found again after the insert.
    info.m_softwareVersion = QString();
    info.m_bWorkgroup = true;
    m_transfer->addController(info);

    // Starts as true, so that the false expected below must have been written by the check.
    bool found = true;
    QString path, stored;
    ASSERT_TRUE(m_transfer->doesCurrentControllerAlreadyExist(found, path, stored));
    EXPECT_FALSE(found);
    ASSERT_TRUE(m_transfer->storeNewController());

    const QStringList row = rows(QStringLiteral(
        "SELECT ctrl_uniqueIdentifier || '|' || ctrl_factory || '|' || ctrl_assemblyLine || '|' || ctrl_workingArea || '|' ||"
        " ctrl_MAC || '|' || ctrl_serial || '|' || ctrl_name || '|' || ctrl_IP || '|' || ctrl_type || '|' || ctrl_softVers"
        " || '|' || ctrl_isWorkgroup || '|' || ctrl_displayOrder FROM Controllers_table WHERE ctrl_serial = 'SN5'"));
    ASSERT_EQ(row.size(), 1);
    // The empty field between the type 3 and the workgroup flag 1 is the missing software version.
    // It is stored as an empty string: a NULL there would have turned the whole joined row into
    // NULL.
    EXPECT_EQ(row.first(), QStringLiteral("4|F|L|W|00:1B:C5:00:00:05|SN5|Press 5|10.0.0.5|3||1|3"));
    // The new identifier must reach both places: the storage object, from which later pushes take
    // it, and the controller's entry in the transfer's list.
    EXPECT_EQ(m_transfer->m_storageObject.iId, 4);
    EXPECT_EQ(m_transfer->controllers().first().m_iId, 4);

    const Posted p = posted();
    EXPECT_TRUE(p.notices.isEmpty());
    ASSERT_EQ(kinds(p), (QList<int>{STORAGE_CONTROLLER_TYPE, STORAGE_CONTROLLER_PATH_GIVEN, STORAGE_CONTROLLER_BEGIN}));
    EXPECT_EQ(countOf(p.objects[0].baData), 3);
    EXPECT_EQ(placeOf(p.objects[1].baData), (QStringList{"F", "L", "W"}));
    EXPECT_EQ(p.objects[2].baData, QByteArray("Press 5"));
    EXPECT_EQ(p.objects[2].iId, 4);
    // A controller's object belongs to no tightening unit, which -1 stands for.
    EXPECT_EQ(p.objects[2].iTuId, -1);
    EXPECT_EQ(p.objects[2].eSource, STORAGE_SOURCE_NONE);
}

TEST_F(TransferRecords, FirstControllerOfAnEmptyAreaGetsOrderOneAndNamelessShowsItsAddress)
{
    ControllerInfo info = controller(QStringLiteral("00:1B:C5:00:00:06"), QStringLiteral("SN6"));
    info.m_controllerName.clear();
    m_transfer->addController(info);
    ASSERT_TRUE(m_transfer->storeNewController());
    // No row exists in the area, so there is no highest order to continue from, and counting
    // starts at 1.
    EXPECT_EQ(rows(QStringLiteral("SELECT ctrl_displayOrder FROM Controllers_table")), QStringList{"1"});
    // The last object is the one that announces the controller. With the name cleared it carries
    // the address in its place.
    EXPECT_EQ(posted().objects.last().baData, QByteArray("10.0.0.5"));
}

TEST_F(TransferRecords, StoredControllerIsFoundByItsPreviousIdentity)
{
    sql({QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine,"
                        " ctrl_workingArea, ctrl_MAC, ctrl_serial, ctrl_name, ctrl_IP, ctrl_type) VALUES"
                        " (9, 'F0', 'L0', 'W0', 'OLDMAC', 'OLDSN', 'Old name', '10.0.0.99', 3)")});
    ControllerInfo info = controller(QStringLiteral("00:1B:C5:00:00:05"), QStringLiteral("SN5"));
    // The controller now reports a new MAC and serial, while the row still has the old pair. The
    // lookup must go by the previous pair and find row 9.
    info.m_previousMacAddress = QStringLiteral("OLDMAC");
    info.m_previousSerialNumber = QStringLiteral("OLDSN");
    m_transfer->addController(info);

    bool found = false;
    // The text set beforehand shows that the check appends the stored path to what the caller
    // passes in and does not replace it.
    QString path = QStringLiteral("prefix:");
    QString stored;
    ASSERT_TRUE(m_transfer->doesCurrentControllerAlreadyExist(found, path, stored));
    EXPECT_TRUE(found);
    EXPECT_EQ(path, QStringLiteral("prefix:F0>L0>W0>Old name"));
    EXPECT_EQ(stored, QStringLiteral("10.0.0.99"));
    EXPECT_EQ(m_transfer->m_storageObject.iId, 9);
    EXPECT_EQ(m_transfer->controllers().first().m_iId, 9);
    const Posted p = posted();
    ASSERT_EQ(kinds(p), QList<int>{STORAGE_CONTROLLER_PATH_STORED});
    EXPECT_EQ(placeOf(p.objects[0].baData), (QStringList{"F0", "L0", "W0", "Old name"}));

    QString stillPath;
    int type = -1;
    m_transfer->getControllerPath(9, stillPath, type);
    EXPECT_EQ(stillPath, QStringLiteral("F0>L0>W0>Old name"));
    EXPECT_EQ(type, 3);
    // There is no row 10. The path from the call before must stay as it was, so a caller cannot
    // tell a missing row by an empty path.
    m_transfer->getControllerPath(10, stillPath, type);
    EXPECT_EQ(stillPath, QStringLiteral("F0>L0>W0>Old name"));

    // The current identity alone does not find the row.
    m_transfer->clearControllerList();
    // controller() makes the previous identity equal to the one given here, and its serial SN5 is
    // not the OLDSN of the row. One differing part is enough to miss the row. The variable found
    // is still true from the first check, so it must be reset.
    m_transfer->addController(controller(QStringLiteral("OLDMAC"), QStringLiteral("SN5")));
    ASSERT_TRUE(m_transfer->doesCurrentControllerAlreadyExist(found, path, stored));
    EXPECT_FALSE(found);
}

// Whether the controller is found or not, the check holds no read lock afterwards: the user may be asked next,
// and meanwhile another connection (the storage thread's) must be able to take the write lock and commit at once.
TEST_F(TransferRecords, ControllerCheckKeepsNoLockWhileTheUserIsAsked)
{
    sql({QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine,"
                        " ctrl_workingArea, ctrl_MAC, ctrl_serial, ctrl_name, ctrl_IP, ctrl_type) VALUES"
                        " (9, 'F0', 'L0', 'W0', '00:1B:C5:00:00:05', 'SN5', 'Old', '10.0.0.5', 1)")});
    // SN5 matches the row and SN6 does not, with the same MAC for both. A query that found a row
    // and one that ran to its end are thus both checked for a lock left behind.
    for (const QString& serial : {QStringLiteral("SN5"), QStringLiteral("SN6")}) {
        m_transfer->clearControllerList();
        m_transfer->addController(controller(QStringLiteral("00:1B:C5:00:00:05"), serial));
        bool found = false;
        QString path;
        QString stored;
        ASSERT_TRUE(m_transfer->doesCurrentControllerAlreadyExist(found, path, stored));
        EXPECT_EQ(found, serial == QStringLiteral("SN5"));
        EXPECT_TRUE(otherWriterCommitsAtOnce()) << serial.toStdString();
    }
}

// Nor does any other read of the rows: on the docking road nothing may run on the transfer's query after the
// unit check until the next tool, and a read left active there kept the storage thread from committing the
// whole run.
TEST_F(TransferRecords, RowReadsKeepNoLockAfterThem)
{
    sql({QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine,"
                        " ctrl_workingArea, ctrl_MAC, ctrl_serial, ctrl_name, ctrl_IP, ctrl_type) VALUES"
                        " (9, 'F', 'L', 'W', '00:1B:C5:00:00:05', 'SN5', 'Old', '10.0.0.5', 1)"),
         QStringLiteral("INSERT INTO TighteningUnits_table VALUES (9, -1, '')")});
    // SN6 has no row yet, so storeNewController() in the last entry really inserts one.
    m_transfer->addController(controller(QStringLiteral("00:1B:C5:00:00:06"), QStringLiteral("SN6")));
    // The unit checks look for units of the controller whose identifier is in the storage object.
    // It is set by hand because no controller check runs here.
    m_transfer->m_storageObject.iId = 9;
    bool found = false;
    QString path;
    int type = -1;
    const struct {
        const char* name;
        // Returns whether the read gave the expected answer, so that the lock is tested after a
        // read that did its work. The entries share found and run in order: the first leaves it
        // true, so the second must set it back to false. The new controller comes last because it
        // replaces the identifier 9 that the unit entries rely on.
        std::function<bool()> read;
    } reads[] = {
        {"unit found", [&] { return m_transfer->doesCurrentTighteningUnitAlreadyExist(-1, found) && found; }},
        {"unit not found", [&] { return m_transfer->doesCurrentTighteningUnitAlreadyExist(2, found) && !found; }},
        {"controller path",
         [&] {
             m_transfer->getControllerPath(9, path, type);
             return path == QStringLiteral("F>L>W>Old") && type == 1;
         }},
        {"new controller", [&] { return m_transfer->storeNewController() && m_transfer->m_storageObject.iId > 9; }},
    };
    for (const auto& r : reads) {
        EXPECT_TRUE(r.read()) << r.name;
        EXPECT_TRUE(otherWriterCommitsAtOnce()) << r.name;
    }
}

// Checks which columns an update may touch. Row 9 is the one updated; row 10 must come out
// unchanged in each case, which would reveal an update without a proper condition.
TEST_F(TransferRecords, UpdatesKeepOrMoveTheRow)
{
    struct Case {
        const char* name;
        bool update;
        const char* storedAddress;
        const char* address;
        const char* row;
    };
    const Case cases[] = {
        // Same address: only name, version and type change.
        {"short", true, "10.0.0.5", "10.0.0.5", "F0|L0|W0|Press 5|10.0.0.5|2.4.1|3"},
        {"short, nothing stored", true, "", "10.0.0.5", "F0|L0|W0|Press 5|10.0.0.5|2.4.1|3"},
        // A new address moves the row to this transfer's place and stores the address.
        {"moved", true, "10.0.0.5", "10.0.0.77", "F|L|W|Press 5|10.0.0.77|2.4.1|3"},
        {"full", false, "10.0.0.5", "10.0.0.5", "F|L|W|Press 5|10.0.0.5|2.4.1|3"},
        // Without an address the stored one stays.
        {"no address", false, "10.0.0.5", "", "F|L|W|Press 5|10.0.0.5|2.4.1|3"},
    };
    for (const Case& c : cases) {
        // The rows are rebuilt for each case, because the update before has already changed name,
        // version and perhaps the place.
        sql({QStringLiteral("DELETE FROM Controllers_table"),
             QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine,"
                            " ctrl_workingArea, ctrl_MAC, ctrl_serial, ctrl_name, ctrl_IP, ctrl_type, ctrl_softVers)"
                            " VALUES (9, 'F0', 'L0', 'W0', '00:1B:C5:00:00:05', 'SN5', 'Old', '10.0.0.5', 1, '1.9'),"
                            " (10, 'F0', 'L0', 'W0', '00:1B:C5:00:00:06', 'SN6', 'Other', '10.0.0.6', 1, '1.9')")});
        ControllerInfo info = controller(QStringLiteral("00:1B:C5:00:00:05"), QStringLiteral("SN5"));
        // The update goes by this identifier. It is normally filled in by the check or the insert,
        // and neither runs here.
        info.m_iId = 9;
        info.m_address = QString::fromLatin1(c.address);
        info.m_retrieveConfiguration.bUpdate = c.update;
        m_transfer->clearControllerList();
        m_transfer->addController(info);
        posted();
        EXPECT_TRUE(m_transfer->updateCurrentController(QString::fromLatin1(c.storedAddress))) << c.name;
        EXPECT_EQ(
            rows(QStringLiteral("SELECT ctrl_factory || '|' || ctrl_assemblyLine || '|' || ctrl_workingArea || '|'"
                                " || ctrl_name || '|' || ctrl_IP || '|' || ctrl_softVers || '|' || ctrl_type FROM"
                                " Controllers_table ORDER BY ctrl_uniqueIdentifier")),
            (QStringList{QString::fromLatin1(c.row), "F0|L0|W0|Other|10.0.0.6|1.9|1"}))
            << c.name;
        // The test does not set this field itself, so the 9 shows that the update passes the
        // identifier on to the objects it pushes.
        EXPECT_EQ(m_transfer->m_storageObject.iId, 9) << c.name;
        EXPECT_EQ(kinds(posted()),
                  (QList<int>{STORAGE_CONTROLLER_TYPE, STORAGE_CONTROLLER_PATH_GIVEN, STORAGE_CONTROLLER_BEGIN}));
    }
}

TEST_F(TransferRecords, TighteningUnitsAreStoredOrUpdatedThenTheRetrieversMayRun)
{
    // Unit 1 of controller 9 is there already. Unit 2 exists for controller 8 alone, so for
    // controller 9 it must count as new: the lookup has to compare controller and unit together.
    sql({QStringLiteral(
        "INSERT INTO TighteningUnits_table VALUES (9, 1, 'Old unit'), (9, 3, 'Other'), (8, 2, 'Foreign')")});
    ControllerInfo info = controller(QStringLiteral("00:1B:C5:00:00:05"), QStringLiteral("SN5"), {1, 2});
    m_transfer->addController(info);
    m_transfer->m_storageObject.iId = 9;

    m_transfer->storeCurrentTighteningUnit();
    Posted p = posted();
    EXPECT_EQ(kinds(p), QList<int>{STORAGE_UPDATED_TU});
    EXPECT_EQ(p.objects[0].iTuId, 1);
    EXPECT_EQ(p.objects[0].baData, QByteArray("Unit 1"));
    // The notice that lets the walk go on to the retrievers is posted once the row is written, for
    // an updated unit here and for a new one below.
    EXPECT_EQ(p.notices, QStringList{"R3"});

    // The next unit is new.
    ErrorObject skip(4);
    m_transfer->processError(&skip);
    posted();
    m_transfer->storeCurrentTighteningUnit();
    p = posted();
    EXPECT_EQ(kinds(p), QList<int>{STORAGE_NEW_TU});
    EXPECT_EQ(p.objects[0].iTuId, 2);
    EXPECT_EQ(p.objects[0].iId, 9);
    EXPECT_EQ(p.notices, QStringList{"R3"});

    EXPECT_EQ(rows(QStringLiteral("SELECT tUnint_cUniqueIdentifier || '/' || tUnint_ID || '/' || tUnint_name FROM"
                                  " TighteningUnits_table ORDER BY 1")),
              (QStringList{"8/2/Foreign", "9/1/Unit 1", "9/2/Unit 2", "9/3/Other"}));
    EXPECT_TRUE(m_context.getStorageErrors().isEmpty());
}

TEST_F(TransferRecords, FailuresRecordOneErrorAndPostOneNotice)
{
    // The same controller and unit as the insert below, which therefore violates the key.
    sql({QStringLiteral("INSERT INTO TighteningUnits_table VALUES (9, 1, 'Unit 1')")});
    m_transfer->addController(controller(QStringLiteral("00:1B:C5:00:00:05"), QStringLiteral("SN5"), {1}));
    m_transfer->m_storageObject.iId = 9;
    {
        LogCapture capture;
        // Storing a unit that is there already fails on its key.
        EXPECT_FALSE(m_transfer->storeNewTighteningUnit(1, QStringLiteral("Unit 1")));
    }
    Posted p = posted();
    EXPECT_EQ(storageCodes(), QList<int>{22});
    EXPECT_EQ(p.notices, QStringList{"E4"});
    // The unit's object is pushed even though its row could not be inserted.
    EXPECT_EQ(kinds(p), QList<int>{STORAGE_NEW_TU});
    const ContextError error = m_context.getStorageErrors().first();
    EXPECT_EQ(error.getControllerName(), QStringLiteral("Press 5"));
    EXPECT_EQ(error.getControllerAddress(), QStringLiteral("10.0.0.5"));

    // Without its tables, each operation records its own code and posts its own notice.
    m_context.clearErrors();
    // Dropping one table and renaming the other makes each statement on them fail, whatever its
    // values.
    sql({QStringLiteral("DROP TABLE TighteningUnits_table"),
         QStringLiteral("ALTER TABLE Controllers_table RENAME TO Gone")});
    bool found = false;
    QString path, stored;
    {
        LogCapture capture;
        // The order of these five calls is the order of the codes and notices expected below: 24,
        // 25 and 26 with E1 for the controller, then 23 and 27 with E4 for the unit.
        // storeCurrentTighteningUnit() fails in its lookup and stops there, so it adds one error,
        // pushes nothing and posts no R3.
        EXPECT_FALSE(m_transfer->doesCurrentControllerAlreadyExist(found, path, stored));
        EXPECT_FALSE(m_transfer->storeNewController());
        EXPECT_FALSE(m_transfer->updateCurrentController(QString()));
        m_transfer->storeCurrentTighteningUnit();
        EXPECT_FALSE(m_transfer->updateCurrentTighteningUnit(1, QStringLiteral("U")));
        EXPECT_TRUE(capture.contains("SQL Error"));
    }
    EXPECT_EQ(storageCodes(), (QList<int>{24, 25, 26, 23, 27}));
    // Index 3 is the error of storeCurrentTighteningUnit(), which must name the unit it was
    // working on.
    EXPECT_EQ(m_context.getStorageErrors()[3].getTighteningUnit(), 1);
    p = posted();
    EXPECT_EQ(p.notices, (QStringList{"E1", "E1", "E1", "E4", "E4"}));
    // A controller that could not be stored is still announced, without identifier.
    EXPECT_EQ(kinds(p), (QList<int>{STORAGE_CONTROLLER_TYPE, STORAGE_CONTROLLER_PATH_GIVEN, STORAGE_CONTROLLER_BEGIN,
                                    STORAGE_CONTROLLER_TYPE, STORAGE_CONTROLLER_PATH_GIVEN, STORAGE_CONTROLLER_BEGIN,
                                    STORAGE_UPDATED_TU}));
    // The identifier was set to 9 at the start of the test, so the failed insert must have reset
    // it to -1; otherwise the object would point to another controller's row.
    EXPECT_EQ(p.objects[2].iId, -1);

    // Without a controller, or without a place for a new one: a notice, nothing written or pushed.
    m_context.clearErrors();
    // An empty place is refused while the controller is still in the list. The list is cleared
    // after that, so the two reasons for refusal are tested apart.
    m_transfer->setControllerLocation({});
    EXPECT_FALSE(m_transfer->storeNewController());
    m_transfer->clearControllerList();
    EXPECT_FALSE(m_transfer->doesCurrentControllerAlreadyExist(found, path, stored));
    EXPECT_FALSE(m_transfer->updateCurrentController(QString()));
    {
        LogCapture capture;
        EXPECT_FALSE(m_transfer->storeNewTighteningUnit(1, QStringLiteral("U")));
    }
    m_transfer->storeCurrentTighteningUnit();
    p = posted();
    EXPECT_EQ(p.notices, (QStringList{"E1", "E1", "E1", "E4"}));
    EXPECT_TRUE(p.objects.isEmpty());
    // The tables are still missing here, yet no database error is recorded: these refusals are
    // told by notices alone.
    EXPECT_TRUE(m_context.getStorageErrors().isEmpty());
}

TEST_F(TransferRecords, StoredControllerIsUpdatedOnlyAfterTheUsersYes)
{
    StandInApplication* app = StandInApplication::instance();
    ASSERT_TRUE(app);
    sql({QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine,"
                        " ctrl_workingArea, ctrl_MAC, ctrl_serial, ctrl_name, ctrl_IP, ctrl_type) VALUES"
                        " (9, 'F0', 'L0', 'W0', '00:1B:C5:00:00:05', 'SN5', 'Old', '10.0.0.5', 1)")});
    // The refusal comes first because both passes share the database: it must leave the row as
    // Old, which is the starting state the second pass needs. Queues, context and transfer are
    // made anew, so no answer or progress carries over.
    for (bool accept : {false, true}) {
        CommunicationStack communication;
        TransferContext context;
        StorageStack storage;
        QStringList log;
        FakeTransfer transfer(log, &communication, &context, &storage, m_retrievers);
        transfer.useRecords = true;
        transfer.setControllerLocation({QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});
        transfer.addController(controller(QStringLiteral("00:1B:C5:00:00:05"), QStringLiteral("SN5"), {1}));
        // The question reaches the application later, as it does across threads.
        QObject::connect(&transfer, &Transfer::sg_controllerUpdateRequest, app,
                         &StandInApplication::onControllerUpdateRequest, Qt::QueuedConnection);
        app->clearQuestions();
        // The first argument says whether the application answers at all, the second what it
        // answers.
        app->setAnswer(true, accept);
        // Cleared before the walk, so that an acceptance seen afterwards comes from this question.
        context.setUpdateAccepted(false);
        transfer.doTransfer();

        EXPECT_EQ(app->questions(), QStringList{"F0>L0>W0>Old"});
        EXPECT_EQ(context.getCurrentControllerName(), QStringLiteral("Press 5"));
        EXPECT_EQ(rows(QStringLiteral("SELECT ctrl_name FROM Controllers_table")),
                  QStringList{accept ? "Press 5" : "Old"});
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM TighteningUnits_table")), QStringList{accept ? "1" : "0"});
        // The controller is visited in both passes, but after a refusal its unit is not reached,
        // which agrees with the unit count of 0 above.
        EXPECT_EQ(log, accept ? QStringList({"C:10.0.0.5", "U:1"}) : QStringList{"C:10.0.0.5"});
        EXPECT_TRUE(context.isTransferFinished());
    }
}

TEST_F(TransferRecords, CancellingTheQuestionStopsTheWait)
{
    StandInApplication* app = StandInApplication::instance();
    sql({QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_MAC, ctrl_serial, ctrl_name) VALUES"
                        " (9, '00:1B:C5:00:00:05', 'SN5', 'Old')")});
    CommunicationStack communication;
    TransferContext context;
    StorageStack storage;
    QStringList log;
    FakeTransfer transfer(log, &communication, &context, &storage, m_retrievers);
    transfer.addController(controller(QStringLiteral("00:1B:C5:00:00:05"), QStringLiteral("SN5"), {1}));
    transfer.useRecords = true;
    QObject::connect(&transfer, &Transfer::sg_controllerUpdateRequest, app,
                     &StandInApplication::onControllerUpdateRequest, Qt::QueuedConnection);
    // No answer will come, so the walk would keep waiting if it looked for nothing but the answer.
    app->setAnswer(false, false);
    // The timer fires on this same thread, from the events handled while the walk waits. Passing
    // the context as receiver drops the call if the context is gone by then.
    QTimer::singleShot(50, &context, [&context] { context.setCanceled(true); });
    transfer.doTransfer();
    // The application object is shared between tests, so it is set back to answering before the
    // results are checked.
    app->setAnswer(true, true);
    EXPECT_TRUE(context.isCanceled());
    EXPECT_TRUE(context.isTransferFinished());
    EXPECT_EQ(rows(QStringLiteral("SELECT ctrl_name FROM Controllers_table")), QStringList{"Old"});
}

} // namespace

namespace {

// As a manager runs it: the transfer, its queue and retriever on a worker thread, the context, the storage queue
// and the application in the GUI thread; the user's answer crosses back to the waiting walk.
TEST_F(TransferRecords, WalkOnAWorkerThreadAsksTheUserAndStoresWhatItWalks)
{
    StandInApplication* app = StandInApplication::instance();
    sql({QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory, ctrl_assemblyLine,"
                        " ctrl_workingArea, ctrl_MAC, ctrl_serial, ctrl_name, ctrl_IP, ctrl_type) VALUES"
                        " (9, 'F0', 'L0', 'W0', '00:1B:C5:00:00:05', 'SN5', 'Old', '10.0.0.5', 1)")});
    TransferContext context;
    StorageStack storage;
    QStringList log;
    // Created without a parent, because moveToThread() refuses an object that has one. The test
    // therefore deletes these objects itself at the end.
    auto* communication = new CommunicationStack;
    ItemRetriever* retrievers[TRANSFER_ACTION_SLOTS] = {};
    auto* results = new FakeRetriever(TRANSFER_ACTION_TIGHTENING_RESULTS, log, communication, &context, &storage);
    retrievers[TRANSFER_ACTION_TIGHTENING_RESULTS] = results;
    auto* transfer = new FakeTransfer(log, communication, &context, &storage, retrievers);
    transfer->useRecords = true;
    transfer->setControllerLocation({QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});
    ControllerInfo info = controller(QStringLiteral("00:1B:C5:00:00:05"), QStringLiteral("SN5"), {1, 2});
    info.m_iId = 9;
    info.m_retrieveConfiguration.bUpdate = true;
    transfer->addController(info);

    QThread worker;
    // Moved before the thread starts, since an object can be moved only from the thread it belongs
    // to. The context and the storage queue stay here.
    for (QObject* object : std::initializer_list<QObject*>{transfer, communication, results})
        object->moveToThread(&worker);
    QObject::connect(&worker, &QThread::started, transfer, &Transfer::doTransfer);
    // Directly: the GUI thread below blocks in wait() and would never see a queued quit.
    QObject::connect(transfer, &Transfer::sg_transferFinished, &worker, &QThread::quit, Qt::DirectConnection);
    // The default connection type queues the call, because sender and receiver are in different
    // threads. The slot runs in this thread while it handles events in finished.wait().
    QObject::connect(transfer, &Transfer::sg_controllerUpdateRequest, app,
                     &StandInApplication::onControllerUpdateRequest);
    app->clearQuestions();
    app->setAnswer(true, true);
    context.setUpdateAccepted(false);
    // Created before the worker starts, so the signal cannot be missed.
    QSignalSpy finished(&context, &TransferContext::sg_transferFinished);
    worker.start();
    // The count is looked at first because wait() waits for a further signal and would use up its
    // 10 seconds if the signal had already come.
    const bool ended = finished.count() > 0 || finished.wait(10000);
    if (!ended)
        context.setCanceled(true);
    // Even a failed run is cancelled and waited for before the ASSERT can leave the test, because
    // destroying a QThread that is still running aborts the program. The log is read after this
    // point, when the worker no longer writes to it.
    worker.wait();
    ASSERT_TRUE(ended);

    EXPECT_EQ(app->questions(), QStringList{"F0>L0>W0>Old"});
    // The retriever's entry for a unit follows that unit's own entry and comes before the next
    // unit, so rows are stored before the results belonging to them are fetched.
    EXPECT_EQ(log, QStringList({"C:10.0.0.5", "U:1", "4:1", "U:2", "4:2"}));
    // The name is new but the factory is still F0: with bUpdate set and the address unchanged, the
    // row keeps its place.
    EXPECT_EQ(rows(QStringLiteral("SELECT ctrl_name || '@' || ctrl_factory FROM Controllers_table")),
              QStringList{"Press 5@F0"});
    EXPECT_EQ(rows(QStringLiteral("SELECT tUnint_ID FROM TighteningUnits_table WHERE tUnint_cUniqueIdentifier = 9"
                                  " ORDER BY 1")),
              (QStringList{"1", "2"}));
    QList<int> kinds;
    while (!storage.isEmpty())
        kinds << storage.pop().eType;
    // The stored path comes from the check, before the question. The next three come from the
    // update after the yes, and each of the two units adds one.
    EXPECT_EQ(kinds, (QList<int>{STORAGE_CONTROLLER_PATH_STORED, STORAGE_CONTROLLER_TYPE, STORAGE_CONTROLLER_PATH_GIVEN,
                                 STORAGE_CONTROLLER_BEGIN, STORAGE_NEW_TU, STORAGE_NEW_TU}));
    // The retriever must have worked with the identifier of the stored row.
    EXPECT_EQ(results->lastController(), 9);
    // The worker has ended, so its objects may be deleted from this thread. The transfer goes
    // first because it holds pointers to the other two.
    delete transfer;
    delete results;
    delete communication;
}

} // namespace
