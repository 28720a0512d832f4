// ResultRowMakerThread over results databases that the maker makes from the template, with results of every
// kind added in the stored form: the lines, layouts, tools, identifiers and PSet records each kind gives, the
// results that are skipped and why, and the worker itself: latest request wins, cancel, stale replies, a
// database switched under a load, pages and intervals, and the end of the thread with its owner.
#include "ExclusiveLock.h"
#include "FactoryTestSupport.h"
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "ResultsDatabaseMaker.h"
#include "SimulatedControllerAnswers.h"

#include "base/RhpBinary.h"
#include "database/Datas.h"
#include "database/StoredForms.h"
#include "filtermenus/FilterStatusMenu.h"
#include "filtermenus/MakeFilters.h"
#include "resultmodels/PsetDataStruct.h"
#include "resultmodels/PsetRecordCache.h"
#include "resultmodels/ResultRowMakerThread.h"
#include "resultmodels/ResultToolRowHybridFilterFactory.h"
#include "results/BatchAbortResult.h"
#include "results/BatchDecrementResult.h"
#include "results/BatchIncrementResult.h"
#include "results/LooseningResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/SpindleParams.h"
#include "results/TightCode.h"
#include "results/TightUnitParams.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "results/TighteningStepResultBySpindle.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>

namespace rowmakertest {

const char* const kRowColumns
    = "SELECT DISTINCT res_tuID, res_date,res_GUIDFirstPart,res_GUIDSecondPart,res_resNum,tUnint_name,ctrl_factory,"
      "ctrl_assemblyLine,ctrl_workingArea,ctrl_name,ctrl_IP,ctrl_MAC,ctrl_serial,ctrl_type,ctrl_softVers,"
      "ctrl_isWorkgroup,ctrl_uniqueIdentifier";
const char* const kJoins = " FROM Result_table JOIN Controllers_table ON res_cUniqueIdentifier=ctrl_uniqueIdentifier"
                           " JOIN TighteningUnits_table ON tUnint_ID=res_tuID AND "
                           "tUnint_cUniqueIdentifier=res_cUniqueIdentifier";
// The results this test adds are numbered from here on.
const int kOwnFirst = 9001;

// The maker's sizes here: 2 controllers, 2 units each, 2 tools, 12 results a unit (48 results), no curves.
ResultsDatabaseMaker::Sizes smallSizes()
{
    ResultsDatabaseMaker::Sizes sizes;
    sizes.controllers = 2;
    sizes.places = 2;
    sizes.controller = SimulatedControllerData::Sizes::resultsOnly(2, 2, 12);
    sizes.controller.curves = false;
    sizes.controller.psetsPerUnit = 2;
    return sizes;
}

QString statement(const QString& where)
{
    return QString::fromLatin1(kRowColumns) + QString::fromLatin1(kJoins) + where;
}

// Waits (events running) until the predicate holds, at most a few seconds.
template <typename P>
bool waitFor(P predicate, int ms = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!predicate()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// The replies of a thread as a model on the GUI thread receives them (queued), and whether each was current
// when it arrived.
class ReplyReceiver : public QObject {
public:
    explicit ReplyReceiver(ResultRowMakerThread* thread) : m_thread(thread)
    {
        connect(
            thread, &ResultRowMakerThread::sg_rowsLoaded, this,
            [this](const RowLoadReply& reply) {
                replies.append(reply);
                current.append(reply.token == m_thread->currentToken());
            },
            Qt::QueuedConnection);
    }
    QList<RowLoadReply> replies;
    QList<bool> current;

private:
    ResultRowMakerThread* m_thread;
};

class RowMakerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        factorytest::ensureApplication();
        SimulatedControllerAnswers::ensureSerializers();
        QDir().mkpath(AppFolders::dataBasesFolder());
        QString error;
        ASSERT_TRUE(ResultsDatabaseMaker::make(Datas::defaultDataBasePath(), 45, smallSizes(), error))
            << error.toStdString();
        Datas* datas = Datas::getInstance();
        ASSERT_TRUE(datas->loadDataBase());
        ASSERT_TRUE(datas->connectDataBase());
        const QVariantList controllers = apptest::selectColumn(
            path(), QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table "
                                   "ORDER BY ctrl_uniqueIdentifier"));
        ASSERT_FALSE(controllers.isEmpty());
        m_controller = controllers.first().toInt();
        const QVariantList units = apptest::selectColumn(
            path(), QStringLiteral("SELECT tUnint_ID FROM TighteningUnits_table WHERE tUnint_cUniqueIdentifier=%1 "
                                   "ORDER BY tUnint_ID")
                        .arg(m_controller));
        ASSERT_FALSE(units.isEmpty());
        m_unit = units.first().toInt();
    }
    void TearDown() override
    {
        m_thread.reset();
        Datas::deleteInstance();
    }

    QString path() const { return Datas::defaultDataBasePath(); }

    ResultRowMakerThread* thread(int pageSize = 10)
    {
        m_thread.reset(new ResultRowMakerThread(-1, nullptr, QList<QVariant>(), nullptr));
        m_thread->setPageSize(pageSize);
        return m_thread.get();
    }

    // The PSet GUIDs the maker stored for the first unit, in PSet number order.
    QList<QString> psetGuids() const
    {
        QList<QString> guids;
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path());
            EXPECT_TRUE(db.open());
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(QStringLiteral("SELECT Pset_GUIDFirstPart, Pset_GUIDSecondPart FROM PsetInfo_table "
                                                  "ORDER BY Pset_num")));
            while (query.next())
                guids << joinGUID(query.value(0).toString().toULongLong(), query.value(1).toString().toULongLong());
        }
        QSqlDatabase::removeDatabase(name);
        return guids;
    }

    // Stores the result under the number, in the stored form (binary, compressed), on the first unit.
    void store(Result& result, int number, const QByteArray& markup = QByteArray(), bool rawMarkup = false)
    {
        UniqueIdentifier* guid = result.getItsUid();
        if (guid->getUUIVString().empty()) {
            guid->setPart1(0x45000000u + static_cast<uint32_t>(number));
            guid->setPart2(2);
            guid->setPart3(3);
            guid->setPart4(static_cast<uint32_t>(number));
        }
        result.setUiIdRes(static_cast<uint32_t>(number));
        RhpBinary bytes;
        ASSERT_TRUE(result.serialize(bytes, SERIALIZATION_BINARY));
        const QByteArray binary(reinterpret_cast<const char*>(bytes.getData()), static_cast<int>(bytes.getLength()));
        quint64 first = 0;
        quint64 second = 0;
        splitGUID(*guid, first, second);
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.prepare(QStringLiteral(
                "INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_cUniqueIdentifier, "
                "res_tuID, res_date, res_type, res_markup) VALUES (:g1, :g2, :num, :ctrl, :tu, :date, :type, :markup)")));
            query.bindValue(QStringLiteral(":g1"), QString::number(first));
            query.bindValue(QStringLiteral(":g2"), QString::number(second));
            query.bindValue(QStringLiteral(":num"), number);
            query.bindValue(QStringLiteral(":ctrl"), m_controller);
            query.bindValue(QStringLiteral(":tu"), m_unit);
            query.bindValue(QStringLiteral(":date"),
                            QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC).addSecs(number).toString(Qt::ISODate));
            query.bindValue(QStringLiteral(":type"), result.getTypeResult());
            query.bindValue(QStringLiteral(":markup"),
                            rawMarkup ? markup : (markup.isNull() ? qCompress(binary, 9) : markup));
            ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(name);
    }

    // Stores count results of one spindle's one step on the first unit, numbered from kOwnFirst on.
    void storeOwn(int count)
    {
        for (int i = 0; i < count; ++i) {
            Result r;
            tightening(r, {1}, 1, 2);
            store(r, kOwnFirst + i);
        }
    }

    // One more tightening of the unit, of its own GUID (the first part given), with the number given.
    void storeAnother(uint32_t guidFirstPart, int number)
    {
        Result result;
        tightening(result, {1}, 1, 2);
        result.getItsUid()->setPart1(guidFirstPart);
        result.getItsUid()->setPart2(2);
        result.getItsUid()->setPart3(3);
        result.getItsUid()->setPart4(1);
        store(result, number);
    }

    // Tool rows of the results: copies 0, 1, ... of each where the condition holds (on Result_table and the copy's
    // number, copy), with the columns and values given besides the result's key.
    void storeToolRows(const QString& columns, const QString& values, int copies, const QString& where)
    {
        QStringList numbers;
        for (int copy = 0; copy < copies; ++copy)
            numbers << QStringLiteral("SELECT %1 AS copy").arg(copy);
        apptest::runSql(path(), {QStringLiteral("INSERT INTO Tools_table (tools_resGUIDFirstPart, "
                                                "tools_resGUIDSecondPart, tools_resNum, %1) SELECT res_GUIDFirstPart, "
                                                "res_GUIDSecondPart, res_resNum, %2 FROM Result_table, (%3) WHERE %4 "
                                                "ORDER BY copy")
                                     .arg(columns, values, numbers.join(QStringLiteral(" UNION ALL ")), where)});
    }

    // A tool row of spindle 1 for each result without one, and a second one (another serial) where the condition on
    // Result_table holds.
    void storeSpindleRows(const QString& twoRows)
    {
        storeToolRows(QStringLiteral("tools_cUniqueIdentifier, tools_tuID, tools_spindleID, tools_spindleSerial"),
                      QStringLiteral("res_cUniqueIdentifier, res_tuID, 1, 'S' || copy"), 2,
                      QStringLiteral("(copy = 0 OR %1) AND NOT EXISTS (SELECT 1 FROM Tools_table WHERE "
                                     "tools_resGUIDFirstPart=res_GUIDFirstPart)")
                          .arg(twoRows));
    }

    // The factory of the first controller.
    QVariantList firstFactory() const
    {
        return apptest::selectColumn(
            path(), QStringLiteral("SELECT ctrl_factory FROM Controllers_table WHERE ctrl_uniqueIdentifier=%1")
                        .arg(m_controller));
    }

    // Pairs of tied numbers among the results stored here; dates tied by threes, and some empty.
    void tieNumbersAndDates()
    {
        apptest::runSql(path(),
                        {QStringLiteral("UPDATE Result_table SET res_resNum=res_resNum-(res_resNum%2) WHERE "
                                        "res_resNum>=9001"),
                         QStringLiteral("UPDATE Result_table SET res_date=NULL WHERE rowid%5=2"),
                         QStringLiteral("UPDATE Result_table SET res_date='2026-02-01T10:00:00Z' WHERE rowid%3=0 "
                                        "AND res_date IS NOT NULL")});
    }

    // A tightening on the given spindles with stepsPerSpindle steps each (step ids 0, 1, ...), the last one
    // the spindle's last executed step; version 2 gives the spindle summaries.
    static void tightening(Result& result, const QList<int>& spindles, int stepsPerSpindle, uint32_t version,
                           const QString& psetGuid = QString())
    {
        result.setUiVersion(version);
        result.setTenumGeneralStatus(1);
        result.getItsTightUnitParams()->setSTightUnitName("Unit A");
        TighteningResult* tightening = result.newItsTighteningResult();
        tightening->setUiCycleId(3);
        if (!psetGuid.isEmpty())
            tightening->getItsUid_PsetPar()->setFromHexString(psetGuid.toStdString().c_str());
        for (int step = 0; step < stepsPerSpindle; ++step) {
            TighteningResultByStep* byStep = tightening->newItsTighteningResultByStep(step,
                                                                                      static_cast<uint32_t>(step));
            for (int spindle : spindles) {
                TighteningStepResultBySpindle* stepResult = byStep->newItsTighteningStepResultBySpindle(spindle);
                stepResult->getItsSpindleActionResult().setRTorque(10.0f + static_cast<float>(step));
                if (step == stepsPerSpindle - 1)
                    tightening->addItsLastExecutedStepResultBySpindle(static_cast<uint32_t>(spindle), stepResult);
            }
        }
        for (int spindle : spindles) {
            TighteningResultBySpindle* bySpindle = tightening->newItsTighteningResultBySpindle();
            bySpindle->setUiSpindleID(static_cast<uint32_t>(spindle));
        }
    }

    // The first GUID halves of the results the replies show (a result with a line shown), in their order.
    static QStringList shownResults(const QList<QList<QVariant>>& replies)
    {
        QStringList keys;
        for (const QList<QVariant>& reply : replies)
            for (const ResultTreeData& result : reply.at(0).value<RowLoadReply>().results)
                if (result.displayedToolCount() > 0)
                    keys << result.commonResultData().resultGuidFirstPart;
        return keys;
    }

    // The results the unit's row statement shows, read at once.
    QStringList wholeList(const ResultToolRowHybridFilterFactory::Statement& rows, const QList<QVariant>& unit)
    {
        ResultRowMakerThread* maker = thread(1000);
        QSignalSpy replies(maker, &ResultRowMakerThread::sg_rowsLoaded);
        maker->setQuery(rows.text, rows.bindsByName(), ResultToolRowHybridFilterFactory::SELECTION_UNIT, unit, 1000);
        maker->restart();
        maker->waitForLoading();
        return shownResults(replies);
    }

    // A row thread of the unit's statements at pageSize results a page, once it has read its first page and counted;
    // replies: its replies from its start on.
    ResultRowMakerThread* openedUnit(int pageSize, const ResultToolRowHybridFilterFactory::Statement& rows,
                                     const ResultToolRowHybridFilterFactory::Statement& count,
                                     const QList<QVariant>& unit, std::unique_ptr<QSignalSpy>& replies)
    {
        return opened(ResultToolRowHybridFilterFactory::SELECTION_UNIT, pageSize, rows, count, unit, replies);
    }
    // The same of a selection of any kind.
    ResultRowMakerThread* opened(int kind, int pageSize, const ResultToolRowHybridFilterFactory::Statement& rows,
                                 const ResultToolRowHybridFilterFactory::Statement& count,
                                 const QList<QVariant>& selection, std::unique_ptr<QSignalSpy>& replies)
    {
        ResultRowMakerThread* maker = thread(pageSize);
        replies.reset(new QSignalSpy(maker, &ResultRowMakerThread::sg_rowsLoaded));
        QSignalSpy counts(maker, &ResultRowMakerThread::sg_recordCount);
        maker->setQuery(rows.text, rows.bindsByName(), kind, selection, count.text, count.bindsByName());
        maker->restart();
        EXPECT_TRUE(waitFor([&] { return counts.count() > 0; }));
        maker->waitForLoading();
        return maker;
    }

    // Calls each with a row thread of the unit's list in the order of the times of day at pageSize results a page
    // (opened as openedUnit opens it), its row statement, its replies after the first and the first page it showed:
    // ascending, then descending.
    using TimesOfDayList
        = std::function<void(ResultRowMakerThread* maker, const ResultToolRowHybridFilterFactory::Statement& rows,
                             QSignalSpy& replies, const QStringList& firstPage)>;
    void eachOrderOfTimesOfDay(int pageSize, const TimesOfDayList& each)
    {
        using Factory = ResultToolRowHybridFilterFactory;
        const QList<QVariant> unit{QVariant(), QVariant(), QVariant(), m_controller, m_unit};
        for (const bool ascending : {true, false}) {
            SCOPED_TRACE(ascending ? "ascending" : "descending");
            const Factory::Statement rows = Factory().rowStatement(Factory::SELECTION_UNIT, unit, false,
                                                                   QStringLiteral(" time(res_date)"), ascending);
            const Factory::Statement count = Factory().countStatement(Factory::SELECTION_UNIT, unit, false,
                                                                      QStringLiteral(" time(res_date)"), ascending);
            std::unique_ptr<QSignalSpy> replies;
            ResultRowMakerThread* maker = openedUnit(pageSize, rows, count, unit, replies);
            EXPECT_EQ(replies->count(), 1);
            const QStringList firstPage = replies->isEmpty() ? QStringList() : shownResults({replies->takeFirst()});
            each(maker, rows, *replies, firstPage);
        }
    }
    // The results the row thread shows on page, of pageSize results, once asked for it (its one reply, taken).
    static QStringList askedPage(ResultRowMakerThread* maker, QSignalSpy& replies, int pageSize, int page)
    {
        maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_INTERVAL, pageSize, page * pageSize - 1, 0, page));
        maker->waitForLoading();
        EXPECT_EQ(replies.count(), 1);
        return replies.isEmpty() ? QStringList() : shownResults({replies.takeFirst()});
    }

    // Calls each with a unit's row and count statements in the order of the times of day, both ways, at one and three
    // results a page, with no change, two results removed and one stored by another connection meanwhile.
    using TimeOfDayCase = std::function<void(const ResultToolRowHybridFilterFactory::Statement& rows,
                                             const ResultToolRowHybridFilterFactory::Statement& count, bool ascending,
                                             int pageSize, const QString& change)>;
    void eachTimeOfDayCase(const QList<QVariant>& unit, const TimeOfDayCase& each)
    {
        using Factory = ResultToolRowHybridFilterFactory;
        for (const bool ascending : {true, false}) {
            const Factory::Statement rows = Factory().rowStatement(Factory::SELECTION_UNIT, unit, false,
                                                                   QStringLiteral(" time(res_date)"), ascending);
            const Factory::Statement count = Factory().countStatement(Factory::SELECTION_UNIT, unit, false,
                                                                      QStringLiteral(" time(res_date)"), ascending);
            for (const int pageSize : {1, 3}) {
                for (const char* change : {"none", "two removed", "one stored"}) {
                    SCOPED_TRACE(testing::Message()
                                 << (ascending ? "ascending, " : "descending, ") << pageSize << " a page, " << change);
                    each(rows, count, ascending, pageSize, QLatin1String(change));
                }
            }
        }
    }

    // The lines of the statement's plan (its placeholders not among binds bound to 0).
    QStringList plan(const QString& text, const ResultRowMakerThread::Binds& binds) const
    {
        const QString name = QUuid::createUuid().toString();
        QStringList plan;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path());
            EXPECT_TRUE(db.open());
            QSqlQuery query(db);
            EXPECT_TRUE(query.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + text)) << text.toStdString();
            static const QRegularExpression placeholder(QStringLiteral(":\\w+"));
            for (auto it = placeholder.globalMatch(text); it.hasNext();) {
                const QString bound = it.next().captured(0);
                query.bindValue(bound, binds.value(bound, 0));
            }
            EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
            while (query.next())
                plan << query.value(3).toString();
        }
        QSqlDatabase::removeDatabase(name);
        return plan;
    }

    // The statement reads the rows that its keys' sort gave with the row before a far page by their row ids (each
    // looked up, the page's rows in the order again), not with an OFFSET.
    static bool readAmongSortedRows(const QString& statement)
    {
        static const QRegularExpression among(QStringLiteral("\\b(Result|Tools)_table\\.rowid IN \\([0-9,]+\\)"));
        return statement.contains(among) && !statement.contains(QLatin1String(" OFFSET "));
    }

    // The first GUID halves of the results of a row statement read at once on a connection of its own, in its order,
    // but those without a number (which the list does not show).
    QStringList plainList(const ResultToolRowHybridFilterFactory::Statement& rows) const
    {
        QStringList keys;
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path());
            EXPECT_TRUE(db.open());
            QSqlQuery query(db);
            EXPECT_TRUE(query.prepare(rows.text));
            const ResultRowMakerThread::Binds binds = rows.bindsByName();
            for (auto it = binds.constBegin(); it != binds.constEnd(); ++it)
                query.bindValue(it.key(), it.value());
            EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
            while (query.next())
                if (!query.value(QStringLiteral("res_resNum")).isNull())
                    keys << query.value(QStringLiteral("res_GUIDFirstPart")).toString();
        }
        QSqlDatabase::removeDatabase(name);
        return keys;
    }

    // A list's row and count statements in the order of the times of day, and its results read at once (plainList).
    struct TimeOfDayList {
        ResultToolRowHybridFilterFactory::Statement rows;
        ResultToolRowHybridFilterFactory::Statement count;
        QStringList expected;
    };
    TimeOfDayList timeOfDayList(const ResultToolRowHybridFilterFactory& factory, int kind,
                                const QList<QVariant>& selection, bool ascending) const
    {
        TimeOfDayList list;
        list.rows = factory.rowStatement(kind, selection, false, QStringLiteral(" time(res_date)"), ascending);
        list.count = factory.countStatement(kind, selection, false, QStringLiteral(" time(res_date)"), ascending);
        list.expected = plainList(list.rows);
        return list;
    }

    // The program's QApplication comes before the data folder (which would make a core application).
    const bool m_application = (factorytest::ensureApplication(), true);
    std::unique_ptr<ResultRowMakerThread> m_thread;
    apptest::DataFolder m_folder;
    int m_controller = 0;
    int m_unit = 0;
};

// Loads the first page of the statement and gives the reply.
RowLoadReply firstPage(ResultRowMakerThread* thread, const QString& text, const ResultRowMakerThread::Binds& binds,
                       int recordCount, int kind = -1, const QList<QVariant>& selection = QList<QVariant>())
{
    QSignalSpy replies(thread, &ResultRowMakerThread::sg_rowsLoaded);
    thread->setQuery(text, binds, kind, selection, recordCount);
    thread->restart();
    // The spies record on the thread; they are read once it is idle (its lock orders the two).
    thread->waitForLoading();
    EXPECT_EQ(replies.count(), 1);
    if (replies.isEmpty())
        return RowLoadReply();
    return replies.last().at(0).value<RowLoadReply>();
}

using ResultRowMakerThreadTest = RowMakerFixture;

