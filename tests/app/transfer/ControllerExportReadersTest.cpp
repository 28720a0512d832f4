// The four readers of a controller export on their own: what they push, in which order, for tables that are
// missing, rows that cannot be read, and a cancelled run.
#include "ExportFixture.h"

#include "storage/RetrieverKelvo3DBAPResult.h"
#include "storage/RetrieverKelvo3DBCurve.h"
#include "storage/RetrieverKelvo3DBPset.h"
#include "storage/RetrieverKelvo3DBTighteningResult.h"
#include "storage/StorageStack.h"
#include "transferbase/CommunicationStack.h"
#include "transferbase/RequestObject.h"
#include "transferbase/RetrieveFinishedObject.h"
#include "transferbase/TransferContext.h"

#include <QSignalSpy>

#include <memory>

using namespace exporttest;

namespace {

// Fixture that drives each reader by hand: a test builds a reader over the shared stacks and
// context, passes it through prepare() and calls onGetFromKelvo3DB() with table names of the
// database written in SetUp(). What the reader did is then read back by pushed() for the storage
// side and posted() for the transfer side. Both empty their stack, so each check covers only what
// happened since the previous one.
class ExportReaders : public ExportFixture {
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        const QString file = m_staging.path() + QStringLiteral("/export.db");
        // Readable and damaged rows are mixed on purpose: the first results table has one row
        // through marked() and one plain, the second a single damaged row. The explicit length of
        // 3 keeps the zero bytes that a plain C string would end at.
        writeDatabase(file, markupTable(QStringLiteral("TightResults_TU1"), {marked(result(1, 1)), resultMarkup(2, 1)})
                                + markupTable(QStringLiteral("TightResults_TU1b"), {QByteArray("\x00\x10\x00", 3)})
                                + markupTable(QStringLiteral("PSet_TU1"), {qCompress(psetMarkup(1), 9), psetMarkup(2),
                                                                           qCompress(QByteArray("a\0b", 3), 9)})
                                + markupTable(QStringLiteral("PSet_TU1b"), {}));
        m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("readers"));
        m_database.setDatabaseName(file);
        ASSERT_TRUE(m_database.open());
        m_info.m_controllerName = QStringLiteral("Press 7");
        m_info.m_address = QStringLiteral("0.0.0.0");
        m_info.m_retrieveConfiguration.iSource = 2;
    }
    void TearDown() override
    {
        m_database.close();
        // The member is itself a handle on the connection. It has to be emptied before
        // removeDatabase(), or Qt warns that the connection is still in use.
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("readers"));
        ExportFixture::TearDown();
    }
    // "kind:payload" of what was pushed, counts read as numbers, items as their size class.
    QStringList pushed()
    {
        QStringList list;
        // Popping goes on until the stack is empty, and the list keeps the order of popping, which
        // the tests compare as the order of pushing.
        while (!m_storage.isEmpty()) {
            const StorageObject o = m_storage.pop();
            const bool count = o.eType == 12 || o.eType == 15 || o.eType == 18 || o.eType == 20 || o.eType == 28;
            QString payload;
            // Only the first byte of a count is read, so the row counts of a test have to stay
            // below 256, and a count object must not be empty.
            if (count)
                payload = QString::number(static_cast<quint8>(o.baData.at(0)));
            else if (o.eType == 16)
                payload = o.baData.isEmpty() ? QStringLiteral("empty")
                                             : (o.baData == "a" ? QStringLiteral("a") : QStringLiteral("text"));
            else
                payload = o.baData.isEmpty() ? QStringLiteral("empty") : QStringLiteral("item");
            // Source 2 is the iSource set in SetUp(), and unit 1 matches both the table names and
            // the second argument in prepare(). These checks do not stop the loop, so the stack is
            // emptied even when one fails.
            EXPECT_EQ(o.eSource, 2);
            EXPECT_EQ(o.iTuId, 1);
            list << QStringLiteral("%1:%2").arg(o.eType).arg(payload);
        }
        return list;
    }
    // What the readers posted to the transfer: "R<kind>" for requests, "F<action>" for finished notices.
    QStringList posted()
    {
        QStringList list;
        while (!m_communication.isEmpty()) {
            // The popped pointer is owned here and freed at the end of each round. The type is
            // tested before each static_cast, because the cast itself checks nothing.
            std::unique_ptr<CommunicationObject> o(m_communication.pop());
            if (o->getType() == CommunicationObject::TYPE_REQUEST)
                list << QStringLiteral("R%1").arg(static_cast<RequestObject*>(o.get())->getKind());
            else if (o->getType() == CommunicationObject::TYPE_RETRIEVE_FINISHED)
                list << QStringLiteral("F%1").arg(static_cast<RetrieveFinishedObject*>(o.get())->getAction());
        }
        return list;
    }
    template <typename Reader>
    void prepare(Reader& reader)
    {
        // The configuration is passed as a pointer into m_info, a fixture member, so it stays
        // valid for as long as a reader local to the test.
        reader.init(5, 1, &m_info.m_retrieveConfiguration, nullptr);
    }

    QSqlDatabase m_database;
    ControllerInfo m_info;
    TransferContext m_context;
    CommunicationStack m_communication;
    StorageStack m_storage;
};

