#include "ReportTestSupport.h"

#include "report/MonitoringDecoders.h"
#include "report/MonitoringReportThread.h"
#include "report/ReportCountThread.h"
#include "report/StopSrcReportThread.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningResultByStep.h"
#include "serialization/factory/SerializerFactory.h"

#include <QSemaphore>

#include <functional>

namespace {

struct Trends {
    int torque = -1;
    int angle = -1;
    int time = -1;
};

void setTrends(TighteningStepResultBySpindle& step, const Trends& trends)
{
    SpindleActionTrend& trend = step.getItsSpindleActionResult().getItsSpindleActionTrend();
    trend.setTEnumTorqueTrend(trends.torque);
    trend.setTEnumAngleTrend(trends.angle);
    trend.setTEnumTimeTrend(trends.time);
}

// A tightening of the version whose spindles have a last executed step of the trends lastSteps[i] and, from
// version 2, a reference step (an earlier one) of the trends refSteps[i].
std::unique_ptr<Result> tightening(uint32_t version, const QList<Trends>& lastSteps, const QList<Trends>& refSteps = {})
{
    auto result = std::make_unique<Result>();
    result->setUiVersion(version);
    TighteningResult* tightening = result->newItsTighteningResult();
    TighteningResultByStep* lastStep = tightening->newItsTighteningResultByStep(20, 1);
    TighteningResultByStep* refStep = tightening->newItsTighteningResultByStep(10, 0);
    for (int i = 0; i < lastSteps.size(); ++i) {
        const int spindle = i + 1;
        TighteningResultBySpindle* bySpindle = tightening->newItsTighteningResultBySpindle();
        bySpindle->setUiSpindleID(static_cast<uint32_t>(spindle));
        TighteningStepResultBySpindle* last = lastStep->newItsTighteningStepResultBySpindle(spindle);
        setTrends(*last, lastSteps.at(i));
        tightening->addItsLastExecutedStepResultBySpindle(static_cast<uint32_t>(spindle), last);
        if (i < refSteps.size()) {
            TighteningStepResultBySpindle* ref = refStep->newItsTighteningStepResultBySpindle(spindle);
            setTrends(*ref, refSteps.at(i));
            bySpindle->setItsRefStepResult(ref);
        }
    }
    return result;
}

} // namespace

// The counting rule: OK, unknown (0) and the default (-1) count nothing; low, high and abort count under the
// type base plus the status.
TEST(MonitoringReportTest, AddMonitoringCount)
{
    struct Case {
        int base, status, key;
    };
    const QList<Case> cases = {{0, 1, 1},  {0, 3, 3},  {0, 4, 4},   {5, 1, 6},   {75, 4, 79}, {80, 3, 83},
                               {0, 2, -1}, {0, 0, -1}, {0, -1, -1}, {75, 2, -1}, {15, -7, -1}};
    for (const Case& c : cases) {
        QMap<int, int> counts{{c.base + 1, 5}};
        MonitoringReportThread::addMonitoringCount(counts, c.base, c.status);
        QMap<int, int> expected{{c.base + 1, 5}};
        if (c.key >= 0)
            expected[c.key] += 1;
        EXPECT_EQ(counts, expected) << c.base << " + " << c.status;
    }
}