// Every kind as the view shows it: lines, summaries, layouts, tools, identifiers and the PSet it ran.
TEST_F(ResultRowMakerThreadTest, RowsOfEveryKindOfStoredResult)
{
    const QList<QString> psets = psetGuids();
    ASSERT_GE(psets.size(), 2);
    {
        Result r; // 9001: version 2, two spindles, two steps each: summary then steps per spindle, layout 0
        tightening(r, {1, 2}, 2, 2, psets.at(0));
        SpindleParams* params = r.newItsSpindleParams();
        params->setISpindleID(1);
        params->setSSerialNumber("S-1");
        params->setSModel("Model 1");
        TightCode* code = r.newItsTightCode(3);
        code->setSCode("VIN-3");
        code->setSName("Body");
        store(r, kOwnFirst);
    }
    {
        Result r; // 9002: version 2, one spindle, one step with execution index 0: a single line
        tightening(r, {1}, 1, 2, psets.at(1));
        store(r, kOwnFirst + 1);
    }
    {
        Result r; // 9003: version 2, one spindle, three steps: layout 2
        tightening(r, {2}, 3, 2, psets.at(0));
        store(r, kOwnFirst + 2);
    }
    {
        Result r; // 9004: version 1, two spindles, two steps: only the step lines
        tightening(r, {1, 2}, 2, 1, psets.at(0));
        store(r, kOwnFirst + 3);
    }
    {
        Result r; // 9005: a loosening of one spindle
        LooseningResult* loosening = r.newItsLooseningResult();
        LooseningResultBySpindle* spindle = loosening->newItsLooseningResultBySpindle();
        spindle->setISpindleID(2);
        store(r, kOwnFirst + 4);
    }
    {
        Result r; // 9006: a batch increment of the first PSet
        BatchIncrementResult* increment = r.newItsBatchIncrementResult();
        increment->setUiCycleId(7);
        increment->getItsUid_PsetPar()->setFromHexString(psets.at(0).toStdString().c_str());
        store(r, kOwnFirst + 5);
    }
    {
        Result r; // 9007: a batch decrement: shown in developer mode only
        r.newItsBatchDecrementResult();
        SpindleParams* params = r.newItsSpindleParams();
        params->setISpindleID(4);
        params->setSSerialNumber("D-4");
        store(r, kOwnFirst + 6);
    }
    {
        Result r; // 9008: a batch abort: skipped
        r.newItsBatchAbortResult();
        store(r, kOwnFirst + 7);
    }
    {
        Result r; // 9009: no action result: skipped
        store(r, kOwnFirst + 8);
    }
    {
        Result r; // 9010: a loosening without spindles: converted, no line, counted out
        r.newItsLooseningResult();
        store(r, kOwnFirst + 9);
    }
    {
        Result r; // 9011: damaged stored bytes
        tightening(r, {1}, 1, 2);
        store(r, kOwnFirst + 10, QByteArray("\x00\x00\x10\x00garbage", 11), true);
    }
    {
        Result r; // 9012: stored without compression: not the stored form, skipped
        tightening(r, {1}, 1, 2);
        RhpBinary bytes;
        ASSERT_TRUE(r.serialize(bytes, SERIALIZATION_BINARY));
        store(r, kOwnFirst + 11,
              QByteArray(reinterpret_cast<const char*>(bytes.getData()), static_cast<int>(bytes.getLength())), true);
    }
    const QString text = statement(QStringLiteral(" WHERE res_resNum>=:first ORDER BY res_resNum"));
    const ResultRowMakerThread::Binds binds{{QStringLiteral(":first"), kOwnFirst}};

    struct Case {
        bool developerMode;
        QList<int> numbers; // the results that give a ResultTreeData, in order
    };
    const Case cases[] = {
        {false, {9001, 9002, 9003, 9004, 9005, 9006}},
        {true, {9001, 9002, 9003, 9004, 9005, 9006, 9007}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.developerMode ? "developer mode" : "normal mode");
        ResultRowMakerThread* maker = thread(20);
        maker->setDeveloperMode(c.developerMode);
        LogLevelScope everything(Loggable::DEBUG1);
        LogCapture log;
        const RowLoadReply reply = firstPage(maker, text, binds, 12);
        const std::string logged = log.text();
        ASSERT_EQ(reply.results.size(), c.numbers.size());
        for (int i = 0; i < c.numbers.size(); ++i)
            EXPECT_EQ(reply.results.at(i).commonResultData().resNum, c.numbers.at(i));
        // The loosening without spindles is counted out; skipped results are not.
        EXPECT_EQ(reply.recordCount, 11);
        EXPECT_TRUE(reply.queryAtEnd);
        EXPECT_EQ(reply.displayedCount, c.numbers.size());
        EXPECT_NE(logged.find("Results has no step or no tool"), std::string::npos);
        EXPECT_NE(logged.find("Error on Result9010"), std::string::npos);
        EXPECT_NE(logged.find("TODO - TYPE_RESULT"), std::string::npos);
        EXPECT_NE(logged.find("TYPE_RESULT unknown"), std::string::npos);
        EXPECT_NE(logged.find("CAN'T UNSERIALIZE MARKUP"), std::string::npos);

        const ResultTreeData& twoSpindles = reply.results.at(0);
        const CommonResultDataStruct& common = twoSpindles.commonResultData();
        EXPECT_EQ(common.rowLayout, 0);
        EXPECT_EQ(common.resultType, 1);
        EXPECT_EQ(common.cycleId, 3);
        EXPECT_EQ(common.unitName, QStringLiteral("Unit A"));
        EXPECT_EQ(common.tightCodes[2], QStringLiteral("VIN-3"));
        EXPECT_EQ(common.tightCodeNames[2], QStringLiteral("Body"));
        for (int i = 0; i < 10; ++i) {
            if (i != 2) {
                EXPECT_TRUE(common.tightCodes[i].isEmpty()) << i;
            }
        }
        EXPECT_EQ(common.mapToolData.value(1).toolSerialNumber, QStringLiteral("S-1"));
        EXPECT_EQ(common.mapToolData.value(1).toolModel, QStringLiteral("Model 1"));
        // No tool parameters for spindle 2 on a controller that is no battery tool.
        EXPECT_EQ(common.mapToolData.value(2).toolSerialNumber, QStringLiteral("N/A"));
        // Per spindle: its summary line, then its two step lines.
        const QList<ResultToolRow>& lines = twoSpindles.toolRows();
        ASSERT_EQ(lines.size(), 6);
        const int spindles[] = {1, 1, 1, 2, 2, 2};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(lines.at(i).iSpindleId, spindles[i]) << i;
        EXPECT_NE(lines.at(0).spindleStatus, ResultToolRow::kNoStatus);
        EXPECT_EQ(lines.at(1).spindleStatus, ResultToolRow::kNoStatus);
        for (const ResultToolRow& line : lines)
            EXPECT_EQ(line.psCommonResultPart, &twoSpindles.commonResultData());
        ASSERT_NE(common.pPset, nullptr);
        EXPECT_FALSE(common.psetMarkup.isEmpty());
        EXPECT_EQ(common.psCommonPath, reply.controller.data());
        EXPECT_EQ(reply.controller->uniqueIdentifier, m_controller);

        EXPECT_EQ(reply.results.at(1).commonResultData().rowLayout, 1);
        EXPECT_EQ(reply.results.at(1).toolRows().size(), 2);
        EXPECT_EQ(reply.results.at(2).commonResultData().rowLayout, 2);
        EXPECT_EQ(reply.results.at(2).toolRows().size(), 4);
        // Version 1: one line per step and spindle, no summaries.
        EXPECT_EQ(reply.results.at(3).commonResultData().rowLayout, 0);
        EXPECT_EQ(reply.results.at(3).toolRows().size(), 4);
        for (const ResultToolRow& line : reply.results.at(3).toolRows())
            EXPECT_EQ(line.spindleStatus, ResultToolRow::kNoStatus);

        // The PSet record is read once and shared by every result of that PSet; another PSet in between does
        // not change what the next one gets.
        EXPECT_NE(reply.results.at(1).commonResultData().pPset, common.pPset);
        EXPECT_EQ(reply.results.at(2).commonResultData().pPset, common.pPset);
        EXPECT_EQ(reply.results.at(2).commonResultData().psetMarkup, common.psetMarkup);
        EXPECT_EQ(reply.results.at(3).commonResultData().pPset, common.pPset);
        EXPECT_EQ(reply.psets.size(), 2);
        EXPECT_EQ(reply.psets.value(GUIDData::fromText(psets.at(0))).data(), common.pPset);
        EXPECT_EQ(common.pPset->guidFirstPart, GUIDData::fromText(psets.at(0)).first);

        const CommonResultDataStruct& loosening = reply.results.at(4).commonResultData();
        EXPECT_EQ(loosening.resultType, 2);
        EXPECT_EQ(loosening.rowLayout, 1);
        EXPECT_EQ(loosening.pPset, nullptr);
        EXPECT_TRUE(loosening.psetMarkup.isEmpty());
        EXPECT_EQ(loosening.cycleId, -1);
        ASSERT_EQ(reply.results.at(4).toolRows().size(), 1);
        EXPECT_EQ(reply.results.at(4).toolRows().at(0).iSpindleId, 2);

        const CommonResultDataStruct& increment = reply.results.at(5).commonResultData();
        EXPECT_EQ(increment.resultType, 3);
        EXPECT_EQ(increment.cycleId, 7);
        EXPECT_EQ(increment.pPset, common.pPset);
        EXPECT_EQ(increment.mapToolData.value(-2).toolSerialNumber, QStringLiteral("N/A"));
        EXPECT_EQ(increment.rowLayout, 1);

        // Read again (a restart), the result without lines is not counted out twice.
        QSignalSpy again(maker, &ResultRowMakerThread::sg_rowsLoaded);
        maker->restart();
        maker->waitForLoading();
        ASSERT_EQ(again.count(), 1);
        EXPECT_EQ(again.last().at(0).value<RowLoadReply>().recordCount, 11);
        EXPECT_EQ(maker->recordCount(), 11);

        if (c.developerMode) {
            const CommonResultDataStruct& decrement = reply.results.at(6).commonResultData();
            EXPECT_EQ(decrement.resultType, 4);
            EXPECT_EQ(decrement.mapToolData.keys(), QList<int>{4});
            EXPECT_EQ(decrement.mapToolData.value(4).toolSerialNumber, QStringLiteral("D-4"));
            EXPECT_EQ(reply.results.at(6).toolRows().size(), 1);
        }
    }
}

// The assembly-process number and the batch counter and size of a result are unsigned 32-bit: stored, read by
// the row thread and shown in its cells, each keeps its value over the whole range (they were read as signed
// ones, so that a number above 2^31 came out negative).
TEST_F(ResultRowMakerThreadTest, UnsignedNumbersOfAResultKeepTheirValue)
{
    const quint32 values[] = {0u, 2147483647u, 2147483648u, 4293478623u, 4294967295u};
    int number = kOwnFirst;
    for (quint32 value : values) {
        Result r;
        tightening(r, {1}, 1, 2);
        r.setUiIdAP(value);
        r.setUiBatchCount(value);
        r.setUiBatchSize(4294967295u - value);
        store(r, number++);
    }
    const RowLoadReply reply = firstPage(thread(20),
                                         statement(QStringLiteral(" WHERE res_resNum>=:first ORDER BY "
                                                                  "res_resNum")),
                                         {{QStringLiteral(":first"), kOwnFirst}}, 5);
    ASSERT_EQ(reply.results.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const CommonResultDataStruct& common = reply.results.at(i).commonResultData();
        SCOPED_TRACE(values[i]);
        EXPECT_EQ(common.apId, static_cast<qint64>(values[i]));
        // Compared as 64-bit numbers, so that a signed reading cannot wrap back to the same bits.
        EXPECT_EQ(static_cast<qint64>(common.batchCount), static_cast<qint64>(values[i]));
        EXPECT_EQ(static_cast<qint64>(common.batchSize), static_cast<qint64>(4294967295u - values[i]));
        EXPECT_EQ(ResultTreeData::commonData(PROFILE_COL_AP_NUMBER, Qt::DisplayRole, common).toLongLong(),
                  static_cast<qint64>(values[i]));
    }
}

TEST_F(ResultRowMakerThreadTest, DeveloperOptionIsTheExactArgument)
{
    EXPECT_TRUE(ResultRowMakerThread::hasDeveloperOption({QStringLiteral("prog"), QStringLiteral("-dev")}));
    EXPECT_FALSE(ResultRowMakerThread::hasDeveloperOption({QStringLiteral("prog"), QStringLiteral("-DEV")}));
    EXPECT_FALSE(ResultRowMakerThread::hasDeveloperOption({QStringLiteral("prog"), QStringLiteral("-develop")}));
}

// A row that Result_table does not hold, and a selection of one spindle: its lines stay built, the others'
// are hidden, summaries of the selected spindle shown.
TEST_F(ResultRowMakerThreadTest, MissingMarkupAndSpindleSelection)
{
    const QList<QString> psets = psetGuids();
    Result r;
    tightening(r, {1, 2}, 1, 2, psets.at(0));
    r.getItsTightUnitParams()->setSControllerSerialNumber("BATTERY-7");
    store(r, kOwnFirst);
    // A battery controller: a tool without parameters is known by the controller's serial number.
    apptest::runSql(
        path(),
        {QStringLiteral("UPDATE Controllers_table SET ctrl_type=50 WHERE ctrl_uniqueIdentifier=%1").arg(m_controller)});
    // The row query lists a result that is not stored (another number under the same GUID) before the stored one.
    const QString text = statement(QStringLiteral(" WHERE res_resNum=:first")) + QStringLiteral(" UNION ALL ")
                         + statement(QStringLiteral(" WHERE res_resNum=:again"))
                               .replace(QStringLiteral("res_resNum,"), QStringLiteral("res_resNum+1,"));
    ResultRowMakerThread* maker = thread(5);
    LogCapture log;
    const RowLoadReply reply = firstPage(maker, text,
                                         {{QStringLiteral(":first"), kOwnFirst}, {QStringLiteral(":again"), kOwnFirst}},
                                         2, 5, {QStringLiteral("Factory"), QString(), QString(), QString(), m_unit, 2});
    EXPECT_NE(log.text().find("RESULT MARKUP DOES NOT EXIST"), std::string::npos);
    ASSERT_EQ(reply.results.size(), 1);
    // The missing one is not counted out.
    EXPECT_EQ(reply.recordCount, 2);
    EXPECT_EQ(reply.controller->selectionKind, 5);
    EXPECT_EQ(reply.controller->selectedSpindle, 2);
    EXPECT_EQ(reply.controller->selectedUnit, m_unit);
    const QList<ResultToolRow>& lines = reply.results.at(0).toolRows();
    ASSERT_EQ(lines.size(), 4);
    // The lines of spindle 1 are built, and hidden; those of spindle 2 shown.
    EXPECT_EQ(lines.at(0).iSpindleId, 1);
    EXPECT_FALSE(lines.at(0).isVisible);
    EXPECT_FALSE(lines.at(1).isVisible);
    EXPECT_TRUE(lines.at(2).isVisible);
    EXPECT_TRUE(lines.at(3).isVisible);
    EXPECT_EQ(reply.results.at(0).displayedToolCount(), 1);
    EXPECT_EQ(reply.results.at(0).commonResultData().mapToolData.value(2).toolSerialNumber,
              QStringLiteral("BATTERY-7"));
    EXPECT_EQ(reply.results.at(0).commonResultData().mapToolData.value(2).cableSerialNumber, QStringLiteral("N/A"));
}

// A time-of-day window that holds few results of the file (here every window) is searched on its index by the
// statement the thread prepares: the page's results are those of the walk the factory wrote.
TEST_F(ResultRowMakerThreadTest, ARareTimeOfDayWindowIsSearchedOnItsIndex)
{
    const QVariantList first = apptest::selectColumn(
        path(), QStringLiteral("SELECT ctrl_factory || '|' || time(res_date) FROM Result_table JOIN Controllers_table "
                               "ON res_cUniqueIdentifier=ctrl_uniqueIdentifier ORDER BY res_resNum LIMIT 1"));
    ASSERT_EQ(first.size(), 1);
    const QStringList factoryAndTime = first.first().toString().split(QLatin1Char('|'));
    const QTime at = QTime::fromString(factoryAndTime.value(1), QStringLiteral("HH:mm:ss"));
    ASSERT_TRUE(at.isValid());
    ResultToolRowHybridFilterFactory factory;
    Filter window;
    window.values[QStringLiteral("BeginTime")] = at;
    window.values[QStringLiteral("EndTime")] = at.addSecs(59);
    factory.addFilter(PROFILE_COL_RESULT_TIME, window);
    const QList<QVariant> selection{factoryAndTime.value(0)};
    const ResultToolRowHybridFilterFactory::Statement walked = factory.rowStatement(
        ResultToolRowHybridFilterFactory::SELECTION_FACTORY, selection, false, QStringLiteral("res_resNum"), false);
    const QString searched = ResultToolRowHybridFilterFactory::timeWindowSearched(walked.text);
    ASSERT_FALSE(searched.isEmpty());
    QList<qlonglong> numbers;
    {
        QSqlQuery rows(*Datas::getInstance()->getDataBase());
        ASSERT_TRUE(rows.prepare(walked.text));
        for (const auto& bind : walked.binds())
            rows.bindValue(bind.first, bind.second);
        ASSERT_TRUE(rows.exec());
        while (rows.next() && numbers.size() < 10)
            numbers << rows.value(4).toLongLong();
    }
    ASSERT_FALSE(numbers.isEmpty());
    const RowLoadReply reply = firstPage(thread(10), walked.text, walked.bindsByName(), 10,
                                         ResultToolRowHybridFilterFactory::SELECTION_FACTORY, selection);
    EXPECT_EQ(m_thread->preparedStatement(), searched);
    QList<qlonglong> shown;
    for (const ResultTreeData& result : reply.results)
        shown << result.commonResultData().resNum;
    EXPECT_EQ(shown, numbers);
}

// Pages of the maker's results: each page holds its displayed results, the row check takes part, the interval
// load reads from its position, load-all reads to the end, and the signals of each mode follow the reply.
TEST_F(ResultRowMakerThreadTest, PagesIntervalsAndLoadAll)
{
    const QString text = statement(QStringLiteral(" WHERE res_cUniqueIdentifier=:ctrl ORDER BY res_tuID, res_resNum"));
    const int total = apptest::selectColumn(path(), QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE "
                                                                   "res_cUniqueIdentifier=%1")
                                                        .arg(m_controller))
                          .first()
                          .toInt();
    ASSERT_EQ(total, 24);
    ResultRowMakerThread* maker = thread(5);
    // Every other result is filtered out by the row check (its lines all rejected).
    maker->setRowCheck([](ResultToolRow& row) { return row.psCommonResultPart->resNum % 2 == 1; });
    QSignalSpy pages(maker, &ResultRowMakerThread::sg_pageLoaded);
    QSignalSpy counts(maker, &ResultRowMakerThread::sg_recordCount);
    QSignalSpy allLoaded(maker, &ResultRowMakerThread::sg_allIsLoaded);
    QSignalSpy missing(maker, &ResultRowMakerThread::sg_missingResultLoaded);
    QSignalSpy replies(maker, &ResultRowMakerThread::sg_rowsLoaded);
    {
        // The statement as the caller prepared it on its own connection: its text and values are taken.
        std::unique_ptr<QSqlQuery> prepared(Datas::getInstance()->createQuery(false));
        ASSERT_TRUE(prepared->prepare(text));
        prepared->bindValue(QStringLiteral(":ctrl"), m_controller);
        maker->setQuery(prepared.get(), -1, QList<QVariant>(), total);
    }
    maker->restart();
    maker->waitForLoading();
    ASSERT_EQ(replies.count(), 1);
    RowLoadReply reply = replies.takeFirst().at(0).value<RowLoadReply>();
    // A page holds five displayed results: nine results read (numbers 1 to 9 of the first unit).
    EXPECT_EQ(reply.loadMode.mode, RowLoadingMode::MODE_FIRST_PAGE);
    EXPECT_EQ(reply.results.size(), 9);
    EXPECT_EQ(reply.displayedCount, 5);
    EXPECT_FALSE(reply.queryAtEnd);
    EXPECT_EQ(pages.count(), 0);
    EXPECT_EQ(counts.count(), 1);
    EXPECT_EQ(counts.last().at(0).toInt(), total);
    EXPECT_EQ(counts.last().at(1).value<quint64>(), reply.token);
    EXPECT_EQ(allLoaded.count(), 0);
    // Missing results from where the query stands.
    maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_MISSING, 2, 0, 0, 1));
    maker->waitForLoading();
    ASSERT_EQ(replies.count(), 1);
    reply = replies.takeFirst().at(0).value<RowLoadReply>();
    EXPECT_EQ(reply.results.size(), 4);
    EXPECT_EQ(missing.count(), 1);

    // An interval: positioned on query row 19, reading starts with row 20 (the last four results).
    maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_INTERVAL, 5, 19, 3, 4));
    maker->waitForLoading();
    ASSERT_EQ(replies.count(), 1);
    reply = replies.takeFirst().at(0).value<RowLoadReply>();
    EXPECT_EQ(reply.results.size(), 4);
    EXPECT_EQ(reply.displayedCount, 2);
    EXPECT_EQ(reply.loadMode.firstModelRow, 3);
    EXPECT_TRUE(reply.queryAtEnd);
    EXPECT_EQ(pages.last().at(0).toInt(), 4);
    EXPECT_EQ(allLoaded.count(), 1);

    // Everything from the first row on.
    maker->setRowCheck(ResultRowMakerThread::RowCheck());
    maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_ALL, 0, -1, 0, 0));
    maker->waitForLoading();
    ASSERT_EQ(replies.count(), 1);
    reply = replies.takeFirst().at(0).value<RowLoadReply>();
    // The query stood at its end: mode 5 with -1 does not move it.
    EXPECT_EQ(reply.results.size(), 0);
    // The restart asks for the first page itself: when the worker takes that request before the load-all one
    // replaces it, the two replies share the results; either way each result is read once.
    maker->restart();
    maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_ALL, 0, -1, 0, 0));
    maker->waitForLoading();
    ASSERT_GE(replies.count(), 1);
    ASSERT_LE(replies.count(), 2);
    int read = 0;
    int displayed = 0;
    while (!replies.isEmpty()) {
        reply = replies.takeFirst().at(0).value<RowLoadReply>();
        read += reply.results.size();
        displayed += reply.displayedCount;
    }
    EXPECT_EQ(read, total);
    EXPECT_EQ(displayed, total);
    EXPECT_TRUE(maker->isAllLoaded());

    // Positioned on row 0, everything after the first row.
    maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_ALL, 0, 0, 0, 0));
    maker->waitForLoading();
    ASSERT_EQ(replies.count(), 1);
    EXPECT_EQ(replies.takeFirst().at(0).value<RowLoadReply>().results.size(), total - 1);

    // A rebuilt statement with its new count: run again, its first page loaded.
    std::unique_ptr<QSqlQuery> rebuilt(Datas::getInstance()->createQuery(false));
    ASSERT_TRUE(rebuilt->prepare(statement(QStringLiteral(" WHERE res_cUniqueIdentifier=:ctrl AND res_tuID=:tu "
                                                          "ORDER BY res_resNum DESC"))));
    rebuilt->bindValue(QStringLiteral(":ctrl"), m_controller);
    rebuilt->bindValue(QStringLiteral(":tu"), m_unit);
    maker->startWithQueryExec(rebuilt.get(), 12);
    maker->waitForLoading();
    ASSERT_EQ(replies.count(), 1);
    reply = replies.takeFirst().at(0).value<RowLoadReply>();
    EXPECT_EQ(reply.loadMode.mode, RowLoadingMode::MODE_FIRST_PAGE);
    ASSERT_EQ(reply.results.size(), 5);
    EXPECT_EQ(reply.results.first().commonResultData().resNum, 12);
    EXPECT_FALSE(maker->isAllLoaded());
    EXPECT_EQ(maker->recordCount(), 12);
}

// The factory's row and count statements of a unit and of a spindle, prepared on the GUI thread's connection
// and handed over: the thread runs them with their values on its own connection.
TEST_F(ResultRowMakerThreadTest, RowsOfTheFactorysStatements)
{
    struct Case {
        int kind;
        QList<QVariant> selection;
        int hiddenSpindle; // lines of this spindle are hidden; -1 for none
    };
    // The made controller's tools are 0 and 1, as a controller counts them.
    const Case cases[] = {
        {4, {QVariant(), QVariant(), QVariant(), m_controller, m_unit}, -1},
        {5, {QVariant(), QVariant(), QVariant(), m_controller, m_unit, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ResultToolRowHybridFilterFactory factory;
        std::unique_ptr<QSqlQuery> rows(Datas::getInstance()->createQuery(false));
        std::unique_ptr<QSqlQuery> count(Datas::getInstance()->createQuery(false));
        factory.prepareRowQuery(c.kind, c.selection, false, QStringLiteral(" res_date"), false, rows.get());
        factory.prepareCountQuery(c.kind, c.selection, count.get(), QStringLiteral(" res_date"), false, false);
        ASSERT_TRUE(count->exec() && count->next()) << count->lastError().text().toStdString();
        const int records = count->value(0).toInt();
        EXPECT_EQ(records, 12);
        ResultRowMakerThread* maker = thread(20);
        QSignalSpy replies(maker, &ResultRowMakerThread::sg_rowsLoaded);
        maker->setQuery(rows.get(), c.kind, c.selection, records);
        maker->restart();
        maker->waitForLoading();
        ASSERT_EQ(replies.count(), 1);
        const RowLoadReply reply = replies.last().at(0).value<RowLoadReply>();
        ASSERT_EQ(reply.results.size(), 12);
        EXPECT_EQ(reply.controller->uniqueIdentifier, m_controller);
        EXPECT_EQ(reply.controller->selectedUnit, m_unit);
        for (const ResultTreeData& result : reply.results) {
            EXPECT_EQ(result.commonResultData().tuId, m_unit);
            // The maker's PSets are found by their GUID halves.
            EXPECT_NE(result.commonResultData().pPset, nullptr);
            for (const ResultToolRow& line : result.toolRows())
                EXPECT_EQ(line.isVisible, line.iSpindleId != c.hiddenSpindle) << line.iSpindleId;
        }
    }
}

// Between two pages the view holds no read of the file: another connection commits at once (the storage of new
// results), and the next page goes on where the last one ended.
TEST_F(ResultRowMakerThreadTest, WritesAreNotHeldBackBetweenPages)
{
    ResultRowMakerThread* maker = thread(5);
    QSignalSpy replies(maker, &ResultRowMakerThread::sg_rowsLoaded);
    maker->setQuery(statement(QStringLiteral(" WHERE res_tuID=:tu ORDER BY res_cUniqueIdentifier, res_resNum")),
                    {{QStringLiteral(":tu"), m_unit}}, -1, QList<QVariant>(), 24);
    maker->restart();
    maker->waitForLoading();
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        ASSERT_TRUE(db.open());
        QSqlQuery write(db);
        ASSERT_TRUE(write.exec(QStringLiteral("BEGIN IMMEDIATE")));
        ASSERT_TRUE(write.exec(QStringLiteral("UPDATE Controllers_table SET ctrl_name=ctrl_name || ''")));
        EXPECT_TRUE(write.exec(QStringLiteral("COMMIT"))) << write.lastError().text().toStdString();
        if (write.lastError().isValid())
            write.exec(QStringLiteral("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase(name);
    maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_NEXT, 5, 0, 0, 1));
    maker->waitForLoading();
    maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_NEXT, 5, 0, 0, 2));
    maker->waitForLoading();
    ASSERT_EQ(replies.count(), 3);
    QList<int> numbers;
    for (const QList<QVariant>& reply : replies)
        for (const ResultTreeData& result : reply.at(0).value<RowLoadReply>().results)
            numbers << result.commonResultData().resNum;
    // Results 1 to 12 of the unit on the first controller, then 1 to 3 of the second.
    const QList<int> expected{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3};
    EXPECT_EQ(numbers, expected);
}