TEST_F(ExportReaders, ResultsCountFirstThenEachRowAndAMissingTableIsReported)
{
    RetrieverKelvo3DBTighteningResult reader(&m_communication, &m_context, &m_storage);
    prepare(reader);
    reader.start();
    // start() only posts the request; rows come with the later onGetFromKelvo3DB() call. Reading
    // the request here also removes it, so that the check after the import finds F4 alone.
    EXPECT_EQ(posted(), QStringList{QStringLiteral("R12")});
    QSignalSpy errors(&reader, &ItemRetriever::sg_Error);
    reader.onGetFromKelvo3DB(
        {QStringLiteral("TightResults_TU1"), QStringLiteral("Missing_TU1"), QStringLiteral("TightResults_TU1b")},
        m_info, m_database);
    // The total is 2 + 0 + 1 = 3: the missing table adds nothing and does not keep the next one
    // from being read. A running count (28) goes ahead of each row's item, and the damaged third
    // row still raises it to 3 but brings no item.
    EXPECT_EQ(pushed(), QStringList({"12:3", "28:1", "13:item", "28:2", "13:item", "28:3"}));
    EXPECT_EQ(errors.count(), 2); // the missing table, the damaged row
    EXPECT_EQ(errors.at(0).at(2).toInt(), 1);
    // The finished notice is posted once for the whole call, in spite of the two errors.
    EXPECT_EQ(posted(), QStringList{QStringLiteral("F4")});

    // Cancelled before the answer: nothing at all.
    m_context.setCanceled(true);
    // This reader ends a cancelled call without a zero count or a finished notice, unlike the
    // process and curve readers tested below.
    reader.onGetFromKelvo3DB({QStringLiteral("TightResults_TU1")}, m_info, m_database);
    EXPECT_TRUE(pushed().isEmpty());
    EXPECT_TRUE(posted().isEmpty());
}

TEST_F(ExportReaders, PsetsCompressedPlainAndCutAtZero)
{
    RetrieverKelvo3DBPset reader(&m_communication, &m_context, &m_storage);
    prepare(reader);
    reader.onGetFromKelvo3DB({QStringLiteral("PSet_TU1"), QStringLiteral("PSet_TU1b")}, m_info, m_database);
    // Three rows give the count 3, and the empty second table adds nothing. The compressed and the
    // plain row both arrive as text, while the third, "a", a zero byte and "b", is cut to "a".
    EXPECT_EQ(pushed(), QStringList({"15:3", "16:text", "16:text", "16:a"}));
    EXPECT_EQ(posted(), QStringList{QStringLiteral("F5")});
}

TEST_F(ExportReaders, CancelledOrWithoutQueueTheActionStillEnds)
{
    // Set before the readers are made, and it stays set to the end of the test, so it holds for
    // the last reader too.
    m_context.setCanceled(true);
    RetrieverKelvo3DBAPResult processes(&m_communication, &m_context, &m_storage);
    prepare(processes);
    processes.onGetFromKelvo3DB({QStringLiteral("APResults_TU1")}, m_info, m_database);
    RetrieverKelvo3DBCurve curves(&m_communication, &m_context, &m_storage);
    prepare(curves);
    curves.onGetFromKelvo3DB({QStringLiteral("CurvesOK_TU1_TOOL1")}, m_info, m_database);
    // Each cancelled reader still pushes its count, as zero, and posts its finished notice: 18 and
    // F6 for the processes, then 20 and F7 for the curves.
    EXPECT_EQ(pushed(), QStringList({"18:0", "20:0"}));
    EXPECT_EQ(posted(), QStringList({"F6", "F7"}));

    RetrieverKelvo3DBCurve orphan(&m_communication, &m_context, nullptr);
    // With no storage stack, start() posts the finished notice itself and no request, so the
    // action ends without an answer from the database.
    orphan.start();
    EXPECT_EQ(posted(), QStringList{QStringLiteral("F7")});
}

} // namespace