// The steps chosen by version: the last executed step of each spindle up to version 1, each spindle's reference
// step from version 2; a result that is no tightening counts nothing.
TEST(MonitoringReportTest, CountsTheChosenStepsOfAResult)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Result>()> make;
        QMap<int, int> counts;
    };
    const QList<Case> cases = {
        {"two spindles, torque high and low, angle OK",
         [] {
             return tightening(1, {{3, 2, 2}, {1, 2, 2}});
         },
         {{1, 1}, {3, 1}}},
        {"time abort",
         [] {
             return tightening(0, {{-1, 0, 4}});
         },
         {{79, 1}}},
        {"nothing out of limits",
         [] {
             return tightening(1, {{-1, 0, 2}, {0, -1, 2}});
         },
         {}},
        {"version 2: the reference steps",
         [] {
             return tightening(2, {{3, 3, 3}, {3, 3, 3}}, {{1, 4, 2}, {2, 2, 2}});
         },
         {{1, 1}, {9, 1}}},
        {"version 2, a spindle without reference step",
         [] {
             return tightening(3, {{3, 3, 3}, {1, 1, 1}}, {{4, 2, 2}});
         },
         {{4, 1}}},
        {"a loosening",
         [] {
             auto result = std::make_unique<Result>();
             result->setUiVersion(1);
             result->newItsLooseningResult();
             return result;
         },
         {}},
        {"a batch counter",
         [] {
             auto result = std::make_unique<Result>();
             result->newItsBatchIncrementResult();
             return result;
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<Result> result = c.make();
        QMap<int, int> counts;
        MonitoringReportThread::addResultCounts(counts, *result);
        EXPECT_EQ(counts, c.counts);
        // The same from the stored form (written through the process's serialisers).
        SerializerFactory::ensureInstance();
        RhpBinary bytes;
        ASSERT_TRUE(result->serialize(bytes, SERIALIZATION_BINARY));
        QMap<int, int> stored;
        EXPECT_TRUE(MonitoringReportThread::addStoredCounts(
            stored, qCompress(QByteArray(reinterpret_cast<const char*>(bytes.getData()),
                                         static_cast<int>(bytes.getLength())))));
        EXPECT_EQ(stored, c.counts);
    }
    QMap<int, int> none;
    EXPECT_FALSE(MonitoringReportThread::addStoredCounts(none, QByteArray("damaged")));
    EXPECT_FALSE(MonitoringReportThread::addStoredCounts(none, qCompress(QByteArray("not a result"))));
    EXPECT_TRUE(none.isEmpty());
}

namespace {

class MonitoringMadeTest : public reporttest::ReportThreadFixture {
protected:
    // The counts sqlite3 gives for the NOK results of the selection: the torque and angle trends of every tool
    // row of each (their stored last steps; a twin's stored result is its twin's), and the known time trends of
    // the same rows.
    QMap<int, int> expectedCounts(const reporttest::Selection& selection)
    {
        QMap<int, int> counts;
        const QString rows
            = QStringLiteral(
                  "SELECT t.tools_resNum, t.tools_spindleID, t.tools_lastTorqueTrend, t.tools_lastAngleTrend "
                  "FROM Tools_table t JOIN (%1) s ON t.tools_resGUIDFirstPart=s.res_GUIDFirstPart AND "
                  "t.tools_resGUIDSecondPart=s.res_GUIDSecondPart AND t.tools_resNum=s.res_resNum % %2")
                  .arg(reporttest::selectedResults(selection, -1))
                  .arg(reporttest::kTwinOffset);
        for (const QString& row : reporttest::sqlite3Rows(m_file, rows)) {
            const QStringList cells = row.split(QLatin1Char('|'));
            const int number = cells[0].toInt();
            const int spindle = cells[1].toInt();
            const QList<QPair<int, int>> trends = {
                {0, cells[2].toInt()}, {5, cells[3].toInt()}, {75, reporttest::knownTimeTrend(number, spindle)}};
            for (const QPair<int, int>& trend : trends)
                if (trend.second == 1 || trend.second == 3 || trend.second == 4)
                    ++counts[trend.first + trend.second];
        }
        return counts;
    }
};

} // namespace

// Every kind of selection on the made database: the monitoring counts of its NOK results, each result once
// (twins apart), are those sqlite3 finds in their tool rows; the progress ends at 100.
TEST_F(MonitoringMadeTest, CountsAsSqlite3FindsThem)
{
    MonitoringReportThread thread;
    quint64 token = 0;
    const QList<reporttest::Selection> selections = reporttest::selections(m_file);
    ASSERT_EQ(selections.size(), 11);
    for (const reporttest::Selection& selection : selections) {
        SCOPED_TRACE(selection.name.toStdString());
        reporttest::Answers answers;
        answers.follow(thread);
        thread.setRequest({++token, selection.kind, selection.values, {}});
        thread.start();
        ASSERT_TRUE(answers.waitForEnds(1));
        ASSERT_TRUE(reporttest::waitIdle(thread));
        ASSERT_EQ(answers.tokens(), QList<quint64>{token});
        const QMap<int, int> expected = expectedCounts(selection);
        EXPECT_FALSE(expected.isEmpty());
        const QMap<int, int> counted = answers.ends.first().value.value<QMap<int, int>>();
        EXPECT_EQ(counted, expected);
        ASSERT_FALSE(answers.progress.isEmpty());
        EXPECT_EQ(answers.progress.last(), 100);
    }
}

namespace {

// A file of controller 1 ("F") of many results, more than the monitoring reads by one statement, of every kind
// the report's statements tell apart: NOK and OK results, results of no status, NOK results without a tool row
// and with three, and tool rows of no stored result. Result i is a tightening whose one spindle has the torque
// trend 3 (odd i) or 1 and the angle trend 4; its tool rows stop on i % 7, 20 and 21.
struct EdgeFile {
    static constexpr int kResults = 1503;
    static constexpr int kOrphans = 300;
    enum Shape { NoStatus, Ok, NokWithoutToolRow, NokOfThreeToolRows, Nok };
    static Shape shape(int i)
    {
        switch (i % 10) {
        case 0:
            return NoStatus;
        case 1:
            return Ok;
        case 2:
            return NokWithoutToolRow;
        case 3:
            return NokOfThreeToolRows;
        default:
            return Nok;
        }
    }
    static int toolRows(int i) { return shape(i) == NokWithoutToolRow ? 0 : shape(i) == NokOfThreeToolRows ? 3 : 1; }
    static int stopSource(int i, int spindle) { return spindle == 1 ? i % 7 : 18 + spindle; }

    static void make(const QString& path)
    {
        apptest::copyTemplate(path);
        apptest::runSql(path, {QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory) "
                                              "VALUES (1, 'F')")});
        SerializerFactory::ensureInstance();
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            ASSERT_TRUE(db.open() && db.transaction());
            QSqlQuery result(db);
            result.prepare(
                QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                               "res_cUniqueIdentifier, res_tuID, res_status, res_type, res_markup) VALUES "
                               "(:g1, '1', :num, 1, 1, :status, 1, :markup)"));
            QSqlQuery tool(db);
            tool.prepare(
                QStringLiteral("INSERT INTO Tools_table (tools_resGUIDFirstPart, tools_resGUIDSecondPart, "
                               "tools_resNum, tools_cUniqueIdentifier, tools_tuID, tools_spindleID, tools_stopReason) "
                               "VALUES (:g1, '1', :num, 1, 1, :spindle, :stop)"));
            for (int i = 1; i <= kResults + kOrphans; ++i) {
                const QString g1 = QString::number(1000000 + i);
                if (i <= kResults) {
                    const std::unique_ptr<Result> made = tightening(1, {{i % 2 ? 3 : 1, 4, 2}});
                    RhpBinary bytes;
                    ASSERT_TRUE(made->serialize(bytes, SERIALIZATION_BINARY));
                    const int status = shape(i) == Ok ? 1 : -1;
                    result.bindValue(QStringLiteral(":g1"), g1);
                    result.bindValue(QStringLiteral(":num"), i);
                    result.bindValue(QStringLiteral(":status"), shape(i) == NoStatus ? QVariant() : QVariant(status));
                    result.bindValue(QStringLiteral(":markup"),
                                     qCompress(QByteArray(reinterpret_cast<const char*>(bytes.getData()),
                                                          static_cast<int>(bytes.getLength()))));
                    ASSERT_TRUE(result.exec()) << result.lastError().text().toStdString();
                }
                // An orphan is a tool row of a result number that was never stored.
                const int rows = i <= kResults ? toolRows(i) : 1;
                for (int spindle = 1; spindle <= rows; ++spindle) {
                    tool.bindValue(QStringLiteral(":g1"), g1);
                    tool.bindValue(QStringLiteral(":num"), i);
                    tool.bindValue(QStringLiteral(":spindle"), spindle);
                    tool.bindValue(QStringLiteral(":stop"), stopSource(i, spindle));
                    ASSERT_TRUE(tool.exec()) << tool.lastError().text().toStdString();
                }
            }
            ASSERT_TRUE(db.commit());
        }
        QSqlDatabase::removeDatabase(name);
    }
};