TEST_F(ResultRowMakerThreadTest, EmptyQueryAndRestartBeforeAnyQuery)
{
    ResultRowMakerThread* maker = thread(10);
    QSignalSpy cleared(maker, &ResultRowMakerThread::clearModel);
    QSignalSpy replies(maker, &ResultRowMakerThread::sg_rowsLoaded);
    maker->restart();
    EXPECT_EQ(cleared.count(), 0);
    EXPECT_FALSE(maker->isLoading());
    QSignalSpy allLoaded(maker, &ResultRowMakerThread::sg_allIsLoaded);
    const RowLoadReply reply = firstPage(maker, statement(QStringLiteral(" WHERE res_resNum<:none")),
                                         {{QStringLiteral(":none"), -1}}, 0);
    EXPECT_TRUE(reply.results.isEmpty());
    EXPECT_TRUE(reply.queryAtEnd);
    EXPECT_EQ(reply.recordCount, 0);
    EXPECT_EQ(allLoaded.count(), 1);
    EXPECT_EQ(reply.loadMode.rowCount, 0);
}

// A row check that holds the first row until the predicate holds (bounded), so that a test can act while a
// load is surely in progress.
struct HeldCheck {
    std::shared_ptr<std::atomic<bool>> entered = std::make_shared<std::atomic<bool>>(false);
    std::function<bool()> release;
    ResultRowMakerThread::RowCheck check()
    {
        auto flag = entered;
        auto until = release;
        return [flag, until](ResultToolRow&) {
            if (!flag->exchange(true)) {
                const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                while (!until() && std::chrono::steady_clock::now() < end)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return true;
        };
    }
};

TEST_F(ResultRowMakerThreadTest, LatestRequestWinsAndStaleRepliesAreKnown)
{
    ResultRowMakerThread* maker = thread(5);
    const ResultRowMakerThread::Binds binds{{QStringLiteral(":ctrl"), m_controller}};
    maker->setQuery(statement(QStringLiteral(" WHERE res_cUniqueIdentifier=:ctrl ORDER BY res_tuID, res_resNum")),
                    binds, -1, QList<QVariant>(), 24);
    ReplyReceiver receiver(maker);
    QSignalSpy direct(maker, &ResultRowMakerThread::sg_rowsLoaded);
    // The first page's check is held until a later request is made. The thread may reach the check before
    // startFrom has returned the first token here, so the later request is known by the token before it.
    const quint64 before = maker->currentToken();
    HeldCheck held;
    held.release = [&] { return maker->currentToken() > before + 1; };
    maker->setRowCheck(held.check());
    const quint64 firstToken = maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_FIRST_PAGE, 5, 0, 0, 0));
    EXPECT_EQ(firstToken, before + 1);
    ASSERT_TRUE(waitFor([&] { return held.entered->load(); }));
    // While the first page is being read, a later request comes: only it is answered.
    const quint64 second = maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_ALL, 0, 9, 0, 2));
    EXPECT_NE(second, firstToken);
    ASSERT_TRUE(waitFor([&] { return receiver.replies.size() == 1; }));
    maker->waitForLoading();
    EXPECT_EQ(direct.count(), 1);
    EXPECT_EQ(receiver.replies.at(0).token, second);
    EXPECT_TRUE(receiver.current.at(0));
    EXPECT_EQ(receiver.replies.at(0).loadMode.page, 2);
    EXPECT_EQ(receiver.replies.at(0).results.size(), 14);

    // A reply that was sent before the next request reaches the model after it: stale, known by its token.
    maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_INTERVAL, 2, 0, 0, 0));
    maker->waitForLoading();
    const quint64 third = maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_INTERVAL, 2, 4, 0, 1));
    maker->waitForLoading();
    ASSERT_TRUE(waitFor([&] { return receiver.replies.size() == 3; }));
    EXPECT_FALSE(receiver.current.at(1));
    EXPECT_TRUE(receiver.current.at(2));
    EXPECT_EQ(receiver.replies.at(2).token, third);

    // A load replaced half-way leaves the rows it has read to the load that replaces it: a restart's first page
    // has read a result when a load of everything from where the query stands comes, which reads them all.
    std::atomic<bool> replaced{false};
    HeldCheck again;
    again.release = [&replaced] { return replaced.load(); };
    maker->setRowCheck(again.check());
    maker->restart();
    ASSERT_TRUE(waitFor([&] { return again.entered->load(); }));
    const quint64 fourth = maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_ALL, 0, -1, 0, 0));
    replaced = true;
    maker->waitForLoading();
    ASSERT_TRUE(waitFor([&] { return receiver.replies.size() == 4; }));
    EXPECT_EQ(receiver.replies.at(3).token, fourth);
    EXPECT_EQ(receiver.replies.at(3).results.size(), 24);
    EXPECT_TRUE(receiver.replies.at(3).queryAtEnd);
}

// A first page that another program's lock keeps out tells the wait while it lasts, on the owner's thread and with
// the token of its request, and its end before the rows come: every row as without the lock.
TEST_F(ResultRowMakerThreadTest, AWaitForAHeldFileIsToldUntilItsRowsCome)
{
    ResultRowMakerThread* maker = thread(5);
    const QString text = statement(QStringLiteral(" WHERE res_tuID=:tu ORDER BY res_cUniqueIdentifier, res_resNum"));
    const ResultRowMakerThread::Binds binds{{QStringLiteral(":tu"), m_unit}};
    const auto numbers = [](const RowLoadReply& reply) {
        QList<int> read;
        for (const ResultTreeData& result : reply.results)
            read << result.commonResultData().resNum;
        return read;
    };
    const QList<int> free = numbers(firstPage(maker, text, binds, 24));
    ASSERT_EQ(free.size(), 5);

    ReplyReceiver receiver(maker);
    QList<QPair<bool, quint64>> told;
    QObject owner;
    QObject::connect(
        maker, &ResultRowMakerThread::sg_fileHeld, &owner,
        [&told](bool held, quint64 token) { told.append(qMakePair(held, token)); }, Qt::QueuedConnection);
    maker->setQuery(text, binds, -1, QList<QVariant>(), 24);
    quint64 token = 0;
    {
        shelltest::ExclusiveLock lock(path());
        ASSERT_TRUE(lock.held()) << lock.said();
        token = maker->restart();
        ASSERT_TRUE(waitFor([&told] { return !told.isEmpty(); }));
        // Told while the file is still held: no reply yet.
        EXPECT_EQ(told.first(), qMakePair(true, token));
        EXPECT_TRUE(receiver.replies.isEmpty());
        ASSERT_TRUE(lock.release());
    }
    ASSERT_TRUE(waitFor([&receiver] { return receiver.replies.size() == 1; }));
    maker->waitForLoading();
    const QList<QPair<bool, quint64>> expected{qMakePair(true, token), qMakePair(false, token)};
    EXPECT_EQ(told, expected);
    EXPECT_EQ(receiver.replies.first().token, token);
    EXPECT_FALSE(receiver.replies.first().readFailed);
    EXPECT_EQ(numbers(receiver.replies.first()), free);
}

// A stop that ends a wait for another program's lock is no error: the load ends with no error line and without
// trying another statement; a statement that fails for a reason of its own still logs one.
TEST_F(ResultRowMakerThreadTest, AStoppedWaitForAHeldFileLogsNoError)
{
    ResultRowMakerThread* maker = thread(5);
    const QString text = statement(QStringLiteral(" WHERE res_tuID=:tu ORDER BY res_cUniqueIdentifier, res_resNum"));
    const ResultRowMakerThread::Binds binds{{QStringLiteral(":tu"), m_unit}};
    ASSERT_EQ(firstPage(maker, text, binds, 24).results.size(), 5);
    const auto lines = [](const std::string& log, const std::string& part) {
        int count = 0;
        for (std::size_t at = log.find(part); at != std::string::npos; at = log.find(part, at + 1))
            ++count;
        return count;
    };
    QSignalSpy replies(maker, &ResultRowMakerThread::sg_rowsLoaded);
    std::atomic<bool> told{false};
    QObject owner;
    QObject::connect(
        maker, &ResultRowMakerThread::sg_fileHeld, &owner, [&told](bool held, quint64) { told = told || held; },
        Qt::QueuedConnection);
    maker->setQuery(text, binds, -1, QList<QVariant>(), 24);
    {
        LogCapture log;
        shelltest::ExclusiveLock lock(path());
        ASSERT_TRUE(lock.held()) << lock.said();
        maker->restart();
        ASSERT_TRUE(waitFor([&told] { return told.load(); }));
        maker->stopLoading();
        ASSERT_TRUE(lock.release());
        EXPECT_EQ(lines(log.text(), "SQL Error"), 0) << log.text();
        EXPECT_EQ(lines(log.text(), "The row statement cannot"), 0) << log.text();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(replies.count(), 0);

    LogCapture log;
    maker->setQuery(QStringLiteral("SELECT res_tuID FROM Dropped_table ORDER BY res_tuID"),
                    ResultRowMakerThread::Binds(), -1, QList<QVariant>(), 24);
    maker->restart();
    maker->waitForLoading();
    EXPECT_EQ(lines(log.text(), "SQL Error"), 1) << log.text();
}

// A stop that ends a wait for another program's lock while a sorted list looks at the file's keys (a far page on, a
// page back, the first page) tells nothing of the statement: no refusal of its keyed pages, no error. The load after
// reads the page of the statement read at once.
TEST_F(ResultRowMakerThreadTest, AStoppedWaitOfASortedListTellsNoRefusal)
{
    storeOwn(36);
    tieNumbersAndDates();
    const int pageSize = 3;
    eachOrderOfTimesOfDay(pageSize, [&](ResultRowMakerThread* maker,
                                        const ResultToolRowHybridFilterFactory::Statement& rows, QSignalSpy& replies,
                                        const QStringList&) {
        const QStringList expected = plainList(rows);
        EXPECT_EQ(askedPage(maker, replies, pageSize, 1), expected.mid(pageSize, pageSize));
        LogCapture log;
        for (const int page : {9, 2, 0}) {
            std::atomic<bool> told{false};
            QObject owner;
            QObject::connect(
                maker, &ResultRowMakerThread::sg_fileHeld, &owner, [&told](bool held, quint64) { told = told || held; },
                Qt::QueuedConnection);
            shelltest::ExclusiveLock lock(path());
            ASSERT_TRUE(lock.held()) << lock.said();
            maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_INTERVAL, pageSize, page * pageSize - 1, 0, page));
            ASSERT_TRUE(waitFor([&told] { return told.load(); })) << "page " << page;
            maker->stopLoading();
            ASSERT_TRUE(lock.release());
            maker->waitForLoading();
        }
        // The thread has done with the stopped loads once it answers the next.
        EXPECT_EQ(askedPage(maker, replies, pageSize, 4), expected.mid(4 * pageSize, pageSize));
        const std::string& logged = log.text();
        for (const char* part : {"refused", "SQL Error", "cannot"})
            EXPECT_EQ(logged.find(part), std::string::npos) << part << " in: " << logged;
    });
}

TEST_F(ResultRowMakerThreadTest, StopCancelsTheLoadInHand)
{
    ResultRowMakerThread* maker = thread(5);
    maker->setQuery(statement(QStringLiteral(" ORDER BY res_resNum")), ResultRowMakerThread::Binds(), -1,
                    QList<QVariant>(), 48);
    HeldCheck held;
    held.release = [maker] { return maker->isStopRequested(); };
    maker->setRowCheck(held.check());
    QSignalSpy replies(maker, &ResultRowMakerThread::sg_rowsLoaded);
    QSignalSpy pages(maker, &ResultRowMakerThread::sg_pageLoaded);
    QSignalSpy counts(maker, &ResultRowMakerThread::sg_recordCount);
    QSignalSpy aborted(maker, &ResultRowMakerThread::sg_aborted);
    maker->setResultScan(true);
    maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_ALL, 0, -1, 0, 0));
    ASSERT_TRUE(waitFor([&] { return held.entered->load(); }));
    EXPECT_TRUE(maker->isLoading());
    maker->stopLoading();
    EXPECT_FALSE(maker->isLoading());
    EXPECT_FALSE(maker->isResultScan());
    QCoreApplication::processEvents();
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_EQ(replies.count(), 0);
    EXPECT_EQ(pages.count(), 0);
    EXPECT_EQ(counts.count(), 0);
    // A new text of the query cancels a load in hand as well, and the thread is idle after it.
    std::atomic<bool> reset{false};
    HeldCheck again;
    again.release = [&reset] { return reset.load(); };
    maker->setRowCheck(again.check());
    maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_ALL, 0, -1, 0, 0));
    ASSERT_TRUE(waitFor([&] { return again.entered->load(); }));
    std::unique_ptr<QSqlQuery> prepared(Datas::getInstance()->createQuery(false));
    ASSERT_TRUE(prepared->prepare(statement(QStringLiteral(" ORDER BY res_resNum DESC"))));
    maker->resetQuery(prepared.get(), 48);
    reset = true;
    maker->waitForLoading();
    EXPECT_FALSE(maker->isLoading());
    EXPECT_EQ(replies.count(), 0);
    // The thread takes the next request.
    maker->setRowCheck(ResultRowMakerThread::RowCheck());
    maker->restart();
    maker->waitForLoading();
    ASSERT_EQ(replies.count(), 1);
    EXPECT_EQ(replies.last().at(0).value<RowLoadReply>().results.size(), 5);
}

// The loaded file is switched while a page is read: the load ends without a reply, and the next one reads the
// same statement on the new file.
TEST_F(ResultRowMakerThreadTest, DatabaseSwitchedMidLoad)
{
    const QString other = m_folder.file(QStringLiteral("other.db"));
    ResultsDatabaseMaker::Sizes sizes = smallSizes();
    sizes.controller.resultsPerUnit = 3;
    QString error;
    ASSERT_TRUE(ResultsDatabaseMaker::make(other, 46, sizes, error)) << error.toStdString();
    ResultRowMakerThread* maker = thread(30);
    maker->setQuery(statement(QStringLiteral(" ORDER BY res_resNum")), ResultRowMakerThread::Binds(), -1,
                    QList<QVariant>(), 48);
    std::atomic<bool> switched{false};
    HeldCheck held;
    held.release = [&] { return switched.load(); };
    maker->setRowCheck(held.check());
    QSignalSpy replies(maker, &ResultRowMakerThread::sg_rowsLoaded);
    QSignalSpy aborted(maker, &ResultRowMakerThread::sg_aborted);
    maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_FIRST_PAGE, 30, 0, 0, 0));
    ASSERT_TRUE(waitFor([&] { return held.entered->load(); }));
    ASSERT_TRUE(Datas::getInstance()->loadUserDataBase(other));
    switched = true;
    maker->waitForLoading();
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_EQ(replies.count(), 0);
    maker->restart();
    maker->waitForLoading();
    ASSERT_EQ(replies.count(), 1);
    const RowLoadReply reply = replies.last().at(0).value<RowLoadReply>();
    EXPECT_EQ(reply.results.size(), 12);
    EXPECT_TRUE(reply.queryAtEnd);
}

// The owner goes while a load runs: the thread ends with it, sends nothing, and gives its connection back.
TEST_F(ResultRowMakerThreadTest, StopsAtDestruction)
{
    const QStringList before = QSqlDatabase::connectionNames();
    std::unique_ptr<ResultRowMakerThread> maker(new ResultRowMakerThread(-1, nullptr, QList<QVariant>()));
    maker->setQuery(statement(QStringLiteral(" ORDER BY res_resNum")), ResultRowMakerThread::Binds(), -1,
                    QList<QVariant>(), 48);
    HeldCheck held;
    ResultRowMakerThread* raw = maker.get();
    held.release = [raw] { return raw->isStopRequested(); };
    maker->setRowCheck(held.check());
    int replies = 0;
    QObject::connect(maker.get(), &ResultRowMakerThread::sg_rowsLoaded, [&](const RowLoadReply&) { ++replies; });
    maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_ALL, 0, -1, 0, 0));
    ASSERT_TRUE(waitFor([&] { return held.entered->load(); }));
    EXPECT_GT(QSqlDatabase::connectionNames().size(), before.size());
    maker.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(replies, 0);
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), before.size());
}

// A PSet decoded for one view is not decoded again for the next view of the file (a fresh thread, as a model
// rebuilt gets): it gets the very record. What it gets is always the decoding of what the file stores now: a PSet
// whose stored value changed (here: another PSet's markup under its GUID), one deleted, one stored again, and
// the same PSets in another file each give what a thread that never saw them gives.
TEST_F(ResultRowMakerThreadTest, PsetRecordsOutliveTheViewNotTheirStoredValue)
{
    const QList<QString> psets = psetGuids();
    ASSERT_GE(psets.size(), 2);
    const GUIDData first = GUIDData::fromText(psets.at(0));
    const GUIDData second = GUIDData::fromText(psets.at(1));
    for (int i = 0; i < 2; ++i) {
        Result r;
        tightening(r, {1}, 1, 2, psets.at(i));
        store(r, kOwnFirst + i);
    }
    const QString rows = statement(QStringLiteral(" WHERE res_resNum>=:first ORDER BY res_resNum"));
    const ResultRowMakerThread::Binds binds{{QStringLiteral(":first"), kOwnFirst}};
    // The PSet records of a fresh thread's first page.
    const auto fresh = [&] { return firstPage(thread(), rows, binds, 2).psets; };
    PsetRecordCache::instance().clear();
    const auto seen = fresh();
    ASSERT_TRUE(seen.value(first) && seen.value(second));
    const QString firstName = seen.value(first)->name;
    const QString secondName = seen.value(second)->name;
    ASSERT_NE(firstName, secondName);
    EXPECT_EQ(fresh().value(first), seen.value(first)) << "decoded again for a new view";

    const QString where = QStringLiteral(" WHERE Pset_GUIDFirstPart='%1' AND Pset_GUIDSecondPart='%2'");
    const QString firstRow = where.arg(first.first).arg(first.second);
    const QString secondRow = where.arg(second.first).arg(second.second);
    apptest::runSql(path(), {QStringLiteral("CREATE TABLE kept AS SELECT * FROM PsetInfo_table") + firstRow});
    const struct Case {
        const char* what;
        QStringList change;
        bool found;
        QString name;
    } cases[] = {
        {"stored value replaced",
         {QStringLiteral("UPDATE PsetInfo_table SET Pset_markup=(SELECT Pset_markup FROM PsetInfo_table%1)%2")
              .arg(secondRow, firstRow)},
         true,
         secondName},
        {"deleted", {QStringLiteral("DELETE FROM PsetInfo_table") + firstRow}, false, QString()},
        {"stored again", {QStringLiteral("INSERT INTO PsetInfo_table SELECT * FROM kept")}, true, firstName},
    };
    for (const Case& c : cases) {
        apptest::runSql(path(), c.change);
        const auto now = fresh();
        ASSERT_EQ(now.contains(first), c.found) << c.what;
        if (c.found) {
            EXPECT_EQ(now.value(first)->name, c.name) << c.what;
            EXPECT_EQ(now.value(first)->guidFirstPart, first.first) << c.what;
        }
        EXPECT_EQ(now.value(second), seen.value(second)) << c.what;
    }

    // Damaged stored values under the first GUID, its sound decoding in the cache: seen once and again, each gives
    // what a thread that never saw the PSet gives.
    const QString restore = QStringLiteral("UPDATE PsetInfo_table SET Pset_markup=(SELECT Pset_markup FROM kept)")
                            + firstRow;
    for (const char* damage : {"substr(Pset_markup, 1, length(Pset_markup) / 2)", "substr(Pset_markup, 1, 4)",
                               "zeroblob(64)", "X'00'", "''", "'<PSet>'", "NULL"}) {
        SCOPED_TRACE(damage);
        apptest::runSql(path(), {restore});
        ASSERT_TRUE(fresh().value(first));
        apptest::runSql(
            path(), {QStringLiteral("UPDATE PsetInfo_table SET Pset_markup=%1").arg(QLatin1String(damage)) + firstRow});
        const auto once = fresh();
        const auto again = fresh();
        PsetRecordCache::instance().clear();
        const auto never = fresh();
        for (const auto& cached : {once, again}) {
            ASSERT_EQ(cached.contains(first), never.contains(first));
            ASSERT_EQ(!cached.value(first), !never.value(first));
            if (never.value(first)) {
                EXPECT_EQ(cached.value(first)->name, never.value(first)->name);
            }
            ASSERT_TRUE(cached.value(second));
            EXPECT_EQ(cached.value(second)->name, secondName);
        }
    }
    apptest::runSql(path(), {restore});

    const QString other = m_folder.file(QStringLiteral("copy.db"));
    ASSERT_TRUE(QFile::copy(path(), other));
    ASSERT_TRUE(Datas::getInstance()->loadUserDataBase(other));
    const auto copied = fresh();
    ASSERT_TRUE(copied.value(second));
    EXPECT_NE(copied.value(second), seen.value(second)) << "a record of another file";
    EXPECT_EQ(copied.value(second)->name, secondName);
}

// Many loads and new queries on one connection: the thread keeps two markup statements and one row query,
// whatever the number of loads (the database object gains no query of the thread's).
// A stored result is read at the row id its row names only while the row there holds the result's key: a row id
// that another result took (a delete, a VACUUM), one that holds no row, or none at all send the read to the key's
// search, and every case gives the rows of the key's search, a value over the size cap included.
TEST_F(ResultRowMakerThreadTest, StoredResultsAtTheirRowIdOrByTheirKey)
{
    const QVariantList numbers = apptest::selectColumn(
        path(), QStringLiteral("SELECT res_resNum FROM Result_table WHERE res_cUniqueIdentifier=%1 AND res_tuID=%2 "
                               "ORDER BY res_resNum")
                    .arg(m_controller)
                    .arg(m_unit));
    ASSERT_EQ(numbers.size(), 12);
    apptest::runSql(path(), {QStringLiteral("UPDATE Result_table SET res_markup=zeroblob(%1) WHERE res_resNum=%2 AND "
                                            "res_cUniqueIdentifier=%3 AND res_tuID=%4")
                                 .arg(ResultRowMakerThread::kMaxStoredResultBytes + 1)
                                 .arg(numbers.at(3).toInt())
                                 .arg(m_controller)
                                 .arg(m_unit)});
    const QString where = QStringLiteral(" WHERE res_cUniqueIdentifier=:ctrl AND res_tuID=:tu ORDER BY res_resNum");
    const ResultRowMakerThread::Binds binds{{QStringLiteral(":ctrl"), m_controller}, {QStringLiteral(":tu"), m_unit}};
    const auto rowsOf = [](const RowLoadReply& reply) {
        QStringList rows;
        for (const ResultTreeData& result : reply.results) {
            const CommonResultDataStruct& common = result.commonResultData();
            QStringList lines;
            for (const ResultToolRow& line : result.toolRows())
                lines << QString::number(line.iSpindleId) + QLatin1Char(':') + QString::number(line.isVisible);
            rows << QStringLiteral("%1 %2 %3 %4 %5 [%6]")
                        .arg(common.resNum)
                        .arg(common.resultGuidFirstPart, common.resultGuidSecondPart)
                        .arg(common.date.toString(Qt::ISODate))
                        .arg(common.pPset != nullptr)
                        .arg(lines.join(QLatin1Char(',')));
        }
        rows << QStringLiteral("count %1 shown %2 unreadable %3")
                    .arg(reply.recordCount)
                    .arg(reply.displayedCount)
                    .arg(reply.unreadableResults.join(QLatin1Char(',')));
        return rows;
    };
    ResultRowMakerThread* byKey = thread(20);
    const QStringList expected = rowsOf(firstPage(byKey, statement(where), binds, 12));
    EXPECT_EQ(byKey->markupKeySearches(), 12);
    ASSERT_EQ(expected.size(), 12);
    EXPECT_TRUE(expected.last().contains(QStringLiteral("unreadable ") + numbers.at(3).toString()))
        << expected.last().toStdString();

    struct Case {
        const char* name;
        const char* rowid;
        int keySearches;
    };
    const Case cases[] = {
        {"its own row id", "Result_table.rowid", 0},
        {"the row id of the next result", "Result_table.rowid+1", 12},
        {"the row id of the result before", "Result_table.rowid-1", 12},
        {"a row id that holds no row", "-Result_table.rowid", 12},
        {"no row id", "NULL", 12},
        {"a text", "'x'", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = QString::fromLatin1(kRowColumns) + QStringLiteral(",%1 AS res_rowid").arg(c.rowid)
                             + QString::fromLatin1(kJoins) + where;
        ResultRowMakerThread* maker = thread(20);
        EXPECT_EQ(rowsOf(firstPage(maker, text, binds, 12)), expected);
        EXPECT_EQ(maker->markupKeySearches(), c.keySearches);
    }
    // The factory's statements name the result's row id, also those that walk the tool rows first.
    struct Selection {
        int kind;
        QList<QVariant> values;
    };
    const Selection selections[] = {
        {4, {QVariant(), QVariant(), QVariant(), m_controller, m_unit}},
        {5, {QVariant(), QVariant(), QVariant(), m_controller, m_unit, 1}},
    };
    for (const Selection& selection : selections) {
        SCOPED_TRACE(selection.kind);
        ResultToolRowHybridFilterFactory factory;
        std::unique_ptr<QSqlQuery> rows(Datas::getInstance()->createQuery(false));
        factory.prepareRowQuery(selection.kind, selection.values, false, QStringLiteral(" res_resNum"), true,
                                rows.get());
        ResultRowMakerThread* maker = thread(20);
        QSignalSpy replies(maker, &ResultRowMakerThread::sg_rowsLoaded);
        maker->setQuery(rows.get(), selection.kind, selection.values, 12);
        maker->restart();
        maker->waitForLoading();
        ASSERT_EQ(replies.count(), 1);
        EXPECT_EQ(replies.last().at(0).value<RowLoadReply>().results.size(), 11);
        EXPECT_EQ(maker->markupKeySearches(), 0);
    }
}

TEST_F(ResultRowMakerThreadTest, MarkupStatementsAreReused)
{
    ResultRowMakerThread* maker = thread(4);
    QSignalSpy replies(maker, &ResultRowMakerThread::sg_rowsLoaded);
    for (int i = 0; i < 6; ++i) {
        maker->setQuery(statement(QStringLiteral(" WHERE res_tuID=:tu ORDER BY res_resNum")),
                        {{QStringLiteral(":tu"), m_unit}}, -1, QList<QVariant>(), 12);
        maker->restart();
        maker->waitForLoading();
        maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_NEXT, 4, 0, 0, 1));
        maker->waitForLoading();
    }
    EXPECT_EQ(replies.count(), 12);
    EXPECT_EQ(maker->markupPreparations(), 1);
    // Another file: prepared again, once.
    const QString other = m_folder.file(QStringLiteral("other.db"));
    QString error;
    ASSERT_TRUE(ResultsDatabaseMaker::make(other, 46, smallSizes(), error)) << error.toStdString();
    ASSERT_TRUE(Datas::getInstance()->loadUserDataBase(other));
    for (int i = 0; i < 2; ++i) {
        maker->restart();
        maker->waitForLoading();
    }
    EXPECT_EQ(replies.count(), 14);
    EXPECT_EQ(maker->markupPreparations(), 2);
}

// A load into a sink reads in pages whose rows carry their stored results, each as the at-row read reads it (a
// value over the size cap is unreadable all the same): no stored result is read in a statement of its own, and the
// results are those a load into the reply builds.
TEST_F(ResultRowMakerThreadTest, ASinksPagesCarryTheirStoredResults)
{
    apptest::runSql(path(), {QStringLiteral("UPDATE Result_table SET res_markup=zeroblob(%1) WHERE rowid=(SELECT "
                                            "min(rowid) FROM Result_table WHERE res_cUniqueIdentifier=%2 AND "
                                            "res_tuID=%3)")
                                 .arg(ResultRowMakerThread::kMaxStoredResultBytes + 1)
                                 .arg(m_controller)
                                 .arg(m_unit)});
    const QString text
        = QString::fromLatin1(kRowColumns).replace(QStringLiteral("SELECT DISTINCT "), QStringLiteral("SELECT "))
          + QStringLiteral(",Result_table.rowid AS res_rowid") + QString::fromLatin1(kJoins)
          + QStringLiteral(" WHERE res_cUniqueIdentifier=:ctrl AND res_tuID=:tu ORDER BY res_resNum "
                           "DESC,Result_table.rowid DESC");
    const ResultRowMakerThread::Binds binds{{QStringLiteral(":ctrl"), m_controller}, {QStringLiteral(":tu"), m_unit}};
    const auto described = [](const ResultTreeData& result) {
        QStringList lines;
        for (const ResultToolRow& line : result.toolRows())
            lines << QString::number(line.iSpindleId) + QLatin1Char(':') + QString::number(line.isVisible);
        return QStringLiteral("%1 %2 [%3]")
            .arg(result.commonResultData().resNum)
            .arg(result.commonResultData().pPset != nullptr)
            .arg(lines.join(QLatin1Char(',')));
    };
    QStringList expected;
    const RowLoadReply reply = firstPage(thread(20), text, binds, 12);
    for (const ResultTreeData& result : reply.results)
        expected << described(result);
    ASSERT_EQ(expected.size(), 11);
    ASSERT_EQ(reply.unreadableResults.size(), 1);

    ResultRowMakerThread* sink = thread(20);
    QStringList taken;
    sink->setResultSink([&](const ResultTreeData& result) {
        taken << described(result);
        return true;
    });
    QSignalSpy replies(sink, &ResultRowMakerThread::sg_rowsLoaded);
    sink->setQuery(text, binds, -1, QList<QVariant>(), 12);
    sink->startFrom(RowLoadingMode(RowLoadingMode::MODE_ALL, 0, -1, 0, 0));
    sink->waitForLoading();
    ASSERT_EQ(replies.count(), 1);
    EXPECT_EQ(taken, expected);
    EXPECT_EQ(replies.last().at(0).value<RowLoadReply>().unreadableResults, reply.unreadableResults);
    EXPECT_EQ(sink->storedReadsApart(), 0);
}

// The tool-group lines of stored results: only the curve column carries a check box, on a group without a
// summary line (a result of version 1) as on one with it, and its state is the line's curve selection.
TEST_F(ResultRowMakerThreadTest, ToolGroupLinesCarryACheckStateInTheCurveColumnOnly)
{
    {
        Result r; // version 1: per spindle its step lines only
        tightening(r, {1, 2}, 2, 1);
        store(r, kOwnFirst);
    }
    {
        Result r; // version 2: per spindle its summary line first
        tightening(r, {1, 2}, 2, 2);
        store(r, kOwnFirst + 1);
    }
    const RowLoadReply reply = firstPage(thread(),
                                         statement(QStringLiteral(" WHERE res_resNum>=:first ORDER BY res_resNum")),
                                         {{QStringLiteral(":first"), kOwnFirst}}, 2);
    ASSERT_EQ(reply.results.size(), 2);
    const struct Case {
        const char* what;
        int summaryRow; // of the first group
    } cases[] = {{"without summary line", -1}, {"with summary line", 0}};
    for (int r = 0; r < 2; ++r) {
        const Case& c = cases[r];
        const ResultTreeData& result = reply.results.at(r);
        ASSERT_EQ(result.toolGroups().size(), 2) << c.what;
        EXPECT_EQ(result.toolGroups().first().summaryRow, c.summaryRow) << c.what;
        for (const bool selected : {false, true}) {
            for (int tool = 0; tool < 2; ++tool) {
                ResultTreeData::IndexIdentifier id;
                id.cToolIndex = static_cast<quint8>(tool);
                id.iLevel = 1;
                id.bCurveSelected = selected;
                QList<int> checked;
                for (int column = 0; column <= PROFILE_COL_CURVES_SELECTION; ++column)
                    if (result.data(id, 0, static_cast<Enum_ProfileColumn>(column), Qt::CheckStateRole, false, false)
                            .isValid())
                        checked << column;
                EXPECT_EQ(checked, QList<int>{PROFILE_COL_CURVES_SELECTION}) << c.what << " tool " << tool;
                EXPECT_EQ(result.data(id, 0, PROFILE_COL_CURVES_SELECTION, Qt::CheckStateRole, false, false),
                          QVariant(int(selected ? Qt::Checked : Qt::Unchecked)))
                    << c.what << " tool " << tool;
            }
        }
    }
}

// A file without an index that a road of the list names (opened without this version's new indexes, or changed by
// another program): the list reads the same rows on the plain statement, and counts them. Each road is taken while
// its index is there.
TEST_F(ResultRowMakerThreadTest, EveryNamedIndexDroppedGivesTheSameRows)
{
    using Factory = ResultToolRowHybridFilterFactory;
    const QVariantList first = apptest::selectColumn(
        path(), QStringLiteral("SELECT ctrl_factory || '|' || res_date FROM Result_table JOIN Controllers_table "
                               "ON res_cUniqueIdentifier=ctrl_uniqueIdentifier ORDER BY res_resNum LIMIT 1"));
    ASSERT_EQ(first.size(), 1);
    const QStringList factoryAndDate = first.first().toString().split(QLatin1Char('|'));
    const QDateTime at = QDateTime::fromString(factoryAndDate.value(1), Qt::ISODate).toUTC();
    ASSERT_TRUE(at.isValid());
    const QList<QVariant> place{factoryAndDate.value(0)};
    const QList<QVariant> spindle{QVariant(), QVariant(), QVariant(), m_controller, m_unit, 1};
    struct Case {
        const char* index;
        int kind;
        QList<QVariant> selection;
        int column; // a window of this column, -1 for none
        bool ascending;
    };
    const Case cases[] = {
        {"IDX_RESULT_CTRL_NUM", Factory::SELECTION_FACTORY, place, -1, true},
        {"IDX_TOOLS_SPINDLE_NUM", Factory::SELECTION_SPINDLE, spindle, -1, false},
        {"IDX_RESULT_TIME", Factory::SELECTION_FACTORY, place, PROFILE_COL_RESULT_TIME, false},
        {"IDX_RESULT_DATE_TIME_UTC", Factory::SELECTION_FACTORY, place, PROFILE_COL_RESULT_DATE_TIME, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Factory factory;
        Filter window;
        if (c.column == PROFILE_COL_RESULT_TIME) {
            window.values[QStringLiteral("BeginTime")] = at.time();
            window.values[QStringLiteral("EndTime")] = at.time().addSecs(59);
        } else {
            window.values[QStringLiteral("BeginDateTime")] = at;
            window.values[QStringLiteral("EndDateTime")] = at.addSecs(59);
        }
        if (c.column >= 0)
            factory.addFilter(static_cast<Enum_ProfileColumn>(c.column), window);
        const Factory::Statement rows = factory.rowStatement(c.kind, c.selection, false, QStringLiteral("res_resNum"),
                                                             c.ascending);
        const Factory::Statement count = factory.countStatement(c.kind, c.selection, false,
                                                                QStringLiteral("res_resNum"), c.ascending);
        // The results shown and the count, and the statement the thread ran.
        const auto read = [&](QString& ran) {
            ResultRowMakerThread* maker = thread(100);
            QSignalSpy replies(maker, &ResultRowMakerThread::sg_rowsLoaded);
            QSignalSpy counts(maker, &ResultRowMakerThread::sg_recordCount);
            maker->setQuery(rows.text, rows.bindsByName(), c.kind, c.selection, count.text, count.bindsByName());
            maker->restart();
            EXPECT_TRUE(waitFor([&] { return counts.count() > 0; }));
            maker->waitForLoading();
            ran = maker->preparedStatement();
            QList<qlonglong> shown;
            for (const QList<QVariant>& reply : replies)
                for (const ResultTreeData& result : reply.at(0).value<RowLoadReply>().results)
                    shown << result.commonResultData().resNum * 1000 + result.commonResultData().tuId;
            shown << (counts.isEmpty() ? -1 : counts.last().at(0).toInt());
            return shown;
        };
        const QString named = QStringLiteral(" INDEXED BY ") + QLatin1String(c.index);
        QString ran;
        const QList<qlonglong> expected = read(ran);
        EXPECT_TRUE(ran.contains(named)) << ran.toStdString();
        ASSERT_GT(expected.size(), 1);
        EXPECT_EQ(expected.last(), expected.size() - 1);
        apptest::runSql(path(), {QStringLiteral("DROP INDEX ") + QLatin1String(c.index)});
        EXPECT_EQ(read(ran), expected);
        EXPECT_FALSE(ran.contains(named)) << ran.toStdString();
    }
}

// Stored results the list cannot show (no number; a markup that does not read back, an empty blob for a number)
// and numbers of every kind (text, real, blob, the edges of 64 bits): every page walked from the first on and from
// the last back, pages of several sizes in both orders, shows each result of the plain read once, in its order.
// A result counted that is not shown (the markup, the empty blob) stays in the count, and the pages read from the
// end cannot know of one before them.
TEST_F(ResultRowMakerThreadTest, EveryPageWalkedEitherWayShowsEachResultOnce)
{
    storeOwn(12);
    apptest::runSql(path(), {QStringLiteral("UPDATE Result_table SET res_resNum=CASE res_resNum WHEN 9005 THEN NULL "
                                            "WHEN 9006 THEN 'text' WHEN 9007 THEN 2.5 WHEN 9008 THEN x'01' WHEN 9009 "
                                            "THEN -9223372036854775808 WHEN 9010 THEN 9223372036854775807 ELSE "
                                            "res_resNum END WHERE res_resNum BETWEEN 9005 AND 9010")});
    using Factory = ResultToolRowHybridFilterFactory;
    const QList<QVariant> unit{QVariant(), QVariant(), QVariant(), m_controller, m_unit};
    struct Walk {
        bool unreadable;
        bool ascending;
        bool fromTheLast;
    };
    const Walk walks[] = {{false, true, false}, {false, true, true}, {false, false, false}, {false, false, true},
                          {true, true, false},  {true, true, true},  {true, false, false},  {true, false, true}};
    for (const Walk& walk : walks) {
        const bool ascending = walk.ascending;
        if (walk.unreadable)
            apptest::runSql(path(), {QStringLiteral("UPDATE Result_table SET res_markup=x'00' WHERE res_resNum=9004"),
                                     QStringLiteral("UPDATE Result_table SET res_resNum=x'' WHERE res_resNum=9011")});
        Factory factory;
        const Factory::Statement rows = factory.rowStatement(Factory::SELECTION_UNIT, unit, false,
                                                             QStringLiteral("res_resNum"), ascending);
        const Factory::Statement count = factory.countStatement(Factory::SELECTION_UNIT, unit, false,
                                                                QStringLiteral("res_resNum"), ascending);
        const QStringList expected = wholeList(rows, unit);
        // The unit's twelve, and those stored here with a number (and a markup) that finds them.
        ASSERT_EQ(expected.size(), walk.unreadable ? 21 : 23);
        for (const int pageSize : {1, 3, 5, 7}) {
            {
                const bool fromTheLast = walk.fromTheLast;
                SCOPED_TRACE(testing::Message() << (ascending ? "ascending" : "descending") << ", " << pageSize
                                                << " a page" << (fromTheLast ? ", from the last" : "")
                                                << (walk.unreadable ? ", a markup unreadable" : ""));
                std::unique_ptr<QSignalSpy> replies;
                ResultRowMakerThread* maker = openedUnit(pageSize, rows, count, unit, replies);
                const int pages = (maker->recordCount() + pageSize - 1) / pageSize;
                ASSERT_GE(pages, expected.size() / pageSize);
                QList<QList<QVariant>> inOrder;
                for (int page = 0; page < pages; ++page)
                    inOrder << QList<QVariant>();
                inOrder[0] = replies->takeFirst();
                for (int step = 1; step < pages; ++step) {
                    const int page = fromTheLast ? pages - step : step;
                    maker->startFrom(
                        RowLoadingMode(RowLoadingMode::MODE_INTERVAL, pageSize, page * pageSize - 1, 0, page));
                    maker->waitForLoading();
                    ASSERT_EQ(replies->count(), 1);
                    inOrder[page] = replies->takeFirst();
                }
                EXPECT_EQ(shownResults(inOrder), expected);
            }
        }
    }
}

// A page chosen far into a list (from the page box) is read after the row before it, which the list's statement finds
// by its offset on its keys alone: the rows before it are neither read into the row query nor kept by it (a query
// that can be positioned keeps every row it has read: a quarter into a list of ten million, gigabytes), nor read
// whole by the statement. Pages near the row the query stands on are reached by positioning it, as before. Each
// page's results are those of the whole list, in both orders, at one and three results a page.
TEST_F(ResultRowMakerThreadTest, APageFarIntoTheListIsReadAfterTheRowBeforeIt)
{
    storeOwn(24);
    using Factory = ResultToolRowHybridFilterFactory;
    const QList<QVariant> unit{QVariant(), QVariant(), QVariant(), m_controller, m_unit};
    // The pages asked one after the other, by their first row, and whether the statement then run reads from a row
    // far on, at one and at three results a page (-1: either): more than four pages beyond the row the query stands
    // on (the row shown last, or the first row of a statement run again) and more than the rows before that one, but
    // for a page back read upwards from the first row shown, nearer to it than to the list's first row.
    struct Step {
        int row;
        int fromARow[2];
    };
    const Step steps[] = {{21, {1, 1}}, {18, {0, -1}}, {3, {0, 0}}, {6, {0, 0}},
                          {18, {1, 0}}, {0, {0, 0}},   {15, {1, 0}}};
    for (const bool ascending : {true, false}) {
        const Factory::Statement rows = Factory().rowStatement(Factory::SELECTION_UNIT, unit, false,
                                                               QStringLiteral("res_resNum"), ascending);
        const Factory::Statement count = Factory().countStatement(Factory::SELECTION_UNIT, unit, false,
                                                                  QStringLiteral("res_resNum"), ascending);
        const QStringList expected = wholeList(rows, unit);
        for (const int pageSize : {1, 3}) {
            SCOPED_TRACE(testing::Message()
                         << (ascending ? "ascending" : "descending") << ", " << pageSize << " a page");
            std::unique_ptr<QSignalSpy> replies;
            ResultRowMakerThread* maker = openedUnit(pageSize, rows, count, unit, replies);
            // Each row a result shown: a page's results are the list's at its place.
            ASSERT_EQ(maker->recordCount(), expected.size());
            // The unit's twelve and the 24 stored here: the pages asked are not read from the end.
            ASSERT_EQ(expected.size(), 36);
            ASSERT_EQ(replies->count(), 1);
            EXPECT_EQ(shownResults({replies->takeFirst()}), expected.mid(0, pageSize));
            for (const Step& step : steps) {
                const int page = step.row / pageSize;
                const int fromARow = step.fromARow[pageSize == 1 ? 0 : 1];
                SCOPED_TRACE(testing::Message() << "page " << page);
                maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_INTERVAL, pageSize, page * pageSize - 1, 0, page));
                maker->waitForLoading();
                ASSERT_EQ(replies->count(), 1);
                EXPECT_EQ(shownResults({replies->takeFirst()}), expected.mid(page * pageSize, pageSize));
                // No statement run again from its first row with an OFFSET; one far on goes on after a row.
                EXPECT_FALSE(maker->rowQueryStatement().contains(QLatin1String(" OFFSET ")))
                    << maker->rowQueryStatement().toStdString();
                if (fromARow == 1) {
                    EXPECT_TRUE(maker->rowQueryStatement().contains(QLatin1String(":rowPageKey")))
                        << maker->rowQueryStatement().toStdString();
                }
            }
        }
    }
}

// A previous page far into a list goes on upwards from the first row shown: the rows before it read in the reverse
// order from its order's values, then the page read on after the row before it. Each page's results are those of the
// whole list at its place, in both orders of the number and of the date (tied numbers and dates, empty dates), at
// one and three results a page; pages a few back, the first page and a page far on are read as before. With results
// that show nothing before the pages (a markup that does not read back), the pages walked back from far on show each
// result once, in the list's order.
TEST_F(ResultRowMakerThreadTest, APreviousPageGoesOnUpwardsFromTheFirstRowShown)
{
    storeOwn(24);
    tieNumbersAndDates();
    using Factory = ResultToolRowHybridFilterFactory;
    const QList<QVariant> unit{QVariant(), QVariant(), QVariant(), m_controller, m_unit};
    // The pages asked one after the other, and whether the statement then run goes on from a row's order values (a
    // previous page, the page after the one shown, a page some back nearer to the first row shown than to the list's
    // first row, or a page far on, after the row its keys find), at one and at three results a page.
    struct Step {
        int page;
        bool keyed[2];
    };
    const Step steps[] = {{7, {true, true}}, {6, {true, true}},   {5, {true, true}}, {3, {false, true}},
                          {4, {true, true}}, {2, {false, false}}, {1, {true, true}}, {0, {false, false}},
                          {7, {true, true}}, {6, {true, true}}};
    const auto keyed = [](const ResultRowMakerThread* maker) {
        return maker->rowQueryStatement().contains(QLatin1String(":rowPageKey"));
    };
    for (const bool unreadable : {false, true}) {
        if (unreadable)
            // The fifth result in either order of the numbers shows nothing.
            for (const char* direction : {"", " DESC"})
                apptest::runSql(path(), {QStringLiteral("UPDATE Result_table SET res_markup=x'00' WHERE rowid=(SELECT "
                                                        "rowid FROM Result_table WHERE res_cUniqueIdentifier=%1 AND "
                                                        "res_tuID=%2 ORDER BY res_resNum%3, rowid%3 LIMIT 1 OFFSET 4)")
                                             .arg(m_controller)
                                             .arg(m_unit)
                                             .arg(QLatin1String(direction))});
        for (const char* sort : {"res_resNum", " date(res_date), res_date"}) {
            for (const bool ascending : {true, false}) {
                const Factory::Statement rows = Factory().rowStatement(Factory::SELECTION_UNIT, unit, false,
                                                                       QString::fromLatin1(sort), ascending);
                const Factory::Statement count = Factory().countStatement(Factory::SELECTION_UNIT, unit, false,
                                                                          QString::fromLatin1(sort), ascending);
                const QStringList expected = wholeList(rows, unit);
                ASSERT_EQ(expected.size(), unreadable ? 34 : 36);
                for (const int pageSize : {1, 3}) {
                    SCOPED_TRACE(testing::Message()
                                 << sort << (ascending ? ", ascending" : ", descending") << ", " << pageSize
                                 << " a page" << (unreadable ? ", results that show nothing" : ""));
                    std::unique_ptr<QSignalSpy> replies;
                    ResultRowMakerThread* maker = openedUnit(pageSize, rows, count, unit, replies);
                    ASSERT_EQ(replies->count(), 1);
                    const auto ask = [&](int page) {
                        maker->startFrom(
                            RowLoadingMode(RowLoadingMode::MODE_INTERVAL, pageSize, page * pageSize - 1, 0, page));
                        maker->waitForLoading();
                        EXPECT_EQ(replies->count(), 1);
                        return replies->isEmpty() ? QList<QVariant>() : replies->takeFirst();
                    };
                    if (unreadable) {
                        // From far on (after the row its keys find) back to the first page, page by page.
                        QList<QList<QVariant>> inOrder{replies->takeFirst()};
                        for (int page = 7; page > 0; --page) {
                            inOrder.insert(1, ask(page));
                            EXPECT_TRUE(keyed(maker)) << "page " << page;
                        }
                        const QStringList shown = shownResults(inOrder);
                        EXPECT_GE(shown.size(), 8 * pageSize - 1);
                        EXPECT_EQ(shown, expected.mid(0, shown.size()));
                        continue;
                    }
                    EXPECT_EQ(shownResults({replies->takeFirst()}), expected.mid(0, pageSize));
                    for (const Step& step : steps) {
                        SCOPED_TRACE(testing::Message() << "page " << step.page);
                        EXPECT_EQ(shownResults({ask(step.page)}), expected.mid(step.page * pageSize, pageSize));
                        EXPECT_EQ(keyed(maker), step.keyed[pageSize == 1 ? 0 : 1])
                            << maker->rowQueryStatement().toStdString();
                    }
                }
            }
        }
    }
}