// Runs one request of the thread to its end on the current results database.
reporttest::Answers::End answered(ReportRequestThread& thread, reporttest::Answers& answers)
{
    thread.setRequest({3, 1, {QStringLiteral("F")}, {}});
    thread.start();
    EXPECT_TRUE(answers.waitForEnds(1));
    EXPECT_TRUE(reporttest::waitIdle(thread));
    EXPECT_EQ(answers.tokens(), QList<quint64>{3});
    EXPECT_FALSE(answers.progress.isEmpty());
    EXPECT_EQ(answers.progress.value(answers.progress.size() - 1), 100);
    EXPECT_TRUE(std::is_sorted(answers.progress.begin(), answers.progress.end()));
    return answers.ends.value(0);
}

} // namespace

// Many results of every shape: the monitoring reads the markup of each NOK result of a tool row once (three
// tool rows or one, over several statements), none of a result without tool row, of an OK result or of one of
// no status; the counts count each such result once, and the stop sources weigh each result of a tool row,
// whatever its status, as one, whatever tool rows of no stored result stand beside them; every progress ends at
// 100.
TEST(ReportEdgeFileTest, EveryShapeOfResultCountsAsItsMeaningSays)
{
    apptest::DataFolder folder;
    const QString path = folder.file(QStringLiteral("results.db"));
    EdgeFile::make(path);
    if (::testing::Test::HasFatalFailure())
        return;
    QMap<int, int> monitoring;
    double ok = 0, nok = 0;
    QMap<int, double> weights;
    int weighed = 0;
    for (int i = 1; i <= EdgeFile::kResults; ++i) {
        const EdgeFile::Shape shape = EdgeFile::shape(i);
        if (shape == EdgeFile::Ok)
            ++ok;
        if (shape == EdgeFile::Nok || shape == EdgeFile::NokOfThreeToolRows) {
            ++nok;
            ++monitoring[i % 2 ? 3 : 1];
            ++monitoring[9];
        }
        const int rows = EdgeFile::toolRows(i);
        for (int spindle = 1; spindle <= rows; ++spindle)
            weights[EdgeFile::stopSource(i, spindle)] += 1.0 / rows;
        weighed += rows > 0 ? 1 : 0;
    }
    ASSERT_GT(nok, 1000);
    Datas::getInstance(path);
    {
        reporttest::Answers answers;
        MonitoringReportThread thread;
        answers.follow(thread);
        const QMap<int, int> counted = answered(thread, answers).value.value<QMap<int, int>>();
        EXPECT_EQ(counted, monitoring);
    }
    {
        reporttest::Answers answers;
        ReportCountThread thread;
        answers.follow(thread);
        EXPECT_EQ(answered(thread, answers).value.toList(), (QVariantList{ok, nok}));
    }
    {
        reporttest::Answers answers;
        StopSrcReportThread thread;
        answers.follow(thread);
        const QMap<int, double> shares = answered(thread, answers).value.value<QMap<int, double>>();
        EXPECT_EQ(shares.keys(), weights.keys());
        for (auto it = weights.constBegin(); it != weights.constEnd(); ++it)
            EXPECT_NEAR(shares.value(it.key()), it.value() * 100.0 / weighed, 1e-9) << "stop source " << it.key();
    }
    Datas::deleteInstance();
}

namespace {

QByteArray storedForm(const Result& result)
{
    SerializerFactory::ensureInstance();
    RhpBinary bytes;
    EXPECT_TRUE(result.serialize(bytes, SERIALIZATION_BINARY));
    return qCompress(QByteArray(reinterpret_cast<const char*>(bytes.getData()), static_cast<int>(bytes.getLength())));
}

// Stored markups of many shapes, the same for a given count: tightenings of versions 0 to 3 of one to four
// spindles whose trends run over every code (unknown, low, OK, high, abort), some spindles without reference
// step; and, every seventh, an odd one: no markup, an empty one, bytes that are no compressed form, a compressed
// form that is no result, a result's form cut short or claiming a larger size than it holds, an uncompressed
// result, a loosening, a batch counter.
QList<QByteArray> variedMarkups(int count)
{
    const QByteArray whole = storedForm(*tightening(1, {{3, 1, 4}, {4, 3, 1}}));
    QByteArray claiming = whole;
    claiming[0] = '\x7f';
    Result loosening;
    loosening.setUiVersion(1);
    loosening.newItsLooseningResult();
    Result batch;
    batch.newItsBatchIncrementResult();
    RhpBinary plain;
    tightening(1, {{3, 3, 3}})->serialize(plain, SERIALIZATION_BINARY);
    const QList<QByteArray> odd = {
        QByteArray(),
        QByteArray(""),
        QByteArray("damaged"),
        qCompress(QByteArray("not a result")),
        whole.left(whole.size() / 2),
        claiming,
        QByteArray(reinterpret_cast<const char*>(plain.getData()), static_cast<int>(plain.getLength())),
        storedForm(loosening),
        storedForm(batch)};
    QList<QByteArray> markups;
    for (int i = 0; i < count; ++i) {
        if (i % 7 == 3) {
            markups << odd.at((i / 7) % odd.size());
            continue;
        }
        const auto trend = [i](int spindle, int which) {
            return (i * 7 + spindle * 3 + which * 5) % 6 - 1; // -1 to 4
        };
        QList<Trends> last;
        QList<Trends> ref;
        const int spindles = 1 + i % 4;
        for (int s = 1; s <= spindles; ++s) {
            last << Trends{trend(s, 0), trend(s, 1), trend(s, 2)};
            if ((i + s) % 5 != 0)
                ref << Trends{trend(s, 3), trend(s, 4), trend(s, 5)};
        }
        markups << storedForm(*tightening(static_cast<uint32_t>(i % 4), last, ref));
    }
    return markups;
}

// The counts of the markups decoded one after another on one thread.
QMap<int, int> decodedOneByOne(const QList<QByteArray>& markups)
{
    QMap<int, int> counts;
    for (const QByteArray& markup : markups)
        MonitoringReportThread::addStoredCounts(counts, markup);
    return counts;
}

} // namespace