// A place's list, read as the merge of its controllers' rows, has only what its first page needs prepared before that
// page: the pages after it, a previous page read upwards from the first row shown, the last page read from the end of
// the counted list and the first page again are each the whole list's at its place, in both orders of the numbers.
TEST_F(ResultRowMakerThreadTest, APlacesPagesAfterItsFirstAreTheWholeListsAtTheirPlaces)
{
    const QVariantList place = apptest::selectColumn(
        path(),
        QStringLiteral("SELECT ctrl_factory FROM Controllers_table WHERE ctrl_uniqueIdentifier=%1").arg(m_controller));
    ASSERT_FALSE(place.isEmpty());
    using Factory = ResultToolRowHybridFilterFactory;
    const QList<QVariant> factory{place.first()};
    const int pageSize = 3;
    for (const bool ascending : {false, true}) {
        SCOPED_TRACE(ascending ? "ascending" : "descending");
        const Factory::Statement rows = Factory().rowStatement(Factory::SELECTION_FACTORY, factory, false,
                                                               QStringLiteral("res_resNum"), ascending);
        const Factory::Statement count = Factory().countStatement(Factory::SELECTION_FACTORY, factory, false,
                                                                  QStringLiteral("res_resNum"), ascending);
        QStringList whole;
        {
            ResultRowMakerThread* maker = thread(1000);
            QSignalSpy replies(maker, &ResultRowMakerThread::sg_rowsLoaded);
            maker->setQuery(rows.text, rows.bindsByName(), Factory::SELECTION_FACTORY, factory, 1000);
            maker->restart();
            maker->waitForLoading();
            whole = shownResults(replies);
            EXPECT_TRUE(maker->preparedStatement().contains(QLatin1String(" UNION ALL ")))
                << maker->preparedStatement().toStdString();
        }
        const int pages = (static_cast<int>(whole.size()) + pageSize - 1) / pageSize;
        ASSERT_GE(pages, 6);
        std::unique_ptr<QSignalSpy> replies;
        ResultRowMakerThread* maker = opened(Factory::SELECTION_FACTORY, pageSize, rows, count, factory, replies);
        ASSERT_EQ(replies->count(), 1);
        EXPECT_EQ(shownResults({replies->takeFirst()}), whole.mid(0, pageSize));
        for (const int page : {1, 2, 3, 2, pages - 1, pages - 2, 0}) {
            maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_INTERVAL, pageSize, page * pageSize - 1, 0, page));
            maker->waitForLoading();
            ASSERT_EQ(replies->count(), 1) << "page " << page;
            EXPECT_EQ(shownResults({replies->takeFirst()}), whole.mid(page * pageSize, pageSize)) << "page " << page;
        }
    }
}

// A first load cut off before it hands its rows over (a later request comes while it reads its first row) leaves what
// no first page needs unprepared (the end's road, the road upwards from a row, a merge's sort look-up): the later load
// that needs it prepares it at once and takes its road, the last page read from the end of the counted list, a page
// back read upwards from the first row the cut load read. Its rows are the list's at their place, read apart, for a
// unit and a place's merge in both orders of the numbers; nothing is prepared again by the end of that load, by the
// pages after it or by the first page again, and a new query's first page prepares its own once it is handed over.
TEST_F(ResultRowMakerThreadTest, ALoadCutOffBeforeItsPageIsHandedOverLeavesTheRestToTheLoadThatNeedsIt)
{
    storeOwn(24);
    using Factory = ResultToolRowHybridFilterFactory;
    const QVariantList place = apptest::selectColumn(
        path(),
        QStringLiteral("SELECT ctrl_factory FROM Controllers_table WHERE ctrl_uniqueIdentifier=%1").arg(m_controller));
    ASSERT_FALSE(place.isEmpty());
    struct Selection {
        const char* name;
        int kind;
        QList<QVariant> selection;
    };
    const Selection selections[] = {
        {"unit", Factory::SELECTION_UNIT, {QVariant(), QVariant(), QVariant(), m_controller, m_unit}},
        {"place", Factory::SELECTION_FACTORY, {place.first()}}};
    // The page the cut load reads (-1: the first page), and the one the later request asks (-1: the last page).
    struct Case {
        const char* name;
        int cutPage;
        int page;
    };
    const Case cases[] = {{"the last page after a first page cut off", -1, -1},
                          {"a page back after a page cut off", 5, 4}};
    const int pageSize = 3;
    const auto keyed = [](const ResultRowMakerThread* maker) {
        return maker->rowQueryStatement().contains(QLatin1String(":rowPageKey"));
    };
    for (const Selection& selected : selections) {
        for (const bool ascending : {true, false}) {
            const Factory::Statement rows = Factory().rowStatement(selected.kind, selected.selection, false,
                                                                   QStringLiteral("res_resNum"), ascending);
            const QStringList expected = plainList(rows);
            ASSERT_GE(expected.size(), 36);
            const int lastPage = (static_cast<int>(expected.size()) - 1) / pageSize;
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message()
                             << selected.name << (ascending ? ", ascending, " : ", descending, ") << c.name);
                ResultRowMakerThread* maker = thread(pageSize);
                QSignalSpy replies(maker, &ResultRowMakerThread::sg_rowsLoaded);
                maker->setQuery(rows.text, rows.bindsByName(), selected.kind, selected.selection,
                                static_cast<int>(expected.size()));
                const auto interval = [pageSize](int page) {
                    return RowLoadingMode(RowLoadingMode::MODE_INTERVAL, pageSize, page * pageSize - 1, 0, page);
                };
                // The cut load's check is held at its first row until the later request is made (the thread may
                // reach it before startFrom has returned: the later request is known by the token before it).
                const quint64 before = maker->currentToken();
                HeldCheck held;
                held.release = [maker, before] { return maker->currentToken() > before + 1; };
                maker->setRowCheck(held.check());
                maker->startFrom(c.cutPage < 0 ? RowLoadingMode(RowLoadingMode::MODE_FIRST_PAGE, pageSize, 0, 0, 0)
                                               : interval(c.cutPage));
                ASSERT_TRUE(waitFor([&] { return held.entered->load(); }));
                EXPECT_EQ(maker->restPreparations(), 0);
                const int page = c.page < 0 ? lastPage : c.page;
                const quint64 later = maker->startFrom(interval(page));
                maker->waitForLoading();
                ASSERT_EQ(replies.count(), 1);
                const RowLoadReply reply = replies.first().at(0).value<RowLoadReply>();
                EXPECT_EQ(reply.token, later);
                EXPECT_EQ(shownResults({replies.takeFirst()}), expected.mid(page * pageSize, pageSize));
                EXPECT_EQ(maker->restPreparations(), 1);
                EXPECT_EQ(maker->preparedStatement().contains(QLatin1String(" UNION ALL ")),
                          selected.kind == Factory::SELECTION_FACTORY)
                    << maker->preparedStatement().toStdString();
                // From the end, the row query is not run again (a run from its first row on would be, by its OFFSET);
                // upwards, it goes on from the order's values of the row read upwards.
                if (c.page < 0) {
                    EXPECT_FALSE(maker->rowQueryStatement().contains(QLatin1String(" OFFSET ")))
                        << maker->rowQueryStatement().toStdString();
                } else {
                    EXPECT_TRUE(keyed(maker)) << maker->rowQueryStatement().toStdString();
                }
                for (const int next : {page - 1, lastPage, 0}) {
                    maker->startFrom(interval(next));
                    maker->waitForLoading();
                    ASSERT_EQ(replies.count(), 1) << "page " << next;
                    EXPECT_EQ(shownResults({replies.takeFirst()}), expected.mid(next * pageSize, pageSize))
                        << "page " << next;
                }
                EXPECT_EQ(maker->restPreparations(), 1);
                // A new query: its first page, handed over, then what it did not need.
                maker->setRowCheck(ResultRowMakerThread::RowCheck());
                maker->setQuery(rows.text, rows.bindsByName(), selected.kind, selected.selection,
                                static_cast<int>(expected.size()));
                maker->restart();
                maker->waitForLoading();
                ASSERT_EQ(replies.count(), 1);
                EXPECT_EQ(shownResults({replies.takeFirst()}), expected.mid(0, pageSize));
                EXPECT_EQ(maker->restPreparations(), 2);
            }
        }
    }
}

// A page chosen some pages before the one shown (the page box) is read upwards from the first row shown where the rows
// back are fewer than the rows from the list's first row, else from the first row on (by its OFFSET where far): each
// page's results are those of the whole list at its place, in both orders of the number and of the date (tied numbers
// and dates, empty dates), at one and three results a page, jumps of three and five pages back, back to the second
// page, and back from the last page (read from the end, as the pages near it).
TEST_F(ResultRowMakerThreadTest, APageSomePagesBackTakesTheNearerRoad)
{
    storeOwn(36);
    tieNumbersAndDates();
    using Factory = ResultToolRowHybridFilterFactory;
    const QList<QVariant> unit{QVariant(), QVariant(), QVariant(), m_controller, m_unit};
    // The pages asked one after the other, and whether the statement then run goes on from a row's order values
    // (1), runs from the first row (0), or either (-1: a page far on, or near the end).
    struct Step {
        int page;
        int keyed;
    };
    const std::vector<Step> steps[2] = {
        // One a page, 48 pages: back 3, back 5, back to the second page, back 3 and 5 again, the last page, 4 back
        // from it (read from the end), then 6 back.
        {{20, -1}, {17, 1}, {12, 1}, {1, 0}, {30, -1}, {27, 1}, {22, 1}, {47, -1}, {43, -1}, {37, 1}},
        // Three a page, 16 pages: back 3, back to the second page, back 5, back 3 near the first page (from it), the
        // last page, 4 back from it, then 3 back.
        {{9, -1}, {6, 1}, {1, 0}, {11, -1}, {6, 1}, {3, 0}, {15, -1}, {11, -1}, {8, 1}}};
    const auto keyed = [](const ResultRowMakerThread* maker) {
        return maker->rowQueryStatement().contains(QLatin1String(":rowPageKey"));
    };
    struct Order {
        const char* sort;
        bool ascending;
    };
    const Order orders[] = {{"res_resNum", true},
                            {"res_resNum", false},
                            {" date(res_date), res_date", true},
                            {" date(res_date), res_date", false}};
    for (const Order& order : orders) {
        const QString sort = QString::fromLatin1(order.sort);
        const Factory::Statement rows = Factory().rowStatement(Factory::SELECTION_UNIT, unit, false, sort,
                                                               order.ascending);
        const QStringList expected = wholeList(rows, unit);
        ASSERT_EQ(expected.size(), 48);
        for (const int pageSize : {1, 3}) {
            SCOPED_TRACE(testing::Message() << order.sort << (order.ascending ? ", ascending" : ", descending") << ", "
                                            << pageSize << " a page");
            std::unique_ptr<QSignalSpy> replies;
            ResultRowMakerThread* maker = openedUnit(
                pageSize, rows, Factory().countStatement(Factory::SELECTION_UNIT, unit, false, sort, order.ascending),
                unit, replies);
            ASSERT_EQ(replies->count(), 1);
            EXPECT_EQ(shownResults({replies->takeFirst()}), expected.mid(0, pageSize));
            for (const Step& step : steps[pageSize == 1 ? 0 : 1]) {
                SCOPED_TRACE(testing::Message() << "page " << step.page);
                maker->startFrom(
                    RowLoadingMode(RowLoadingMode::MODE_INTERVAL, pageSize, step.page * pageSize - 1, 0, step.page));
                maker->waitForLoading();
                ASSERT_EQ(replies->count(), 1);
                EXPECT_EQ(shownResults({replies->takeFirst()}), expected.mid(step.page * pageSize, pageSize));
                if (step.keyed >= 0) {
                    EXPECT_EQ(keyed(maker), step.keyed == 1) << maker->rowQueryStatement().toStdString();
                }
            }
        }
    }
}

// The file changed by another connection between the page shown and a page before it (a result removed between them
// or above both, one stored between them, one renumbered from below them to above): the page gives the results of the
// whole list as it is now (but a result the page shown gave: each result is given to one page), for the previous page
// and for a jump three pages back.
TEST_F(ResultRowMakerThreadTest, APageBackAfterTheFileChangedIsTheWholeListsPage)
{
    storeOwn(36);
    using Factory = ResultToolRowHybridFilterFactory;
    const QList<QVariant> unit{QVariant(), QVariant(), QVariant(), m_controller, m_unit};
    const Factory::Statement rows = Factory().rowStatement(Factory::SELECTION_UNIT, unit, false,
                                                           QStringLiteral("res_resNum"), true);
    const Factory::Statement count = Factory().countStatement(Factory::SELECTION_UNIT, unit, false,
                                                              QStringLiteral("res_resNum"), true);
    // The unit's result at a row of the list as it is.
    const QString atRow = QStringLiteral("(SELECT rowid FROM Result_table WHERE res_cUniqueIdentifier=%1 AND "
                                         "res_tuID=%2 ORDER BY res_resNum, rowid LIMIT 1 OFFSET %3)")
                              .arg(m_controller)
                              .arg(m_unit);
    const int pageSize = 3;
    // The page shown, 9: rows 27 to 29; the pages asked, 8 and 6: rows 24 to 26 and 18 to 20.
    const int shown = 9;
    int stored = 100;
    for (const int back : {1, 3}) {
        for (const char* change : {"removed between", "removed above", "stored between", "renumbered"}) {
            SCOPED_TRACE(testing::Message() << change << ", " << back << " pages back");
            std::unique_ptr<QSignalSpy> replies;
            ResultRowMakerThread* maker = openedUnit(pageSize, rows, count, unit, replies);
            maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_INTERVAL, pageSize, shown * pageSize - 1, 0, shown));
            maker->waitForLoading();
            ASSERT_EQ(replies->count(), 2);
            const QStringList given = shownResults({replies->at(1)});
            replies->clear();
            const QString name = QLatin1String(change);
            if (name == QLatin1String("removed between"))
                apptest::runSql(path(), {QStringLiteral("DELETE FROM Result_table WHERE rowid=") + atRow.arg(25)});
            else if (name == QLatin1String("removed above"))
                apptest::runSql(path(), {QStringLiteral("DELETE FROM Result_table WHERE rowid=") + atRow.arg(5)});
            else if (name == QLatin1String("renumbered"))
                apptest::runSql(path(), {QStringLiteral("UPDATE Result_table SET res_resNum=-1-%1 WHERE rowid=%2")
                                             .arg(stored++)
                                             .arg(atRow.arg(40))});
            else {
                // Tied with the number at row 25 of the list, after it by its row id.
                const QVariantList number = apptest::selectColumn(
                    path(), QStringLiteral("SELECT res_resNum FROM Result_table WHERE rowid=") + atRow.arg(25));
                ASSERT_EQ(number.size(), 1);
                storeAnother(0x46000000u + static_cast<uint32_t>(stored++), number.first().toInt());
            }
            const int page = shown - back;
            maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_INTERVAL, pageSize, page * pageSize - 1, 0, page));
            maker->waitForLoading();
            ASSERT_EQ(replies->count(), 1);
            QStringList expected = wholeList(rows, unit).mid(page * pageSize, pageSize);
            for (const QString& key : given)
                expected.removeAll(key);
            EXPECT_EQ(shownResults({replies->takeFirst()}), expected);
        }
    }
}

// A load that reads no row (an interval of none; a load cancelled before its first row parks the same) after a far jump
// or a page back, then the next pages: they go on after the row the query was positioned on, the results of the whole
// list there, at three results a page and at page sizes whose multiples pass the largest int; a position at the
// largest int gives nothing, and the pages after it are the list's again.
TEST_F(ResultRowMakerThreadTest, NextPagesAfterALoadThatReadNoRowGoOnFromItsPosition)
{
    storeOwn(36);
    using Factory = ResultToolRowHybridFilterFactory;
    const QList<QVariant> unit{QVariant(), QVariant(), QVariant(), m_controller, m_unit};
    const Factory::Statement rows = Factory().rowStatement(Factory::SELECTION_UNIT, unit, false,
                                                           QStringLiteral("res_resNum"), false);
    const Factory::Statement count = Factory().countStatement(Factory::SELECTION_UNIT, unit, false,
                                                              QStringLiteral("res_resNum"), false);
    const QStringList expected = wholeList(rows, unit);
    ASSERT_EQ(expected.size(), 48);
    const int most = std::numeric_limits<int>::max();
    // The row the page shown before starts after (-1: the first page alone), the one the load of no row is positioned
    // on, and whether that load's statement goes on from a row's order values (a page back, a far jump after the row
    // its keys find).
    struct Case {
        const char* name;
        int pageSize;
        int shownAfter;
        int parkedOn;
        bool keyed;
    };
    const Case cases[] = {{"a far jump", 3, -1, 29, true},
                          {"a page back", 3, 26, 23, true},
                          {"three pages back", 3, 26, 17, true},
                          {"three pages back, the largest page size", most, 26, 17, true},
                          {"three pages back, a page size past half the largest", most / 2 + 1, 26, 17, true},
                          {"three pages back, a quarter of the largest page size", most / 4, 26, 17, true}};
    const int rowsAPage = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QSignalSpy> replies;
        ResultRowMakerThread* maker = openedUnit(c.pageSize, rows, count, unit, replies);
        const auto ask = [&](const RowLoadingMode& mode) {
            replies->clear();
            maker->startFrom(mode);
            maker->waitForLoading();
            EXPECT_EQ(replies->count(), 1);
            return replies->isEmpty() ? QStringList() : shownResults({replies->takeFirst()});
        };
        if (c.shownAfter >= 0) {
            EXPECT_EQ(ask(RowLoadingMode(RowLoadingMode::MODE_INTERVAL, rowsAPage, c.shownAfter, 0, 1)),
                      expected.mid(c.shownAfter + 1, rowsAPage));
        }
        EXPECT_TRUE(ask(RowLoadingMode(RowLoadingMode::MODE_INTERVAL, 0, c.parkedOn, 0, 1)).isEmpty());
        EXPECT_EQ(maker->rowQueryStatement().contains(QLatin1String(":rowPageKey")), c.keyed)
            << maker->rowQueryStatement().toStdString();
        for (int page = 0; page < 2; ++page)
            EXPECT_EQ(ask(RowLoadingMode(RowLoadingMode::MODE_NEXT_PAGE, rowsAPage, 0, 0, 2 + page)),
                      expected.mid(c.parkedOn + 1 + page * rowsAPage, rowsAPage))
                << "page " << page;
        EXPECT_TRUE(ask(RowLoadingMode(RowLoadingMode::MODE_INTERVAL, rowsAPage, most - 1, 0, 1)).isEmpty());
        EXPECT_EQ(ask(RowLoadingMode(RowLoadingMode::MODE_INTERVAL, rowsAPage, c.parkedOn, 0, 1)),
                  expected.mid(c.parkedOn + 1, rowsAPage));
    }
}

} // namespace rowmakertest

namespace rowmakertest {

// The list's next pages against the whole list read at once, for the views of a factory (the controllers number their
// results alike: ties of the numbers), of a unit and of a spindle, in both orders and both directions, with NULL and
// tied dates and a NULL number, each page after the one shown asked as the model asks it (an interval of the page
// table, or the page after its end); and the page that follows a result stored by another connection meanwhile, at
// the head of the order. Each next page goes on after the last row shown: the statement it runs searches the walk's
// index from that row's order values, and shows no row twice.
TEST_F(ResultRowMakerThreadTest, NextPagesGoOnAfterTheLastRowShown)
{
    apptest::runSql(path(),
                    {QStringLiteral("UPDATE Result_table SET res_date=NULL WHERE rowid % 13 = 3"),
                     QStringLiteral("UPDATE Result_table SET res_date='2026-01-05T10:00:00Z' WHERE rowid % 7 = 5"),
                     QStringLiteral("UPDATE Result_table SET res_resNum=NULL WHERE rowid = 11")});
    const QVariantList place = apptest::selectColumn(
        path(),
        QStringLiteral("SELECT ctrl_factory FROM Controllers_table WHERE ctrl_uniqueIdentifier=%1").arg(m_controller));
    const QVariantList spindles = apptest::selectColumn(
        path(), QStringLiteral("SELECT tools_spindleID FROM Tools_table WHERE tools_cUniqueIdentifier=%1 AND "
                               "tools_tuID=%2 ORDER BY tools_spindleID LIMIT 1")
                    .arg(m_controller)
                    .arg(m_unit));
    ASSERT_FALSE(place.isEmpty());
    ASSERT_FALSE(spindles.isEmpty());
    using Factory = ResultToolRowHybridFilterFactory;
    const QList<QVariant> unit{QVariant(), QVariant(), QVariant(), m_controller, m_unit};
    struct View {
        const char* name;
        int kind;
        QList<QVariant> selection;
    };
    const View views[] = {{"factory", Factory::SELECTION_FACTORY, {place.first()}},
                          {"unit", Factory::SELECTION_UNIT, unit},
                          {"spindle", Factory::SELECTION_SPINDLE, QList<QVariant>(unit) << spindles.first()}};
    const auto keysOf = [](const QList<QVariant>& reply) {
        QStringList keys;
        for (const ResultTreeData& result : reply.at(0).value<RowLoadReply>().results)
            keys << result.commonResultData().resultGuidFirstPart;
        return keys;
    };
    const auto planOf = [this](const QString& text, const ResultRowMakerThread::Binds& binds) {
        return plan(text, binds);
    };
    const int pageSize = 5;
    for (const View& view : views) {
        for (const char* sort : {"res_resNum", " date(res_date), res_date"}) {
            for (const bool ascending : {false, true}) {
                Factory factory;
                const Factory::Statement rows = factory.rowStatement(view.kind, view.selection, false,
                                                                     QString::fromLatin1(sort), ascending);
                QStringList whole;
                {
                    ResultRowMakerThread* maker = thread(1000);
                    QSignalSpy replies(maker, &ResultRowMakerThread::sg_rowsLoaded);
                    maker->setQuery(rows.text, rows.bindsByName(), view.kind, view.selection, 1000);
                    maker->restart();
                    maker->waitForLoading();
                    ASSERT_EQ(replies.count(), 1);
                    whole = keysOf(replies.takeFirst());
                    // The rows of the statement as the thread chose it, read at once: the same, in the same order
                    // (but the result without a number, which the list does not show).
                    const QSet<QString> shown(whole.begin(), whole.end());
                    QStringList plain;
                    const QString name = QUuid::createUuid().toString();
                    {
                        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                        db.setDatabaseName(path());
                        ASSERT_TRUE(db.open());
                        QSqlQuery query(db);
                        ASSERT_TRUE(query.prepare(maker->preparedStatement()));
                        const ResultRowMakerThread::Binds binds = rows.bindsByName();
                        for (auto it = binds.constBegin(); it != binds.constEnd(); ++it)
                            query.bindValue(it.key(), it.value());
                        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
                        while (query.next())
                            plain << query.value(QStringLiteral("res_GUIDFirstPart")).toString();
                    }
                    QSqlDatabase::removeDatabase(name);
                    EXPECT_GE(whole.size(), plain.size() - 1);
                    QStringList plainShown;
                    for (const QString& key : plain)
                        if (shown.contains(key))
                            plainShown << key;
                    EXPECT_EQ(plainShown, whole);
                }
                for (const bool beyondTheTable : {false, true}) {
                    SCOPED_TRACE(testing::Message() << view.name << ", " << sort << (ascending ? " ascending" : "")
                                                    << (beyondTheTable ? ", beyond the page table" : ""));
                    ResultRowMakerThread* maker = thread(pageSize);
                    QSignalSpy replies(maker, &ResultRowMakerThread::sg_rowsLoaded);
                    maker->setQuery(rows.text, rows.bindsByName(), view.kind, view.selection, whole.size());
                    maker->restart();
                    maker->waitForLoading();
                    QStringList paged = keysOf(replies.takeFirst());
                    // A list whose statement sorts the rows it walks reads them all for any page; one that walks an
                    // index in its order searches it from the last row's value (where that is no NULL).
                    const bool sorts = planOf(maker->rowQueryStatement(), rows.bindsByName())
                                           .contains(QStringLiteral("USE TEMP B-TREE FOR ORDER BY"));
                    int searched = 0;
                    const int pages = (whole.size() + pageSize - 1) / pageSize;
                    ASSERT_GE(pages, 3);
                    for (int page = 1; page < pages; ++page) {
                        maker->startFrom(beyondTheTable
                                             ? RowLoadingMode(RowLoadingMode::MODE_NEXT_PAGE, pageSize, 0, 0, page)
                                             : RowLoadingMode(RowLoadingMode::MODE_INTERVAL, pageSize,
                                                              page * pageSize - 1, 0, page));
                        maker->waitForLoading();
                        ASSERT_EQ(replies.count(), 1);
                        paged << keysOf(replies.takeFirst());
                        const QString next = maker->rowQueryStatement();
                        if (sorts || !next.contains(QLatin1String(":rowPageKey0")))
                            continue;
                        ++searched;
                        const QStringList plan = planOf(next, rows.bindsByName());
                        const QStringList walks = plan.filter(QStringLiteral(" USING INDEX IDX_"));
                        const QString walk = walks.value(0);
                        EXPECT_TRUE(walk.contains(QLatin1String("<?")) || walk.contains(QLatin1String(">?")))
                            << plan.join(QLatin1Char('\n')).toStdString() << "\n"
                            << next.toStdString();
                    }
                    EXPECT_EQ(paged, whole);
                    EXPECT_TRUE(sorts || searched > 0);
                }
            }
        }
    }

    // A result stored by another connection after the first page, at the head of the list (the highest number):
    // the next page goes on after the last row shown, not one row back.
    Factory factory;
    const Factory::Statement rows = factory.rowStatement(Factory::SELECTION_UNIT, unit, false,
                                                         QStringLiteral("res_resNum"), false);
    ResultRowMakerThread* maker = thread(pageSize);
    QSignalSpy replies(maker, &ResultRowMakerThread::sg_rowsLoaded);
    maker->setQuery(rows.text, rows.bindsByName(), Factory::SELECTION_UNIT, unit, 100);
    maker->restart();
    maker->waitForLoading();
    const QStringList first = keysOf(replies.takeFirst());
    ASSERT_EQ(first.size(), pageSize);
    Result stored;
    tightening(stored, {1}, 1, 2);
    store(stored, kOwnFirst + 500);
    maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_INTERVAL, pageSize, pageSize - 1, 0, 1));
    maker->waitForLoading();
    ASSERT_EQ(replies.count(), 1);
    const QStringList second = keysOf(replies.takeFirst());
    ASSERT_EQ(second.size(), pageSize);
    for (const QString& key : second)
        EXPECT_FALSE(first.contains(key)) << key.toStdString();
}