// The decoders' sum is the one-by-one decoding's, whatever the threads and however the markups are cut into
// batches (more batches than the threads hold, so some are decoded by the caller); given up, they end.
TEST(MonitoringDecodersTest, SumAsOneByOne)
{
    const QList<QByteArray> markups = variedMarkups(2000);
    const QMap<int, int> expected = decodedOneByOne(markups);
    ASSERT_EQ(expected.size(), 9); // low, high and abort of the torque, angle and time
    struct Case {
        int threads, batch;
    };
    for (const Case& c : {Case{0, 500}, Case{1, 1}, Case{2, 7}, Case{3, 500}, Case{4, 64}}) {
        SCOPED_TRACE(testing::Message() << c.threads << " threads, batches of " << c.batch);
        MonitoringDecoders decoders(c.threads);
        std::vector<QByteArray> batch;
        for (const QByteArray& markup : markups) {
            batch.push_back(markup);
            if (static_cast<int>(batch.size()) == c.batch)
                decoders.decode(batch);
            ASSERT_TRUE(batch.size() < static_cast<size_t>(c.batch));
        }
        decoders.decode(batch);
        EXPECT_EQ(decoders.sum(), expected);
    }
    MonitoringDecoders abandoned(3);
    for (int i = 0; i < 20; ++i) {
        std::vector<QByteArray> batch(markups.begin(), markups.end());
        abandoned.decode(batch);
    }
    abandoned.abandon();
}

namespace {

// A file of controller 1 ("F") whose NOK results of a tool row, more than the monitoring reads by several
// statements, hold the varied markups; beside them OK results and NOK results without tool row of the same.
// The fixture's expected counts are those of the baseline of the figure: the one statement of the NOK results
// of a tool row, their markups decoded one by one.
class MonitoringVariedMarkupsTest : public ::testing::Test {
protected:
    static constexpr int kResults = 2600;

    void SetUp() override
    {
        apptest::application();
        m_file = m_folder.file(QStringLiteral("results.db"));
        make();
        Datas::getInstance(m_file);
    }
    void TearDown() override { Datas::deleteInstance(); }

    void make()
    {
        apptest::copyTemplate(m_file);
        apptest::runSql(m_file, {QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_factory) "
                                                "VALUES (1, 'F')")});
        const QList<QByteArray> markups = variedMarkups(kResults);
        QStringList statements = {QStringLiteral("BEGIN")};
        for (int i = 0; i < kResults; ++i) {
            const QString g1 = QString::number(2000000 + i);
            const QString markup = markups.at(i).isNull()
                                       ? QStringLiteral("NULL")
                                       : QStringLiteral("x'%1'").arg(QString::fromLatin1(markups.at(i).toHex()));
            statements << QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, "
                                         "res_resNum, res_cUniqueIdentifier, res_tuID, res_status, res_type, "
                                         "res_markup) VALUES ('%1', '1', %2, 1, 1, %3, 1, %4)")
                              .arg(g1)
                              .arg(i)
                              .arg(i % 11 == 5 ? 1 : -1)
                              .arg(markup);
            for (int spindle = 1; spindle <= (i % 13 == 6 ? 0 : 1 + i % 3); ++spindle)
                statements << QStringLiteral("INSERT INTO Tools_table (tools_resGUIDFirstPart, "
                                             "tools_resGUIDSecondPart, tools_resNum, tools_cUniqueIdentifier, "
                                             "tools_tuID, tools_spindleID) VALUES ('%1', '1', %2, 1, 1, %3)")
                                  .arg(g1)
                                  .arg(i)
                                  .arg(spindle);
        }
        apptest::runSql(m_file, statements << QStringLiteral("COMMIT"));
    }

    QMap<int, int> baselineCounts()
    {
        QList<QByteArray> markups;
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_file);
            EXPECT_TRUE(db.open());
            QSqlQuery query(
                QStringLiteral("SELECT r.res_markup FROM Result_table r JOIN Controllers_table c ON "
                               "c.ctrl_uniqueIdentifier=r.res_cUniqueIdentifier WHERE c.ctrl_factory='F' AND "
                               "r.res_status=-1 AND EXISTS (SELECT 1 FROM Tools_table t WHERE "
                               "t.tools_resGUIDFirstPart=r.res_GUIDFirstPart AND t.tools_resGUIDSecondPart="
                               "r.res_GUIDSecondPart AND t.tools_resNum=r.res_resNum)"),
                db);
            while (query.next())
                markups << query.value(0).toByteArray();
        }
        QSqlDatabase::removeDatabase(name);
        EXPECT_GT(markups.size(), 2000);
        return decodedOneByOne(markups);
    }

    apptest::DataFolder m_folder;
    QString m_file;
};

} // namespace