// A page chosen far back in a list whose statement sorts its rows (the order of the times of day, which no index of a
// unit gives) is read after the row before it, found by the statement alone with its OFFSET, not by the statement run
// from its first row (a whole sort) and then again with its OFFSET: each page's results are those of the whole list at
// its place, and the next page after it too, in both orders (tied and empty times), at one and three results a page,
// with the file as it was and after another connection removed or stored results between the two loads.
TEST_F(ResultRowMakerThreadTest, AFarPageBackOfASortedListIsReadAfterTheRowItsOffsetFinds)
{
    storeOwn(36);
    tieNumbersAndDates();
    using Factory = ResultToolRowHybridFilterFactory;
    const QList<QVariant> unit{QVariant(), QVariant(), QVariant(), m_controller, m_unit};
    // The page shown, then the page asked far back, at one and three results a page.
    const int shown[2] = {30, 11};
    const int asked[2] = {6, 5};
    const QString inUnit = QStringLiteral("(SELECT rowid FROM Result_table WHERE res_cUniqueIdentifier=%1 AND "
                                          "res_tuID=%2 ORDER BY res_resNum, rowid LIMIT 1 OFFSET %3)")
                               .arg(m_controller)
                               .arg(m_unit);
    int stored = 200;
    eachTimeOfDayCase(unit, [&](const Factory::Statement& rows, const Factory::Statement& count, bool, int pageSize,
                                const QString& change) {
        // The whole list is read by a row thread of its own, which ends the one of the pages.
        const QStringList before = wholeList(rows, unit);
        std::unique_ptr<QSignalSpy> replies;
        ResultRowMakerThread* maker = openedUnit(pageSize, rows, count, unit, replies);
        replies->clear();
        const auto ask = [&](int page) {
            maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_INTERVAL, pageSize, page * pageSize - 1, 0, page));
            maker->waitForLoading();
            EXPECT_EQ(replies->count(), 1);
            return replies->isEmpty() ? QStringList() : shownResults({replies->takeFirst()});
        };
        const int from = shown[pageSize == 1 ? 0 : 1];
        const QStringList given = ask(from);
        ASSERT_EQ(given, before.mid(from * pageSize, pageSize));
        const QString& name = change;
        if (name == QLatin1String("two removed")) {
            apptest::runSql(path(), {QStringLiteral("DELETE FROM Result_table WHERE rowid=") + inUnit.arg(25),
                                     QStringLiteral("DELETE FROM Result_table WHERE rowid=") + inUnit.arg(3)});
        } else if (name == QLatin1String("one stored")) {
            ++stored;
            storeAnother(0x47000000u + static_cast<uint32_t>(stored), 9500 + stored);
        }
        const int page = asked[pageSize == 1 ? 0 : 1];
        QList<QStringList> pages;
        for (const int at : {page, page + 1}) {
            pages << ask(at);
            // Read after a row's order values or among the rows the sort that found it gave, never run again with an
            // OFFSET from its first row.
            EXPECT_TRUE(maker->rowQueryStatement().contains(QLatin1String(":rowPageKey"))
                        || readAmongSortedRows(maker->rowQueryStatement()))
                << "page " << at << ": " << maker->rowQueryStatement().toStdString();
        }
        const QStringList now = wholeList(rows, unit);
        for (const int at : {page, page + 1}) {
            QStringList expected = now.mid(at * pageSize, pageSize);
            for (const QString& key : given)
                expected.removeAll(key);
            EXPECT_EQ(pages.at(at - page), expected) << "page " << at;
        }
    });
}

// The next and previous pages of a list whose statement sorts its rows (the order of the times of day) are read after a
// row with a LIMIT, so that the sort keeps only the rows the page reads, and on after the last of them where a run of
// results that show nothing takes more: each page's results are those of the whole list, in both orders (tied and
// empty times), at one and three results a page, going down to the last page and back up, and where another
// connection removed or stored results meanwhile the next pages go on after the last result shown in the list as it is
// now.
TEST_F(ResultRowMakerThreadTest, AKeyedPageOfASortedListSortsOnlyTheRowsItReads)
{
    storeOwn(36);
    tieNumbersAndDates();
    using Factory = ResultToolRowHybridFilterFactory;
    const QList<QVariant> unit{QVariant(), QVariant(), QVariant(), m_controller, m_unit};
    // Five results one after the other in the order of the times of day (either way) show nothing.
    apptest::runSql(path(),
                    {QStringLiteral("UPDATE Result_table SET res_markup=x'00' WHERE rowid IN (SELECT rowid FROM "
                                    "Result_table ORDER BY time(res_date), rowid LIMIT 5 OFFSET 14)")});
    int stored = 300;
    eachTimeOfDayCase(unit, [&](const Factory::Statement& rows, const Factory::Statement& count, bool ascending,
                                int pageSize, const QString& change) {
        const QStringList expected = wholeList(rows, unit);
        ASSERT_GE(expected.size(), 31);
        std::unique_ptr<QSignalSpy> replies;
        ResultRowMakerThread* maker = openedUnit(pageSize, rows, count, unit, replies);
        ASSERT_EQ(replies->count(), 1);
        int keyed = 0;
        const auto ask = [&](int page) {
            maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_INTERVAL, pageSize, page * pageSize - 1, 0, page));
            maker->waitForLoading();
            EXPECT_EQ(replies->count(), 1);
            // Read after a row (but the first page), for the rows of the page alone.
            const QString statement = maker->rowQueryStatement();
            const bool afterARow = statement.contains(QLatin1String(":rowPageKey"));
            keyed += afterARow ? 1 : 0;
            EXPECT_TRUE(!afterARow || statement.contains(QLatin1String(" LIMIT ")))
                << "page " << page << ": " << statement.toStdString();
            return replies->isEmpty() ? QStringList() : shownResults({replies->takeFirst()});
        };
        QStringList given = shownResults({replies->takeFirst()});
        const int pages = (expected.size() + pageSize - 1) / pageSize;
        if (change == QLatin1String("none")) {
            for (int page = 1; page < pages; ++page)
                EXPECT_EQ(ask(page), expected.mid(page * pageSize, pageSize)) << "page " << page;
            for (int page = pages - 2; page >= 0; --page)
                EXPECT_EQ(ask(page), expected.mid(page * pageSize, pageSize)) << "page " << page;
            EXPECT_GE(keyed, pages);
            return;
        }
        const int half = pages / 2;
        for (int page = 1; page < half; ++page)
            given << ask(page);
        ASSERT_EQ(given, expected.mid(0, half * pageSize));
        if (change == QLatin1String("two removed")) {
            // One result shown, one still to come.
            apptest::runSql(path(), {QStringLiteral("DELETE FROM Result_table WHERE res_GUIDFirstPart='%1' OR "
                                                    "res_GUIDFirstPart='%2'")
                                         .arg(expected.at(1), expected.at(half * pageSize + 2))});
        } else {
            // At a time of day among the results still to come.
            ++stored;
            storeAnother(0x48000000u + static_cast<uint32_t>(stored), kOwnFirst + (ascending ? 29 : 2));
        }
        // To the list's end (a page past it where one was stored).
        QStringList rest;
        for (int page = half; page <= pages; ++page)
            rest << ask(page);
        // The whole list is read by a row thread of its own, which ends the one of the pages.
        const QStringList now = wholeList(rows, unit);
        const int last = now.indexOf(given.last());
        ASSERT_GE(last, 0);
        // (A page past the count the list opened with may show nothing.)
        EXPECT_GE(rest.size(), expected.size() - given.size() - 1);
        EXPECT_EQ(rest, now.mid(last + 1, rest.size()));
    });
}

// The first page of a list whose statement sorts its rows (the order of the times of day, which no index of a unit
// gives) is read by the statement with a LIMIT, so that its sort keeps only the rows the page reads, not every row of
// the list (its program holds no sorter of them all), and on after the last of them where results that show nothing
// take more: its results are those of the whole statement, in both orders (tied and empty times, the first five
// results either way showing nothing), with and without a time-of-day window, at one and three results a page; the
// next pages, a load of every row left and the list opened again go on as the whole statement does.
TEST_F(ResultRowMakerThreadTest, TheFirstPageOfASortedListSortsOnlyTheRowsItReads)
{
    storeOwn(36);
    tieNumbersAndDates();
    const QString ofUnit = QStringLiteral(
                               "SELECT rowid FROM Result_table WHERE res_cUniqueIdentifier=%1 AND res_tuID=%2 "
                               "ORDER BY time(res_date) %3, rowid %3 LIMIT 5")
                               .arg(m_controller)
                               .arg(m_unit);
    apptest::runSql(path(), {QStringLiteral("UPDATE Result_table SET res_markup=x'00' WHERE rowid IN (%1)")
                                 .arg(ofUnit.arg(QStringLiteral("ASC"))),
                             QStringLiteral("UPDATE Result_table SET res_markup=x'00' WHERE rowid IN (%1)")
                                 .arg(ofUnit.arg(QStringLiteral("DESC")))});
    const QVariantList nothing = apptest::selectColumn(
        path(), QStringLiteral("SELECT res_GUIDFirstPart FROM Result_table WHERE res_markup=x'00'"));
    ASSERT_GE(nothing.size(), 6);
    using Factory = ResultToolRowHybridFilterFactory;
    const QList<QVariant> unit{QVariant(), QVariant(), QVariant(), m_controller, m_unit};
    // The results the statement gives, read at once by QtSql (but those that show nothing).
    const auto statementsResults = [&](const Factory::Statement& rows) {
        QStringList keys;
        QSqlQuery query(*Datas::getInstance()->getDataBase());
        EXPECT_TRUE(query.prepare(rows.text));
        for (const auto& bind : rows.binds())
            query.bindValue(bind.first, bind.second);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        while (query.next())
            if (!nothing.contains(query.value(QStringLiteral("res_GUIDFirstPart"))))
                keys << query.value(QStringLiteral("res_GUIDFirstPart")).toString();
        return keys;
    };
    // Whether the statement's program sorts its rows in a sorter of them all (the one of a sort with no LIMIT).
    const auto sortsAll = [](const QString& text) {
        QSqlQuery query(*Datas::getInstance()->getDataBase());
        EXPECT_TRUE(query.prepare(QStringLiteral("EXPLAIN ") + text)) << query.lastError().text().toStdString();
        static const QRegularExpression placeholder(QStringLiteral(":\\w+"));
        for (auto it = placeholder.globalMatch(text); it.hasNext();)
            query.bindValue(it.next().captured(0), 0);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        bool sorter = false;
        while (query.next())
            sorter = sorter || query.value(1).toString() == QLatin1String("SorterOpen");
        return sorter;
    };
    Filter window;
    window.values[QStringLiteral("BeginTime")] = QTime(10, 0);
    window.values[QStringLiteral("EndTime")] = QTime(10, 30, 25);
    for (const bool windowed : {false, true}) {
        for (const bool ascending : {true, false}) {
            Factory factory;
            if (windowed)
                factory.addFilter(PROFILE_COL_RESULT_TIME, window);
            const Factory::Statement rows = factory.rowStatement(Factory::SELECTION_UNIT, unit, false,
                                                                 QStringLiteral(" time(res_date)"), ascending);
            const Factory::Statement count = factory.countStatement(Factory::SELECTION_UNIT, unit, false,
                                                                    QStringLiteral(" time(res_date)"), ascending);
            const QStringList expected = statementsResults(rows);
            ASSERT_GE(expected.size(), windowed ? 12 : 30);
            for (const int pageSize : {1, 3}) {
                SCOPED_TRACE(testing::Message()
                             << (windowed ? "a time-of-day window, " : "")
                             << (ascending ? "ascending, " : "descending, ") << pageSize << " a page");
                std::unique_ptr<QSignalSpy> replies;
                ResultRowMakerThread* maker = openedUnit(pageSize, rows, count, unit, replies);
                ASSERT_EQ(replies->count(), 1);
                EXPECT_EQ(shownResults({replies->takeFirst()}), expected.mid(0, pageSize));
                EXPECT_FALSE(sortsAll(maker->rowQueryStatement())) << maker->rowQueryStatement().toStdString();
                const auto load = [&](const RowLoadingMode& mode) {
                    maker->startFrom(mode);
                    maker->waitForLoading();
                    EXPECT_EQ(replies->count(), 1);
                    return replies->isEmpty() ? QStringList() : shownResults({replies->takeFirst()});
                };
                const int half = (expected.size() + pageSize - 1) / pageSize / 2;
                for (int page = 1; page < half; ++page)
                    EXPECT_EQ(
                        load(RowLoadingMode(RowLoadingMode::MODE_INTERVAL, pageSize, page * pageSize - 1, 0, page)),
                        expected.mid(page * pageSize, pageSize))
                        << "page " << page;
                // Every row left, read at once.
                EXPECT_EQ(load(RowLoadingMode(RowLoadingMode::MODE_ALL, 0, half * pageSize - 1, 0, half)),
                          expected.mid(half * pageSize));
                EXPECT_FALSE(maker->rowQueryStatement().contains(QLatin1String(" LIMIT ")))
                    << maker->rowQueryStatement().toStdString();
                // Opened again: its first page as at first.
                maker->restart();
                maker->waitForLoading();
                EXPECT_EQ(shownResults(*replies), expected.mid(0, pageSize));
                EXPECT_FALSE(sortsAll(maker->rowQueryStatement())) << maker->rowQueryStatement().toStdString();
            }
        }
    }
}

// A page of a list whose statement sorts its rows (the order of the times of day, which no index of a unit gives) sorts
// the keys of its rows alone (their times and row ids) and fetches the page's rows after by their row ids, not every
// column of each row it sorts: the first page, the next ones, a page back, a far page on, a far page back, and a far
// page asked first of the list, in both orders, of a unit's results and of a spindle's tool rows (keyed by the tool
// rows' row ids), each with the results of the statement read at once on a connection of its own, on a file of tied
// and empty times, tied numbers and numbers at the edges of 64 bits.
TEST_F(ResultRowMakerThreadTest, ASortedPageSortsOnlyTheKeysOfItsRows)
{
    storeOwn(36);
    tieNumbersAndDates();
    apptest::runSql(path(), {QStringLiteral("UPDATE Result_table SET res_resNum=9223372036854775807 WHERE rowid%7=1"),
                             QStringLiteral("UPDATE Result_table SET res_resNum=-9223372036854775807-1 WHERE "
                                            "rowid%7=4"),
                             QStringLiteral("UPDATE Tools_table SET tools_resNum=(SELECT res_resNum FROM Result_table "
                                            "WHERE res_GUIDFirstPart=tools_resGUIDFirstPart AND "
                                            "res_GUIDSecondPart=tools_resGUIDSecondPart)")});
    // A tool row of the unit's spindle 1 for each result without one, a second one (another serial) for every fourth:
    // each result comes once, with its first.
    storeToolRows(QStringLiteral("tools_cUniqueIdentifier, tools_tuID, tools_spindleID, tools_spindleSerial"),
                  QStringLiteral("res_cUniqueIdentifier, res_tuID, 1, 'S' || copy"), 2,
                  QStringLiteral("(copy = 0 OR Result_table.rowid % 4 = 0) AND NOT EXISTS (SELECT 1 FROM Tools_table "
                                 "WHERE tools_resGUIDFirstPart=res_GUIDFirstPart)"));
    using Factory = ResultToolRowHybridFilterFactory;
    const QList<QVariant> unit{QVariant(), QVariant(), QVariant(), m_controller, m_unit};
    const QList<QVariant> spindle = QList<QVariant>(unit) << 1;
    const int pageSize = 3;
    struct Case {
        const char* name;
        int kind;
        QList<QVariant> selection;
        const char* keyed; // the table whose row ids the keys are
    };
    const Case cases[] = {{"unit", Factory::SELECTION_UNIT, unit, "Result_table"},
                          {"spindle", Factory::SELECTION_SPINDLE, spindle, "Tools_table"}};
    for (const Case& c : cases) {
        for (const bool ascending : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (ascending ? ", ascending" : ", descending"));
            const TimeOfDayList list = timeOfDayList(Factory(), c.kind, c.selection, ascending);
            const QStringList& expected = list.expected;
            ASSERT_GE(expected.size(), 36);
            std::unique_ptr<QSignalSpy> replies;
            ResultRowMakerThread* maker = opened(c.kind, pageSize, list.rows, list.count, c.selection, replies);
            ASSERT_EQ(replies->count(), 1);
            // The row statement's plan: the page's rows are looked up by the row ids of the keys' statement (its sort),
            // or of the rows read above the first row shown (a page back), no index of the table walked for them.
            const QString table = QLatin1String(c.keyed);
            const auto keysSorted = [&] {
                const QStringList plan = this->plan(maker->rowQueryStatement(), list.rows.bindsByName());
                return plan.contains(QStringLiteral("SEARCH %1 USING INTEGER PRIMARY KEY (rowid=?)").arg(table))
                       && (!plan.filter(QRegularExpression(QStringLiteral("^LIST SUBQUERY"))).isEmpty()
                           || plan.filter(QRegularExpression(table + QStringLiteral(" USING (COVERING )?INDEX")))
                                  .isEmpty());
            };
            EXPECT_EQ(shownResults({replies->takeFirst()}), expected.mid(0, pageSize));
            EXPECT_TRUE(keysSorted()) << maker->rowQueryStatement().toStdString();
            const auto ask = [&](int page) {
                maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_INTERVAL, pageSize, page * pageSize - 1, 0, page));
                maker->waitForLoading();
                EXPECT_EQ(replies->count(), 1);
                return replies->isEmpty() ? QStringList() : shownResults({replies->takeFirst()});
            };
            // On, a page back, far on, on, and far back (found by its offset).
            for (const int page : {1, 2, 3, 9, 8, 10, 2, 1, 0}) {
                EXPECT_EQ(ask(page), expected.mid(page * pageSize, pageSize)) << "page " << page;
                EXPECT_TRUE(keysSorted()) << "page " << page << ": " << maker->rowQueryStatement().toStdString();
            }
            // A far page the first asked of the list (its query run for it from its first row).
            maker->setQuery(list.rows.text, list.rows.bindsByName(), c.kind, c.selection, list.count.text,
                            list.count.bindsByName());
            EXPECT_EQ(ask(9), expected.mid(9 * pageSize, pageSize));
            EXPECT_TRUE(keysSorted()) << maker->rowQueryStatement().toStdString();
            EXPECT_EQ(ask(10), expected.mid(10 * pageSize, pageSize));
        }
    }
}

// A page far on in a list whose row query runs a road of its statement that does not sort (a factory's merge of its
// controllers' rows and a unit's walk in the order of the numbers, a spindle's tool rows led by the results in the
// order of the days) is read after the row before it, found by the statement as built on its keys alone (its index
// walked, or its tool rows' keys sorted), with the road's own statement after that row, not the road run again with
// an OFFSET over every row before the page. On a file of tied and extreme numbers, tied and empty dates, gaps of
// removed results and results of two tool rows: the pages on, back, far on and far back, in both orders, each page
// the list read at once; the far page the first asked of the list too.
TEST_F(ResultRowMakerThreadTest, AFarPageOnOfAListThatDoesNotSortIsReadAfterTheRowItsKeysFind)
{
    storeOwn(36);
    tieNumbersAndDates();
    apptest::runSql(path(), {QStringLiteral("UPDATE Result_table SET res_resNum=9223372036854775807 WHERE rowid%9=1"),
                             QStringLiteral("UPDATE Result_table SET res_resNum=-9223372036854775807-1 WHERE "
                                            "rowid%9=4"),
                             QStringLiteral("DELETE FROM Result_table WHERE rowid%11=6")});
    storeSpindleRows(QStringLiteral("Result_table.rowid % 4 = 0"));
    using Factory = ResultToolRowHybridFilterFactory;
    const QVariantList factory = firstFactory();
    ASSERT_EQ(factory.size(), 1);
    const QList<QVariant> unit{QVariant(), QVariant(), QVariant(), m_controller, m_unit};
    const int pageSize = 3;
    struct Case {
        const char* name;
        int kind;
        QList<QVariant> selection;
        const char* sort;
        const char* road; // a text of the road the row query runs
    };
    const Case cases[] = {{"factory", Factory::SELECTION_FACTORY, {factory.first()}, "res_resNum", " UNION ALL "},
                          {"unit", Factory::SELECTION_UNIT, unit, "res_resNum", "ORDER BY res_resNum"},
                          {"spindle by date", Factory::SELECTION_SPINDLE, QList<QVariant>(unit) << 1,
                           " date(res_date), res_date", "FROM Result_table INDEXED BY IDX_RESULT_DATE_ORDER"}};
    for (const Case& c : cases) {
        for (const bool ascending : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (ascending ? ", ascending" : ", descending"));
            const Factory::Statement rows = Factory().rowStatement(c.kind, c.selection, false, QLatin1String(c.sort),
                                                                   ascending);
            const Factory::Statement count = Factory().countStatement(c.kind, c.selection, false, QLatin1String(c.sort),
                                                                      ascending);
            const QStringList expected = plainList(rows);
            ASSERT_GE(expected.size(), 36);
            std::unique_ptr<QSignalSpy> replies;
            ResultRowMakerThread* maker = opened(c.kind, pageSize, rows, count, c.selection, replies);
            ASSERT_EQ(replies->count(), 1);
            EXPECT_EQ(shownResults({replies->takeFirst()}), expected.mid(0, pageSize));
            // The road's statement, after a row: no OFFSET, no sort of its rows (but of the tool rows of one moment);
            // or, where the keys were sorted to find the row (a spindle's tool rows), the page's rows that sort gave.
            const auto readAfterARow = [&] {
                const QString statement = maker->rowQueryStatement();
                const QString plan = this->plan(statement, rows.bindsByName()).join(QStringLiteral("; "));
                return (statement.contains(QLatin1String(c.road)) && statement.contains(QLatin1String(":rowPageKey"))
                        && !statement.contains(QLatin1String(" OFFSET "))
                        && !plan.contains(QLatin1String("TEMP B-TREE FOR ORDER BY")))
                       || (c.kind == Factory::SELECTION_SPINDLE && readAmongSortedRows(statement));
            };
            const auto ask = [&](int page) {
                maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_INTERVAL, pageSize, page * pageSize - 1, 0, page));
                maker->waitForLoading();
                EXPECT_EQ(replies->count(), 1);
                return replies->isEmpty() ? QStringList() : shownResults({replies->takeFirst()});
            };
            // On, far on, a page back, on, far back and the first page.
            for (const int page : {1, 2, 9, 8, 10, 11, 2, 0}) {
                EXPECT_EQ(ask(page), expected.mid(page * pageSize, pageSize)) << "page " << page;
                if (page >= 9) {
                    EXPECT_TRUE(readAfterARow()) << "page " << page << ": " << maker->rowQueryStatement().toStdString();
                }
            }
            // A far page the first asked of the list.
            maker->setQuery(rows.text, rows.bindsByName(), c.kind, c.selection, count.text, count.bindsByName());
            EXPECT_EQ(ask(9), expected.mid(9 * pageSize, pageSize));
            EXPECT_TRUE(readAfterARow()) << maker->rowQueryStatement().toStdString();
            EXPECT_EQ(ask(10), expected.mid(10 * pageSize, pageSize));
        }
    }
}