// The thread's counts are the baseline's; a run stopped after several statements' markups were handed to the
// decoders emits no end, and the next run's counts are the same again.
TEST_F(MonitoringVariedMarkupsTest, CountsAsTheBaselineDecodesThem)
{
    const QMap<int, int> expected = baselineCounts();
    ASSERT_EQ(expected.size(), 9); // low, high and abort of the torque, angle and time
    MonitoringReportThread thread;
    reporttest::Answers answers;
    answers.follow(thread);
    QSemaphore reached;
    QSemaphore release;
    thread.setRowHook([&](quint64 token, qint64 row) {
        if (token == 1 && row == 1700) {
            reached.release();
            release.acquire();
        }
    });
    thread.setRequest({1, 1, {QStringLiteral("F")}, {}});
    thread.start();
    ASSERT_TRUE(reached.tryAcquire(1, 30000));
    thread.stop();
    release.release();
    ASSERT_TRUE(reporttest::waitIdle(thread));
    EXPECT_TRUE(answers.ends.isEmpty());
    for (const quint64 token : {2, 3}) {
        thread.setRequest({token, 1, {QStringLiteral("F")}, {}});
        thread.start();
        ASSERT_TRUE(answers.waitForEnds(1));
        ASSERT_TRUE(reporttest::waitIdle(thread));
        ASSERT_EQ(answers.tokens(), QList<quint64>{token});
        using Counts = QMap<int, int>;
        EXPECT_EQ(answers.ends.first().value.value<Counts>(), expected);
        answers.ends.clear();
    }
}

namespace {

// One report thread of each kind, held at a row by its test hook; its answers followed whatever its kind.
struct HeldThread {
    const char* name;
    std::function<ReportRequestThread*(reporttest::Answers&)> make;
};

template <typename T>
ReportRequestThread* followedThread(reporttest::Answers& answers)
{
    T* thread = new T;
    answers.follow(*thread);
    return thread;
}

QList<HeldThread> heldThreads()
{
    return {{"monitoring", &followedThread<MonitoringReportThread>},
            {"stop sources", &followedThread<StopSrcReportThread>},
            {"counts", &followedThread<ReportCountThread>}};
}

using ReportThreadStopTest = reporttest::ReportThreadFixture;

} // namespace

// Each thread, stopped while its run is held at its first row: stop() returns while the run is held, the run
// gives up at once and emits no end and no progress after; the thread takes a new request afterwards.
TEST_F(ReportThreadStopTest, AStoppedRunEmitsNoEnd)
{
    const reporttest::Selection controller = reporttest::selections(m_file).value(3);
    for (const HeldThread& held : heldThreads()) {
        SCOPED_TRACE(held.name);
        reporttest::Answers answers;
        std::unique_ptr<ReportRequestThread> thread(held.make(answers));
        QSemaphore reached;
        QSemaphore release;
        std::atomic<qint64> lastRow{0};
        thread->setRowHook([&](quint64 token, qint64 row) {
            lastRow = row;
            if (token == 1 && row == 1) {
                reached.release();
                release.acquire();
            }
        });
        thread->setRequest({1, controller.kind, controller.values, {}});
        thread->start();
        ASSERT_TRUE(reached.tryAcquire(1, 30000));
        thread->stop(); // returns with the run still held
        EXPECT_EQ(thread->latestToken(), 0u);
        release.release();
        ASSERT_TRUE(reporttest::waitIdle(*thread));
        EXPECT_TRUE(answers.ends.isEmpty());
        EXPECT_EQ(lastRow.load(), 1) << "the run read on after its stop";
        EXPECT_TRUE(answers.progress.isEmpty());

        thread->setRequest({2, controller.kind, controller.values, {}});
        thread->start();
        ASSERT_TRUE(reporttest::waitIdle(*thread));
        EXPECT_EQ(answers.tokens(), QList<quint64>{2});
    }
}