// A far page on of a list that does not sort, on hostile files: numbers tied across the factory's controllers and
// results without a number, every number of a unit at the edge of its type, a spindle's results of two tool rows at
// one and two results a page (a result's rows at a page's edge). Each far page is the list read at once, in both
// orders, read after a row; after another connection removed the last result shown and the one after it, or stored
// one before the far page, the next page goes on after the last result shown and the first and far pages are the list
// as it is then; a window of days set after the far road was taken, and taken away again, gives its own far page.
// A place's window of days walked on its units' and types' ranges of IDX_RESULT_VIEW_COUNT (a merge whose arms sort the
// rows of a tied number whole) has its keys alone sorted on every page: each arm reads only the index, covering, and
// the page's rows are looked up by their row ids, none read from the table by an arm. On a file of tied numbers and
// dates: the first page, on, far on, a page back and far back, in both orders, each page the list read at once.
TEST_F(ResultRowMakerThreadTest, APlacesWalkOfItsUnitsSortsItsKeysAloneOnEveryPage)
{
    storeOwn(36);
    tieNumbersAndDates();
    using Factory = ResultToolRowHybridFilterFactory;
    const QVariantList factory = firstFactory();
    ASSERT_EQ(factory.size(), 1);
    struct_FilterConfiguration days;
    days.value = QVariantList{QDate(2000, 1, 1), QDate(2100, 1, 1)};
    Factory filters;
    for (const auto& filter : makeFilters({{PROFILE_COL_RESULT_DATE, days}}).toStdMap())
        filters.addFilter(filter.first, filter.second);
    QList<QPair<qlonglong, qlonglong>> units;
    for (const QVariant& unit : apptest::selectColumn(
             path(), QStringLiteral("SELECT tUnint_cUniqueIdentifier || ',' || tUnint_ID FROM TighteningUnits_table")))
        units << qMakePair(unit.toString().section(QLatin1Char(','), 0, 0).toLongLong(),
                           unit.toString().section(QLatin1Char(','), 1, 1).toLongLong());
    const int pageSize = 3;
    for (const bool ascending : {true, false}) {
        SCOPED_TRACE(ascending ? "ascending" : "descending");
        Factory::Statement rows = filters.rowStatement(Factory::SELECTION_FACTORY, {factory.first()}, false,
                                                       QStringLiteral("res_resNum"), ascending);
        const Factory::Statement count = filters.countStatement(Factory::SELECTION_FACTORY, {factory.first()}, false,
                                                                QStringLiteral("res_resNum"), ascending);
        const QStringList expected = plainList(rows);
        ASSERT_GE(expected.size(), 36);
        rows.text = Factory::placeDateWindowUnitsWalked(rows.text, units);
        ASSERT_FALSE(rows.text.isEmpty());
        std::unique_ptr<QSignalSpy> replies;
        ResultRowMakerThread* maker = opened(Factory::SELECTION_FACTORY, pageSize, rows, count, {factory.first()},
                                             replies);
        ASSERT_EQ(replies->count(), 1);
        const auto keysAlone = [&] {
            const QStringList plan = this->plan(maker->rowQueryStatement(), rows.bindsByName());
            return plan.contains(QStringLiteral("SEARCH Result_table USING INTEGER PRIMARY KEY (rowid=?)"))
                   && plan.filter(QStringLiteral("SEARCH Result_table USING INDEX")).isEmpty();
        };
        EXPECT_EQ(shownResults({replies->takeFirst()}), expected.mid(0, pageSize));
        EXPECT_TRUE(keysAlone()) << maker->rowQueryStatement().toStdString();
        for (const int page : {1, 2, 9, 8, 11, 2, 1, 0}) {
            EXPECT_EQ(askedPage(maker, *replies, pageSize, page), expected.mid(page * pageSize, pageSize))
                << "page " << page;
            EXPECT_TRUE(keysAlone()) << "page " << page << ": " << maker->rowQueryStatement().toStdString();
        }
    }
}

// The plans a row thread reads on its own connection (SQLite's trace of it, set by the connection hook, as each
// statement ends: a plan's is not traced as it begins): each text planned, and whether the thread had handed over its
// first page by then.
struct PlansRead {
    std::mutex mutex;
    QList<QPair<QString, bool>> plans;
    std::atomic<bool> shown{false};

    static int onStatement(unsigned, void* context, void* statement, void*)
    {
        auto* read = static_cast<PlansRead*>(context);
        static const QString plan = QStringLiteral("EXPLAIN QUERY PLAN ");
        const QString text = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
        if (text.startsWith(plan)) {
            std::lock_guard<std::mutex> lock(read->mutex);
            read->plans << qMakePair(text.mid(plan.size()), read->shown.load());
        }
        return 0;
    }
    // Those of the merges' row statements (not of their counts).
    QList<QPair<QString, bool>> mergesPlanned()
    {
        std::lock_guard<std::mutex> lock(mutex);
        QList<QPair<QString, bool>> merges;
        for (const auto& planned : plans)
            if (planned.first.contains(QLatin1String(" UNION ALL "))
                && planned.first.contains(QLatin1String("res_rowid"))
                && !planned.first.startsWith(QLatin1String("SELECT COUNT")))
                merges << planned;
        return merges;
    }
};

TEST_F(ResultRowMakerThreadTest,
       AMergesPlanIsReadOnceForBothAnswersAndBeforeItsFirstPageOnlyWhereItsKeysAloneCanBeSorted)
{
    storeOwn(36);
    tieNumbersAndDates();
    using Factory = ResultToolRowHybridFilterFactory;
    const QVariantList factory = firstFactory();
    ASSERT_EQ(factory.size(), 1);
    QList<QPair<qlonglong, qlonglong>> units;
    for (const QVariant& unit : apptest::selectColumn(
             path(), QStringLiteral("SELECT tUnint_cUniqueIdentifier || ',' || tUnint_ID FROM TighteningUnits_table")))
        units << qMakePair(unit.toString().section(QLatin1Char(','), 0, 0).toLongLong(),
                           unit.toString().section(QLatin1Char(','), 1, 1).toLongLong());
    struct_FilterConfiguration days;
    days.value = QVariantList{QDate(2000, 1, 1), QDate(2100, 1, 1)};
    Factory windowed;
    for (const auto& filter : makeFilters({{PROFILE_COL_RESULT_DATE, days}}).toStdMap())
        windowed.addFilter(filter.first, filter.second);
    const Factory::Statement inDays = windowed.rowStatement(Factory::SELECTION_FACTORY, {factory.first()}, false,
                                                            QStringLiteral("res_resNum"), true);
    const Factory::Statement daysCount = windowed.countStatement(Factory::SELECTION_FACTORY, {factory.first()}, false,
                                                                 QStringLiteral("res_resNum"), true);
    const Factory::Statement all = Factory().rowStatement(Factory::SELECTION_FACTORY, {factory.first()}, false,
                                                          QStringLiteral("res_resNum"), true);
    const Factory::Statement allCount = Factory().countStatement(Factory::SELECTION_FACTORY, {factory.first()}, false,
                                                                 QStringLiteral("res_resNum"), true);
    QList<qlonglong> controllers;
    for (const QVariant& controller : apptest::selectColumn(
             path(), QStringLiteral("SELECT DISTINCT res_cUniqueIdentifier FROM Result_table ORDER BY 1")))
        controllers << controller.toLongLong();
    ASSERT_GE(controllers.size(), 2);
    Factory::Statement walked = inDays;
    walked.text = Factory::placeDateWindowUnitsWalked(inDays.text, units);
    Factory::Statement merged = all;
    merged.text = Factory::placeMerged(all.text, controllers);
    ASSERT_FALSE(walked.text.isEmpty());
    ASSERT_FALSE(merged.text.isEmpty());
    // The same merge, its last arm's join written otherwise: the keys-alone form refuses arms of different joins.
    Factory::Statement refused = merged;
    const int lastArm = refused.text.lastIndexOf(QLatin1String(" UNION ALL "));
    const int join = refused.text.indexOf(QLatin1String(" JOIN "), lastArm + 1);
    ASSERT_GT(lastArm, 0);
    ASSERT_GT(join, lastArm);
    refused.text.replace(join, 6, QStringLiteral(" INNER JOIN "));
    struct Case {
        const char* name;
        const Factory::Statement& rows;
        const Factory::Statement& count;
        const Factory::Statement& plain;
        // The merge's plans read before its first page is handed over.
        int plannedFirst;
    };
    const Case cases[] = {
        {"units' walks whose arms sort their rows (keys alone)", walked, daysCount, inDays, 1},
        {"controllers' walks in order", merged, allCount, all, 1},
        {"a text the keys-alone form refuses", refused, allCount, all, 0},
    };
    const int pageSize = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList expected = plainList(c.plain);
        ASSERT_GE(expected.size(), 8 * pageSize);
        PlansRead read;
        // The row thread ends before the trace's context goes, however the case ends.
        struct Ended {
            std::unique_ptr<ResultRowMakerThread>& thread;
            ~Ended() { thread.reset(); }
        } ended{m_thread};
        ResultRowMakerThread* maker = thread(pageSize);
        maker->setConnectionHook([&read](QSqlDatabase& connection) {
            const QVariant handle = connection.driver()->handle();
            ASSERT_STREQ(handle.typeName(), "sqlite3*");
            sqlite3_trace_v2(*static_cast<sqlite3* const*>(handle.constData()), SQLITE_TRACE_PROFILE,
                             &PlansRead::onStatement, &read);
        });
        QObject::connect(
            maker, &ResultRowMakerThread::sg_rowsLoaded, maker, [&read] { read.shown = true; }, Qt::DirectConnection);
        QSignalSpy replies(maker, &ResultRowMakerThread::sg_rowsLoaded);
        QSignalSpy counts(maker, &ResultRowMakerThread::sg_recordCount);
        maker->setQuery(c.rows.text, c.rows.bindsByName(), Factory::SELECTION_FACTORY, {factory.first()}, c.count.text,
                        c.count.bindsByName());
        maker->restart();
        EXPECT_TRUE(waitFor([&] { return counts.count() > 0; }));
        maker->waitForLoading();
        ASSERT_EQ(replies.count(), 1);
        EXPECT_EQ(shownResults({replies.takeFirst()}), expected.mid(0, pageSize));
        for (const int page : {1, 2, 3})
            EXPECT_EQ(askedPage(maker, replies, pageSize, page), expected.mid(page * pageSize, pageSize))
                << "page " << page;
        m_thread.reset();
        const QList<QPair<QString, bool>> planned = read.mergesPlanned();
        int first = 0;
        QSet<QString> texts;
        for (const auto& plan : planned) {
            first += plan.second ? 0 : 1;
            EXPECT_FALSE(texts.contains(plan.first)) << "planned again: " << plan.first.toStdString();
            texts << plan.first;
        }
        EXPECT_EQ(first, c.plannedFirst);
        // Once in all: its pages on need to know whether it sorts.
        EXPECT_EQ(planned.size(), 1);
    }
}

TEST_F(ResultRowMakerThreadTest, AFarPageOnOfAListThatDoesNotSortIsTheListReadAtOnceOnHostileFiles)
{
    storeOwn(40);
    tieNumbersAndDates();
    storeSpindleRows(QStringLiteral("Result_table.rowid % 3 <> 0"));
    using Factory = ResultToolRowHybridFilterFactory;
    const QVariantList factory = firstFactory();
    ASSERT_EQ(factory.size(), 1);
    const QList<QVariant> unit{QVariant(), QVariant(), QVariant(), m_controller, m_unit};
    struct_FilterConfiguration days;
    days.value = QVariantList{QDate(2026, 2, 1), QDate(2026, 3, 1)};
    const QMap<Enum_ProfileColumn, Filter> window = makeFilters({{PROFILE_COL_RESULT_DATE, days}});
    struct Case {
        const char* name;
        int kind;
        QList<QVariant> selection;
        const char* sort;
        int pageSize;
        QStringList numbers; // the file's numbers made so
    };
    const Case cases[] = {
        {"spindle by date, one a page",
         Factory::SELECTION_SPINDLE,
         QList<QVariant>(unit) << 1,
         " date(res_date), res_date",
         1,
         {}},
        {"spindle by date, two a page",
         Factory::SELECTION_SPINDLE,
         QList<QVariant>(unit) << 1,
         " date(res_date), res_date",
         2,
         {}},
        // Tool rows keep the number their result had: the numbers are changed once the spindle's list is read.
        {"factory, numbers tied across controllers",
         Factory::SELECTION_FACTORY,
         {factory.first()},
         "res_resNum",
         3,
         {QStringLiteral("UPDATE Result_table SET res_resNum=9000+rowid/4")}},
        {"unit, every number the largest or the smallest",
         Factory::SELECTION_UNIT,
         unit,
         "res_resNum",
         2,
         {QStringLiteral("UPDATE Result_table SET res_resNum=9223372036854775807 WHERE rowid%2=0"),
          QStringLiteral("UPDATE Result_table SET res_resNum=-9223372036854775807-1 WHERE rowid%2=1")}},
        // Results without a number (not shown) come first going up: a far page first asked takes them for none.
        {"factory, numbers tied across controllers, some empty",
         Factory::SELECTION_FACTORY,
         {factory.first()},
         "res_resNum",
         3,
         {QStringLiteral("UPDATE Result_table SET res_resNum=9000+rowid/4"),
          QStringLiteral("UPDATE Result_table SET res_resNum=NULL WHERE rowid%7=3")}},
    };
    int stored = 300;
    for (const Case& c : cases) {
        apptest::runSql(path(), c.numbers);
        const int pageSize = c.pageSize;
        for (const bool ascending : {true, false}) {
            for (const char* change : {"none", "two removed", "one stored"}) {
                SCOPED_TRACE(testing::Message()
                             << c.name << (ascending ? ", ascending, " : ", descending, ") << change);
                const Factory::Statement rows = Factory().rowStatement(c.kind, c.selection, false,
                                                                       QLatin1String(c.sort), ascending);
                const Factory::Statement count = Factory().countStatement(c.kind, c.selection, false,
                                                                          QLatin1String(c.sort), ascending);
                const QStringList before = plainList(rows);
                ASSERT_GE(before.size(), 20 * pageSize);
                std::unique_ptr<QSignalSpy> replies;
                ResultRowMakerThread* maker = opened(c.kind, pageSize, rows, count, c.selection, replies);
                replies->clear();
                QStringList given;
                for (const int page : {1, 9, 10}) {
                    const QStringList shown = askedPage(maker, *replies, pageSize, page);
                    EXPECT_EQ(shown, before.mid(page * pageSize, pageSize))
                        << "page " << page << ": " << maker->rowQueryStatement().toStdString();
                    // Read after a row, never with an OFFSET over the rows before it.
                    EXPECT_FALSE(maker->rowQueryStatement().contains(QLatin1String(" OFFSET ")))
                        << "page " << page << ": " << maker->rowQueryStatement().toStdString();
                    given << shown;
                }
                if (QLatin1String(change) == QLatin1String("two removed")) {
                    apptest::runSql(path(), {QStringLiteral("DELETE FROM Result_table WHERE res_GUIDFirstPart IN "
                                                            "('%1', '%2')")
                                                 .arg(before.value(11 * pageSize - 1), before.value(11 * pageSize))});
                } else if (QLatin1String(change) == QLatin1String("one stored")) {
                    storeAnother(0x47000000u + static_cast<uint32_t>(++stored), 9001);
                }
                // The next page goes on after the last result shown, in the list as it is now; the first page and a far
                // page on are the list as it is now.
                const QStringList now = plainList(rows);
                int after = before.indexOf(given.last()) + 1;
                while (after < before.size() && !now.contains(before.at(after)))
                    ++after;
                const QStringList next = now.mid(now.indexOf(before.value(after)), pageSize);
                EXPECT_EQ(askedPage(maker, *replies, pageSize, 11), next) << maker->rowQueryStatement().toStdString();
                for (const int page : {0, 9, 10}) {
                    const QStringList shown = askedPage(maker, *replies, pageSize, page);
                    EXPECT_EQ(shown, now.mid(page * pageSize, pageSize))
                        << "page " << page << " at " << now.indexOf(shown.value(0)) << ": "
                        << maker->rowQueryStatement().toStdString();
                }
                // A window of days set after: its own far page.
                Factory filters;
                for (auto it = window.constBegin(); it != window.constEnd(); ++it)
                    filters.addFilter(it.key(), it.value());
                const Factory::Statement windowed = filters.rowStatement(c.kind, c.selection, false,
                                                                         QLatin1String(c.sort), ascending);
                const Factory::Statement windowCount = filters.countStatement(c.kind, c.selection, false,
                                                                              QLatin1String(c.sort), ascending);
                const QStringList inWindow = plainList(windowed);
                maker->setQuery(windowed.text, windowed.bindsByName(), c.kind, c.selection, windowCount.text,
                                windowCount.bindsByName());
                const QStringList windowPage = askedPage(maker, *replies, pageSize, 9);
                EXPECT_EQ(windowPage, inWindow.mid(9 * pageSize, pageSize))
                    << inWindow.indexOf(windowPage.value(0)) << " " << now.indexOf(windowPage.value(0)) << " "
                    << inWindow.size() << ": " << maker->rowQueryStatement().toStdString();
                // And the list without the window again, its far page the first asked.
                maker->setQuery(rows.text, rows.bindsByName(), c.kind, c.selection, count.text, count.bindsByName());
                const QStringList again = askedPage(maker, *replies, pageSize, 9);
                EXPECT_EQ(again, now.mid(9 * pageSize, pageSize))
                    << now.indexOf(again.value(0)) << ": " << maker->rowQueryStatement().toStdString();
            }
        }
    }
}

// Results without a number show nothing and are not counted; going up they come first, and in an order of dates or
// times they stand among the others. A list's pages leave them out on every road, whatever was read before: a far
// page asked first after the query is set, a page a few on asked first, the next, the previous, the first, a jump
// back far on, in both orders, in number order (a factory's merge of its controllers, a unit's walk), in the order of
// the dates, in the order of the times of day (which sorts) and in an order the statement is read in as written (a far
// row found by its OFFSET), each page the list read at once without them, the count the results it shows.
TEST_F(ResultRowMakerThreadTest, ResultsWithoutANumberTakeNoPlaceOnAnyRoadOfTheList)
{
    storeOwn(40);
    tieNumbersAndDates();
    apptest::runSql(path(), {QStringLiteral("UPDATE Result_table SET res_resNum=NULL WHERE rowid%5=3")});
    const QVariantList factory = firstFactory();
    ASSERT_EQ(factory.size(), 1);
    using Factory = ResultToolRowHybridFilterFactory;
    const QList<QVariant> unit{QVariant(), QVariant(), QVariant(), m_controller, m_unit};
    struct Case {
        const char* name;
        const char* sort;
        int kind;
        QList<QVariant> selection;
        bool byOffset; // its order not ended by the row id: the statement as written, a far row found by its OFFSET
    };
    const Case cases[] = {
        {"factory by number", "res_resNum", Factory::SELECTION_FACTORY, {factory.first()}, false},
        {"unit by number", "res_resNum", Factory::SELECTION_UNIT, unit, false},
        {"factory by date", " date(res_date), res_date", Factory::SELECTION_FACTORY, {factory.first()}, false},
        {"unit by time of day", " time(res_date)", Factory::SELECTION_UNIT, unit, false},
        {"unit by date, read as written", " date(res_date), res_date", Factory::SELECTION_UNIT, unit, true}};
    const int pageSize = 3;
    // The pages asked after the query is set: far on first, or a few on first.
    const QList<int> orders[] = {{9, 10, 8, 2, 0, 1, 9, 11}, {2, 3, 0, 12, 11}};
    for (const Case& c : cases) {
        for (const bool ascending : {true, false}) {
            Factory::Statement rows = Factory().rowStatement(c.kind, c.selection, false, QLatin1String(c.sort),
                                                             ascending);
            if (c.byOffset)
                rows.text.remove(QRegularExpression(QStringLiteral(",Result_table\\.rowid (ASC|DESC)$")));
            const Factory::Statement count = Factory().countStatement(c.kind, c.selection, false, QLatin1String(c.sort),
                                                                      ascending);
            const QStringList expected = plainList(rows);
            ASSERT_GE(expected.size(), 13 * pageSize);
            std::unique_ptr<QSignalSpy> replies;
            ResultRowMakerThread* maker = opened(c.kind, pageSize, rows, count, c.selection, replies);
            for (const QList<int>& pages : orders) {
                SCOPED_TRACE(testing::Message() << c.name << (ascending ? ", ascending, " : ", descending, ")
                                                << "first asked " << pages.first());
                QSignalSpy counts(maker, &ResultRowMakerThread::sg_recordCount);
                maker->setQuery(rows.text, rows.bindsByName(), c.kind, c.selection, count.text, count.bindsByName());
                replies->clear();
                for (const int page : pages) {
                    const QStringList shown = askedPage(maker, *replies, pageSize, page);
                    EXPECT_EQ(shown, expected.mid(page * pageSize, pageSize))
                        << "page " << page << " at " << expected.indexOf(shown.value(0)) << ": "
                        << maker->rowQueryStatement().toStdString();
                    if (c.byOffset && page >= 9) {
                        EXPECT_TRUE(maker->rowQueryStatement().contains(QLatin1String(" OFFSET ")))
                            << "page " << page << ": " << maker->rowQueryStatement().toStdString();
                    }
                }
                ASSERT_TRUE(waitFor([&] { return counts.count() > 0; }));
                EXPECT_EQ(counts.last().first().toInt(), expected.size());
            }
        }
    }
}

// A sorted list whose statement gives a result several rows (a join of its tool rows) is read as it is written: neither
// its keys alone sorted (the rows fetched by a result's row id would be all of its rows) nor its pages read on after a
// row's order values (its other rows of the same values would be left out). On a file of tied and empty times, results
// of none, one, two and three tool rows: its first page, pages on, back, far on and far back, in both orders, each
// statement the row thread runs the statement as written, positioned by its offset.
TEST_F(ResultRowMakerThreadTest, AListOfSeveralRowsAResultIsReadAsWritten)
{
    storeOwn(24);
    tieNumbersAndDates();
    storeToolRows(QStringLiteral("tools_spindleID"), QStringLiteral("10 + copy"), 3,
                  QStringLiteral("copy < Result_table.rowid % 4"));
    using Factory = ResultToolRowHybridFilterFactory;
    const QList<QVariant> unit{QVariant(), QVariant(), QVariant(), m_controller, m_unit};
    const int pageSize = 3;
    for (const bool ascending : {true, false}) {
        SCOPED_TRACE(ascending ? "ascending" : "descending");
        Factory::Statement rows = Factory().rowStatement(Factory::SELECTION_UNIT, unit, false,
                                                         QStringLiteral(" time(res_date)"), ascending);
        const QString units = QStringLiteral(" JOIN TighteningUnits_table ON tUnint_ID=res_tuID AND "
                                             "tUnint_cUniqueIdentifier=res_cUniqueIdentifier");
        ASSERT_TRUE(rows.text.contains(units)) << rows.text.toStdString();
        rows.text.replace(units, units
                                     + QStringLiteral(" JOIN Tools_table ON tools_resGUIDFirstPart=res_GUIDFirstPart "
                                                      "AND tools_resGUIDSecondPart=res_GUIDSecondPart AND "
                                                      "tools_resNum=res_resNum"));
        Factory::Statement count = rows;
        count.text = QStringLiteral("SELECT COUNT(*) FROM (") + rows.text + QLatin1Char(')');
        const QStringList expected = plainList(rows);
        ASSERT_GE(expected.size(), 30);
        ASSERT_LT(QSet<QString>(expected.begin(), expected.end()).size(), expected.size());
        std::unique_ptr<QSignalSpy> replies;
        ResultRowMakerThread* maker = openedUnit(pageSize, rows, count, unit, replies);
        ASSERT_EQ(replies->count(), 1);
        EXPECT_EQ(shownResults({replies->takeFirst()}), expected.mid(0, pageSize));
        EXPECT_TRUE(maker->rowQueryStatement().startsWith(rows.text)) << maker->rowQueryStatement().toStdString();
        for (const int page : {1, 2, 3, 9, 8, 10, 2, 1, 0, 6}) {
            maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_INTERVAL, pageSize, page * pageSize - 1, 0, page));
            maker->waitForLoading();
            replies->clear();
            EXPECT_TRUE(maker->rowQueryStatement().startsWith(rows.text))
                << "page " << page << ": " << maker->rowQueryStatement().toStdString();
            EXPECT_FALSE(maker->rowQueryStatement().contains(QLatin1String("rowPageKey"))) << "page " << page;
        }
    }
}