// Each thread, given a newer request while its run of the older one is held: only the newer request is
// answered, with what a run of it alone gives.
TEST_F(ReportThreadStopTest, TheNewerRequestWins)
{
    const QList<reporttest::Selection> selections = reporttest::selections(m_file);
    const reporttest::Selection controller = selections.value(3);
    const reporttest::Selection spindle = selections.value(7);
    ASSERT_EQ(spindle.kind, 6);
    for (const HeldThread& held : heldThreads()) {
        SCOPED_TRACE(held.name);
        reporttest::Answers answers;
        std::unique_ptr<ReportRequestThread> thread(held.make(answers));
        QSemaphore reached;
        QSemaphore release;
        thread->setRowHook([&](quint64 token, qint64 row) {
            if (token == 1 && row == 1) {
                reached.release();
                release.acquire();
            }
        });
        thread->setRequest({1, controller.kind, controller.values, {}});
        thread->start();
        ASSERT_TRUE(reached.tryAcquire(1, 30000));
        thread->setRequest({2, spindle.kind, spindle.values, {}});
        thread->start();
        release.release();
        ASSERT_TRUE(reporttest::waitIdle(*thread));
        EXPECT_EQ(answers.tokens(), QList<quint64>{2});
    }
    // The newer request's answer is its own. The older one's run is held at its first row until the newer request
    // is set: a run that ended before it rightly answers both.
    StopSrcReportThread alone;
    StopSrcReportThread raced;
    reporttest::Answers aloneEnded;
    reporttest::Answers racedEnded;
    aloneEnded.follow(alone);
    racedEnded.follow(raced);
    QSemaphore racedReached;
    QSemaphore racedRelease;
    raced.setRowHook([&](quint64 token, qint64 row) {
        if (token == 1 && row == 1) {
            racedReached.release();
            racedRelease.acquire();
        }
    });
    alone.setRequest({5, spindle.kind, spindle.values, {}});
    alone.start();
    raced.setRequest({1, controller.kind, controller.values, {}});
    raced.start();
    ASSERT_TRUE(racedReached.tryAcquire(1, 30000));
    raced.setRequest({2, spindle.kind, spindle.values, {}});
    raced.start();
    racedRelease.release();
    ASSERT_TRUE(reporttest::waitIdle(alone));
    ASSERT_TRUE(reporttest::waitIdle(raced));
    ASSERT_EQ(aloneEnded.tokens(), QList<quint64>{5});
    ASSERT_EQ(racedEnded.tokens(), QList<quint64>{2});
    using Shares = QMap<int, double>;
    EXPECT_EQ(racedEnded.ends.first().value.value<Shares>(), aloneEnded.ends.first().value.value<Shares>());
}

namespace {

// An application object's signal of the same name as the analyzer application's.
class StoppingApplication : public QObject {
    Q_OBJECT
signals:
    void stopThread();
};

} // namespace

// The application's stopThread() gives up the run in progress and joins the thread before it returns.
TEST_F(ReportThreadStopTest, TheApplicationsStopSignalStopsAndJoins)
{
    const reporttest::Selection controller = reporttest::selections(m_file).value(3);
    StoppingApplication application;
    MonitoringReportThread thread;
    thread.followStopSignal(&application);
    QSemaphore reached;
    // The run is held at its first row until it is stopped.
    thread.setRowHook([&](quint64, qint64 row) {
        if (row != 1)
            return;
        reached.release();
        QElapsedTimer held;
        held.start();
        while (thread.latestToken() != 0 && held.elapsed() < 10000)
            QThread::msleep(1);
    });
    reporttest::Answers answers;
    answers.follow(thread);
    thread.setRequest({1, controller.kind, controller.values, {}});
    thread.start();
    ASSERT_TRUE(reached.tryAcquire(1, 30000));
    emit application.stopThread();
    EXPECT_TRUE(thread.isFinished());
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(answers.ends.isEmpty());
}

#include "MonitoringReportTest.moc"