// A page back of a sorted list is fetched by the row ids of the rows read above the page shown: when another
// connection removes two of those rows between their read and their fetch, the page is that of the statement as the
// file is then (but the results the page after it gave before), in both orders, and so is the next page.
TEST_F(ResultRowMakerThreadTest, APageBackWhoseRowsAnotherConnectionRemovedMeanwhileIsThatOfTheFileThen)
{
    storeOwn(36);
    tieNumbersAndDates();
    const int pageSize = 3;
    eachOrderOfTimesOfDay(pageSize, [&](ResultRowMakerThread* maker,
                                        const ResultToolRowHybridFilterFactory::Statement& rows, QSignalSpy& replies,
                                        const QStringList&) {
        const QStringList ninth = askedPage(maker, replies, pageSize, 9);
        EXPECT_EQ(ninth, plainList(rows).mid(9 * pageSize, pageSize));
        QList<qint64> removed;
        maker->setRowsAboveHook([&](const QList<qint64>& rowIds) {
            if (rowIds.size() < 2)
                return;
            removed = rowIds.mid(0, 2);
            apptest::runSql(path(), {QStringLiteral("DELETE FROM Result_table WHERE rowid IN (%1,%2)")
                                         .arg(removed.at(0))
                                         .arg(removed.at(1))});
        });
        const QStringList back = askedPage(maker, replies, pageSize, 8);
        maker->setRowsAboveHook(nullptr);
        ASSERT_EQ(removed.size(), 2);
        const QStringList expected = plainList(rows);
        // The rows of the list as it is then, but those the ninth page gave before (a result keeps the place of the
        // page that gave it first).
        QStringList eighth = expected.mid(8 * pageSize, pageSize);
        for (const QString& given : ninth)
            eighth.removeAll(given);
        EXPECT_EQ(back, eighth);
        EXPECT_EQ(askedPage(maker, replies, pageSize, 9), expected.mid(9 * pageSize, pageSize));
    });
}

// The pages of sorted lists (their keys alone sorted, the rows fetched by row id) against the row statement read at
// once on a connection of its own: a unit, a controller's place and a spindle, with no window, a window of the
// times of day (its binds twice in the statement) or of dates and times, both orders, on a file of tied and empty
// times and row ids at the edges of 64 bits; pages from any row on (a previous page, a jump back of less than a page,
// intervals of two pages that overlap, near the end read from it, a row past the end) at four rows a page.
TEST_F(ResultRowMakerThreadTest, SortedPagesFromAnyRowAreThoseOfTheWholeStatement)
{
    storeOwn(30);
    tieNumbersAndDates();
    apptest::runSql(path(), {QStringLiteral("UPDATE Result_table SET rowid=9223372036854775807 WHERE rowid=(SELECT "
                                            "MAX(rowid) FROM Result_table)"),
                             QStringLiteral("UPDATE Result_table SET rowid=-9223372036854775807-1 WHERE rowid=(SELECT "
                                            "MIN(rowid) FROM Result_table)")});
    const QVariantList place = apptest::selectColumn(
        path(),
        QStringLiteral("SELECT ctrl_factory FROM Controllers_table WHERE ctrl_uniqueIdentifier=%1").arg(m_controller));
    ASSERT_FALSE(place.isEmpty());
    using Factory = ResultToolRowHybridFilterFactory;
    const QList<QVariant> unit{QVariant(), QVariant(), QVariant(), m_controller, m_unit};
    const QList<QVariant> spindle{QVariant(), QVariant(), QVariant(), m_controller, m_unit, 1};
    struct Case {
        const char* name;
        int kind;
        QList<QVariant> selection;
        int column; // a window of this column, -1 for none
    };
    const Case cases[] = {
        {"unit", Factory::SELECTION_UNIT, unit, -1},
        {"unit, times of day", Factory::SELECTION_UNIT, unit, PROFILE_COL_RESULT_TIME},
        {"place", Factory::SELECTION_FACTORY, {place.first()}, -1},
        {"spindle", Factory::SELECTION_SPINDLE, spindle, -1},
        {"place, dates and times", Factory::SELECTION_FACTORY, {place.first()}, PROFILE_COL_RESULT_DATE_TIME},
    };
    const int pageSize = 4;
    for (const Case& c : cases) {
        for (const bool ascending : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (ascending ? ", ascending" : ", descending"));
            Factory factory;
            Filter window;
            if (c.column == PROFILE_COL_RESULT_TIME) {
                window.values[QStringLiteral("BeginTime")] = QTime(8, 0, 3);
                window.values[QStringLiteral("EndTime")] = QTime(10, 0);
            } else {
                window.values[QStringLiteral("BeginDateTime")] = QDateTime(QDate(2026, 2, 1), QTime(0, 0), Qt::UTC);
                window.values[QStringLiteral("EndDateTime")] = QDateTime(QDate(2026, 3, 1), QTime(8, 0, 20), Qt::UTC);
            }
            if (c.column >= 0)
                factory.addFilter(static_cast<Enum_ProfileColumn>(c.column), window);
            const TimeOfDayList list = timeOfDayList(factory, c.kind, c.selection, ascending);
            const Factory::Statement& rows = list.rows;
            const Factory::Statement& count = list.count;
            const QStringList& expected = list.expected;
            ASSERT_GE(expected.size(), 10);
            std::unique_ptr<QSignalSpy> replies;
            ResultRowMakerThread* maker = opened(c.kind, pageSize, rows, count, c.selection, replies);
            ASSERT_EQ(replies->count(), 1);
            EXPECT_EQ(shownResults({replies->takeFirst()}), expected.mid(0, pageSize));
            const int end = static_cast<int>(expected.size());
            for (const int first : {4, 8, 6, 5, 2, 9, end - 3, end - 6, end - 5, 1, end, end + 2, 0}) {
                maker->startFrom(
                    RowLoadingMode(RowLoadingMode::MODE_INTERVAL, pageSize, first - 1, 0, first / pageSize));
                maker->waitForLoading();
                EXPECT_LE(replies->count(), 1) << "from " << first;
                const QStringList shown = replies->isEmpty() ? QStringList() : shownResults({replies->takeFirst()});
                // The rows from first on, at least one where there is one (the reply may end with its page's last).
                EXPECT_EQ(shown.isEmpty(), first >= end) << "from " << first;
                EXPECT_EQ(shown, expected.mid(first, shown.size()))
                    << "from " << first << ": " << maker->rowQueryStatement().toStdString();
            }
        }
    }
}

// A factory's list under one day in the order of the numbers, whose statement reads each controller's results of the
// day and sorts them: its next and previous pages and its jumps back are read from the results that follow the page's
// edge on the index of the numbers where those hold the page, else by the statement itself. On a day whose numbers
// every unit of two controllers shares (equal numbers at equal times), with results of the day without a date or a
// number, numbers far from the others' and at the edges of 64 bits, and days around it: each page of the list walked
// down to its last page, back up to its first and back five pages at a time, in both orders, with and without a filter
// of the status, is that of the whole statement read at once; after another connection removed and stored results
// ahead of the page shown, the pages on are those of the list as it is then. A page in the middle of the day, next or
// previous, is read on the numbers' index, not by a sort of the day's results; opened again after such a page, the
// list shows its first page.
TEST_F(ResultRowMakerThreadTest, AFactorysDayIsPagedFromTheResultsThatFollowOnTheNumbersIndex)
{
    storeOwn(1);
    const char* const day = "2031-05-21";
    // Forty days of sixty results, one number for a result of each unit at one time of the day.
    apptest::runSql(
        path(),
        {QStringLiteral("UPDATE Controllers_table SET ctrl_factory='Middle'"),
         QStringLiteral(
             "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 2399), units AS (SELECT "
             "tUnint_cUniqueIdentifier AS c, tUnint_ID AS t, row_number() OVER (ORDER BY tUnint_cUniqueIdentifier, "
             "tUnint_ID) - 1 AS k FROM TighteningUnits_table), many AS (SELECT COUNT(*) AS u FROM units) INSERT INTO "
             "Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_cUniqueIdentifier, res_tuID, "
             "res_date, res_status, res_type, res_markup) SELECT printf('%d', 1300000000 + i), '7', 20000 + i / u, c, "
             "t, strftime('%Y-%m-%dT%H:%M:%SZ', '2031-05-01', '+' || (i / 60) || ' days', '+' || (i % 60 / u) || ' "
             "minutes'), i % 2, (SELECT res_type FROM Result_table WHERE res_resNum=9001), (SELECT res_markup FROM "
             "Result_table WHERE res_resNum=9001) FROM n CROSS JOIN many JOIN units ON k = i % u"),
         // Of the day: two without a date, one without a number, numbers among a later and an older day's, below
         // the others' and at the edges of 64 bits.
         QStringLiteral(
             "UPDATE Result_table SET res_date=NULL WHERE res_GUIDFirstPart IN ('1300001203', '1300001230')"),
         QStringLiteral("UPDATE Result_table SET res_resNum=NULL WHERE res_GUIDFirstPart='1300001211'"),
         QStringLiteral("UPDATE Result_table SET res_resNum=20500 + rowid % 3 WHERE res_GUIDFirstPart IN "
                        "('1300001205', '1300001206', '1300001207')"),
         QStringLiteral("UPDATE Result_table SET res_resNum=rowid % 3 WHERE res_GUIDFirstPart IN ('1300001215', "
                        "'1300001216')"),
         QStringLiteral("UPDATE Result_table SET res_resNum=20080 + rowid % 3 WHERE res_GUIDFirstPart IN "
                        "('1300001225', '1300001226', '1300001227')"),
         QStringLiteral("UPDATE Result_table SET res_resNum=9223372036854775807 WHERE res_GUIDFirstPart='1300001220'"),
         QStringLiteral("UPDATE Result_table SET res_resNum=-9223372036854775808 WHERE "
                        "res_GUIDFirstPart='1300001221'")});
    using Factory = ResultToolRowHybridFilterFactory;
    const QList<QVariant> factory{QStringLiteral("Middle")};
    const int pageSize = 3;
    int stored = 0;
    // Pages read after a row on the numbers' index, and by the statement itself (where the day's numbers lie among
    // another day's).
    int walked = 0;
    int sorted = 0;
    // Last, on a file without the numbers' index: every page read by the statement itself.
    for (const int round : {0, 1, 2, 3, 4}) {
        const bool status = round % 2 == 1;
        const bool ascending = round / 2 == 1;
        const bool numbersIndex = round < 4;
        if (!numbersIndex)
            apptest::runSql(path(), {QStringLiteral("DROP INDEX IDX_RESULT_NUM")});
        {
            SCOPED_TRACE(testing::Message() << (ascending ? "ascending" : "descending") << (status ? ", a status" : "")
                                            << (numbersIndex ? "" : ", no index of the numbers"));
            struct_FilterConfiguration window;
            window.value = QVariantList{QDate::fromString(QLatin1String(day), Qt::ISODate),
                                        QDate::fromString(QLatin1String(day), Qt::ISODate)};
            Factory filters;
            const QMap<Enum_ProfileColumn, Filter> made = makeFilters({{PROFILE_COL_RESULT_DATE, window}});
            for (auto it = made.constBegin(); it != made.constEnd(); ++it)
                filters.addFilter(it.key(), it.value());
            if (status)
                filters.addFilter(PROFILE_COL_RESULT_STATUS, FilterStatusMenu::createFilter(1));
            const Factory::Statement rows = filters.rowStatement(Factory::SELECTION_FACTORY, factory, false,
                                                                 QStringLiteral("res_resNum"), ascending);
            const Factory::Statement count = filters.countStatement(Factory::SELECTION_FACTORY, factory, false,
                                                                    QStringLiteral("res_resNum"), ascending);
            const QStringList expected = plainList(rows);
            ASSERT_GE(expected.size(), status ? 26 : 52);
            ResultRowMakerThread* maker = thread(pageSize);
            QSignalSpy replies(maker, &ResultRowMakerThread::sg_rowsLoaded);
            QSignalSpy counts(maker, &ResultRowMakerThread::sg_recordCount);
            maker->setQuery(rows.text, rows.bindsByName(), Factory::SELECTION_FACTORY, factory, count.text,
                            count.bindsByName());
            maker->restart();
            ASSERT_TRUE(waitFor([&] { return counts.count() > 0; }));
            maker->waitForLoading();
            ASSERT_EQ(replies.count(), 1);
            // The day's results of each controller, sorted: the road whose pages are read otherwise.
            ASSERT_TRUE(plan(maker->preparedStatement(), rows.bindsByName())
                            .contains(QStringLiteral("USE TEMP B-TREE FOR ORDER BY")))
                << maker->preparedStatement().toStdString();
            QStringList given = shownResults({replies.takeFirst()});
            ASSERT_EQ(given, expected.mid(0, pageSize));
            const auto ask = [&](int page) {
                maker->startFrom(RowLoadingMode(RowLoadingMode::MODE_INTERVAL, pageSize, page * pageSize - 1, 0, page));
                maker->waitForLoading();
                EXPECT_EQ(replies.count(), 1);
                return replies.isEmpty() ? QStringList() : shownResults({replies.takeFirst()});
            };
            // The statement of the page read last, on the numbers' index.
            const auto onTheNumbers = [&] {
                const QStringList lines = plan(maker->rowQueryStatement(), rows.bindsByName());
                return lines.filter(QStringLiteral("IDX_RESULT_NUM")).size() == 1
                       && lines.filter(QStringLiteral("IDX_RESULT_CTRL_DATE")).isEmpty()
                       && lines.filter(QStringLiteral("IDX_RESULT_DATE_ORDER")).isEmpty();
            };
            const int pages = (expected.size() + pageSize - 1) / pageSize;
            const int middle = pages / 2;
            for (int page = 1; page < pages; ++page) {
                EXPECT_EQ(ask(page), expected.mid(page * pageSize, pageSize)) << "page " << page;
                if (page == middle) {
                    EXPECT_EQ(onTheNumbers(), numbersIndex) << maker->rowQueryStatement().toStdString();
                }
                const QString ran = maker->rowQueryStatement();
                if (ran.contains(QLatin1String(":rowPageKey")))
                    (ran.contains(QLatin1String("walkedRow")) ? walked : sorted) += 1;
            }
            for (int page = pages - 2; page >= 0; --page) {
                EXPECT_EQ(ask(page), expected.mid(page * pageSize, pageSize)) << "page " << page;
                if (page == middle) {
                    EXPECT_EQ(onTheNumbers(), numbersIndex) << maker->rowQueryStatement().toStdString();
                }
            }
            for (const int page : {pages - 1, pages - 6, std::max(0, pages - 11), middle + 2, middle - 3})
                EXPECT_EQ(ask(page), expected.mid(page * pageSize, pageSize)) << "page " << page;
            // Opened again after a page in the middle: its first page as at first.
            maker->restart();
            maker->waitForLoading();
            EXPECT_EQ(shownResults(replies), expected.mid(0, pageSize));
            replies.clear();
            // Down to the middle, then another connection removes a result two pages on and stores one of a number
            // three pages on (tied with it, a row id above every other).
            given = ask(0);
            for (int page = 1; page < middle; ++page)
                given << ask(page);
            ASSERT_EQ(given, expected.mid(0, middle * pageSize));
            ++stored;
            apptest::runSql(
                path(),
                {QStringLiteral("DELETE FROM Result_table WHERE res_GUIDFirstPart='%1'")
                     .arg(expected.at((middle + 2) * pageSize + 1)),
                 QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                                "res_cUniqueIdentifier, res_tuID, res_date, res_status, res_type, res_markup) SELECT "
                                "'%1', res_GUIDSecondPart, res_resNum, res_cUniqueIdentifier, res_tuID, res_date, "
                                "res_status, res_type, res_markup FROM Result_table WHERE res_GUIDFirstPart='%2'")
                     .arg(1400000000 + stored)
                     .arg(expected.at((middle + 3) * pageSize))});
            QStringList rest;
            for (int page = middle; page <= pages; ++page)
                rest << ask(page);
            const QStringList now = plainList(rows);
            ASSERT_EQ(now.size(), expected.size());
            EXPECT_EQ(rest, now.mid(middle * pageSize));
        }
    }
    EXPECT_GT(walked, 0);
    EXPECT_GT(sorted, 0);
}

// Hostile files against every road of the lists whose far pages are found among the numbered rows or read by row ids:
// results without a number at the start and the end of the order of the dates, between ties, or every one of them;
// unreadable results and rows at both 64-bit edges of the row ids; at one, three and all the list's results a page.
// A far page asked first, then the next, the previous, the first, a jump back, far again after the others, and (after
// another connection removed the rows of the next page and stored a result) the next page and far pages, in both
// orders: each page the list read at once on another connection (less the unreadable results, which are counted),
// the count the list's size.
// (Unreadable results are not among them yet: one that no read has met takes a place on every road that finds a row by
// its offset, far on and what follows it.)
TEST_F(ResultRowMakerThreadTest, EveryRoadOfAListOnHostileFilesIsTheListReadAtOnce)
{
    using Factory = ResultToolRowHybridFilterFactory;
    const QString own = QStringLiteral("(res_resNum IS NULL OR res_resNum>=9000)");
    const QString byDate = QStringLiteral("SELECT rowid FROM Result_table WHERE %1 ORDER BY res_date, rowid").arg(own);
    struct File {
        const char* name;
        QStringList sql;
    };
    const File files[] = {
        {"no number at the start and the end of the dates",
         {QStringLiteral("UPDATE Result_table SET res_resNum=NULL WHERE rowid IN (%1 LIMIT 4) OR rowid IN (%1 DESC "
                         "LIMIT 4)")
              .arg(byDate)}},
        {"no number between ties",
         {QStringLiteral("UPDATE Result_table SET res_resNum=NULL WHERE %1 AND rowid%3=0 AND rowid%2=0").arg(own)}},
        {"no number at all", {QStringLiteral("UPDATE Result_table SET res_resNum=NULL WHERE %1").arg(own)}},
        {"row ids at their edges",
         {QStringLiteral("UPDATE Result_table SET res_resNum=NULL WHERE %1 AND rowid%4=2").arg(own),
          QStringLiteral("UPDATE Result_table SET rowid=-9223372036854775807-1+rowid WHERE %1 AND rowid%3=0").arg(own),
          QStringLiteral("UPDATE Result_table SET rowid=9223372036854775807-rowid WHERE %1 AND rowid%3=1").arg(own),
          QStringLiteral("UPDATE Tools_table SET rowid=9223372036854775807-rowid WHERE rowid%2=1")}},
    };
    const QVariantList factory = firstFactory();
    ASSERT_EQ(factory.size(), 1);
    const QList<QVariant> unit{QVariant(), QVariant(), QVariant(), m_controller, m_unit};
    struct List {
        const char* name;
        int kind;
        QList<QVariant> selection;
        const char* sort;
    };
    const List lists[] = {
        {"factory by number", Factory::SELECTION_FACTORY, {factory.first()}, "res_resNum"},
        {"unit by number", Factory::SELECTION_UNIT, unit, "res_resNum"},
        {"spindle by date", Factory::SELECTION_SPINDLE, QList<QVariant>(unit) << 1, " date(res_date), res_date"},
        {"unit by date", Factory::SELECTION_UNIT, unit, " date(res_date), res_date"}};
    // The results stored here alone.
    apptest::runSql(path(), {QStringLiteral("DELETE FROM Result_table WHERE NOT ") + own});
    int stored = 0;
    for (const File& file : files) {
        for (const List& list : lists) {
            for (const bool ascending : {true, false}) {
                // 0: the list's length.
                for (const int asked : {1, 3, 0}) {
                    SCOPED_TRACE(testing::Message()
                                 << file.name << ", " << list.name << (ascending ? ", ascending, " : ", descending, ")
                                 << asked << " a page");
                    m_thread.reset();
                    apptest::runSql(path(), {QStringLiteral("DELETE FROM Tools_table"),
                                             QStringLiteral("DELETE FROM Result_table WHERE ") + own});
                    storeOwn(40);
                    tieNumbersAndDates();
                    storeSpindleRows(QStringLiteral("Result_table.rowid % 3 <> 0"));
                    apptest::runSql(path(), file.sql);
                    QStringList unreadable;
                    for (const QVariant& key : apptest::selectColumn(
                             path(), QStringLiteral("SELECT res_GUIDFirstPart FROM Result_table WHERE "
                                                    "res_markup=x'00'")))
                        unreadable << key.toString();
                    const Factory::Statement rows = Factory().rowStatement(list.kind, list.selection, false,
                                                                           QLatin1String(list.sort), ascending);
                    const Factory::Statement count = Factory().countStatement(list.kind, list.selection, false,
                                                                              QLatin1String(list.sort), ascending);
                    const auto shownOf = [&](const QStringList& plain) {
                        QStringList shown = plain;
                        for (const QString& key : unreadable)
                            shown.removeAll(key);
                        return shown;
                    };
                    const QStringList plain = plainList(rows);
                    const QStringList before = shownOf(plain);
                    const int pageSize = asked > 0 ? asked : std::max(1, static_cast<int>(before.size()));
                    ResultRowMakerThread* maker = thread(pageSize);
                    QSignalSpy replies(maker, &ResultRowMakerThread::sg_rowsLoaded);
                    QSignalSpy counts(maker, &ResultRowMakerThread::sg_recordCount);
                    maker->setQuery(rows.text, rows.bindsByName(), list.kind, list.selection, count.text,
                                    count.bindsByName());
                    const int pages = std::max(1, (static_cast<int>(before.size()) + pageSize - 1) / pageSize);
                    const auto clamp = [pages](int page) { return std::min(std::max(page, 0), pages - 1); };
                    const auto check = [&](const QStringList& expected, int page, const char* road) {
                        const QStringList shown = askedPage(maker, replies, pageSize, page);
                        EXPECT_EQ(shown, expected.mid(page * pageSize, pageSize))
                            << road << " page " << page << " of " << pages << " at " << expected.indexOf(shown.value(0))
                            << ": " << maker->rowQueryStatement().toStdString();
                        return shown;
                    };
                    const int far = clamp(pages - 3);
                    const int half = clamp(pages / 2);
                    check(before, far, "far first");
                    check(before, clamp(far + 1), "next");
                    check(before, far, "previous");
                    check(before, 0, "first");
                    check(before, clamp(1), "on");
                    check(before, half, "far after others");
                    check(before, clamp(half - 5), "jump back");
                    const QStringList last = check(before, half, "far again");
                    ASSERT_TRUE(waitFor([&] { return counts.count() > 0; }));
                    EXPECT_EQ(counts.last().first().toInt(), plain.size());
                    if (last.isEmpty())
                        continue;
                    // Another connection removes the next page's rows and stores a result before the next page.
                    const int after = static_cast<int>(before.indexOf(last.last())) + 1;
                    const QStringList removed = before.mid(after, pageSize);
                    if (!removed.isEmpty())
                        apptest::runSql(path(), {QStringLiteral("DELETE FROM Result_table WHERE res_GUIDFirstPart IN "
                                                                "('%1')")
                                                     .arg(removed.join(QStringLiteral("','")))});
                    storeAnother(0x48000000u + static_cast<uint32_t>(++stored), 9002);
                    const QStringList now = shownOf(plainList(rows));
                    const int from = static_cast<int>(now.indexOf(last.last())) + 1;
                    const QStringList next = askedPage(maker, replies, pageSize, half + 1);
                    EXPECT_EQ(next, now.mid(from, pageSize))
                        << "next after the change: " << maker->rowQueryStatement().toStdString();
                    const int pagesNow = std::max(1, (static_cast<int>(now.size()) + pageSize - 1) / pageSize);
                    // Where the next page held nothing (the list ended there), that page asked again is the next page
                    // again: the rows after the last one read, not those counted as the file is now.
                    for (const int page : {std::max(0, pagesNow - 2), 0, pagesNow / 2})
                        if (page != half + 1 || !next.isEmpty())
                            check(now, page, "after the change");
                }
            }
        }
    }
}

} // namespace rowmakertest
