// What the report tests share: the process's application object, a results database made once per test program
// by ResultsDatabaseMaker (results of several tool rows each) and given known figures, and statements run on a
// file by the sqlite3 command-line program, independently of QtSql.
// Known figures: the last step of spindle s of result n has the torque trend knownTorqueTrend(n, s), the angle
// trend knownAngleTrend(n, s), the time trend knownTimeTrend(n, s) and the stop source knownStopSource(n, s),
// in its stored markup and in its tool row alike; and every fourth result of a unit has a twin, a result of the
// same GUID halves under the number n + kTwinOffset, with tool rows of their own (of the stop sources + 5, and
// none of spindle 1, the second tool).
#pragma once

#include "AppTestSupport.h"
#include "DesktopSession.h"
#include "ResultsDatabaseMaker.h"
#include "SqliteShell.h"

#include "base/RhpBinary.h"
#include "results/Result.h"
#include "results/SpindleActionResult.h"
#include "results/SpindleActionTrend.h"
#include "results/TighteningResult.h"
#include "results/TighteningStepResultBySpindle.h"

#include <gtest/gtest.h>

#include "database/Datas.h"
#include "report/MonitoringReportThread.h"
#include "report/ReportCountThread.h"
#include "report/StopSrcReportThread.h"
#include "utils/ThreadJoin.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>

namespace reporttest {

constexpr int kTwinOffset = 10000;

// The trend codes the figures cycle through: unknown (-1 and 0), low, OK, high, abort.
inline int knownTrend(int value)
{
    static const int trends[6] = {-1, 0, 1, 2, 3, 4};
    return trends[value % 6];
}
inline int knownTorqueTrend(int number, int spindle)
{
    return knownTrend(number * 7 + spindle);
}
inline int knownAngleTrend(int number, int spindle)
{
    return knownTrend(number * 5 + spindle * 3 + 1);
}
inline int knownTimeTrend(int number, int spindle)
{
    return (number + spindle) % 5 == 0 ? 4 : 2;
}
inline int knownStopSource(int number, int spindle)
{
    return (number % 3 == 0 ? 3 : (number + 2 * spindle) % 5) + (number % 7 == 0 ? 20 : 0);
}

// Gives every tightening result of the file the known figures, and every fourth a twin (see above).
inline void giveKnownFigures(const QString& file)
{
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        ASSERT_TRUE(db.transaction());
        QSqlQuery read(db);
        ASSERT_TRUE(
            read.exec(QStringLiteral("SELECT res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_markup FROM "
                                     "Result_table WHERE res_type=1")));
        QSqlQuery markup(db);
        markup.prepare(QStringLiteral("UPDATE Result_table SET res_markup=:markup WHERE res_GUIDFirstPart=:g1 AND "
                                      "res_GUIDSecondPart=:g2 AND res_resNum=:num"));
        QSqlQuery tool(db);
        tool.prepare(
            QStringLiteral("UPDATE Tools_table SET tools_lastTorqueTrend=:torque, tools_lastAngleTrend=:angle, "
                           "tools_stopReason=:stop WHERE tools_resGUIDFirstPart=:g1 AND tools_resGUIDSecondPart=:g2 "
                           "AND tools_resNum=:num AND tools_spindleID=:spindle"));
        while (read.next()) {
            const int number = read.value(2).toInt();
            const QByteArray stored = qUncompress(read.value(3).toByteArray());
            Result result;
            Enum_SerializationType type = SERIALIZATION_BINARY;
            ASSERT_TRUE(result.unserialize(
                RhpBinary(reinterpret_cast<const uint8_t*>(stored.constData()), static_cast<uint32_t>(stored.size())),
                type));
            ASSERT_NE(result.getTighteningResult(), nullptr);
            const auto& steps = result.getTighteningResult()->getItsLastExecutedStepResultBySpindle();
            for (auto it = steps.begin(); it != steps.end(); ++it) {
                const int spindle = static_cast<int>(it->first);
                SpindleActionResult& action = it->second->getItsSpindleActionResult();
                action.getItsSpindleActionTrend().setTEnumTorqueTrend(knownTorqueTrend(number, spindle));
                action.getItsSpindleActionTrend().setTEnumAngleTrend(knownAngleTrend(number, spindle));
                action.getItsSpindleActionTrend().setTEnumTimeTrend(knownTimeTrend(number, spindle));
                action.setTEnumStopSource(knownStopSource(number, spindle));
                tool.bindValue(QStringLiteral(":torque"), knownTorqueTrend(number, spindle));
                tool.bindValue(QStringLiteral(":angle"), knownAngleTrend(number, spindle));
                tool.bindValue(QStringLiteral(":stop"), knownStopSource(number, spindle));
                tool.bindValue(QStringLiteral(":g1"), read.value(0).toString());
                tool.bindValue(QStringLiteral(":g2"), read.value(1).toString());
                tool.bindValue(QStringLiteral(":num"), number);
                tool.bindValue(QStringLiteral(":spindle"), spindle);
                ASSERT_TRUE(tool.exec()) << tool.lastError().text().toStdString();
                ASSERT_EQ(tool.numRowsAffected(), 1);
            }
            RhpBinary bytes;
            ASSERT_TRUE(result.serialize(bytes, SERIALIZATION_BINARY));
            markup.bindValue(QStringLiteral(":markup"),
                             qCompress(QByteArray(reinterpret_cast<const char*>(bytes.getData()),
                                                  static_cast<int>(bytes.getLength())),
                                       9));
            markup.bindValue(QStringLiteral(":g1"), read.value(0).toString());
            markup.bindValue(QStringLiteral(":g2"), read.value(1).toString());
            markup.bindValue(QStringLiteral(":num"), number);
            ASSERT_TRUE(markup.exec()) << markup.lastError().text().toStdString();
        }
        read.finish();
        // The twins: the result row and its tool rows again under another number, the same GUID halves.
        QSqlQuery twins(db);
        const QString twinOf = QStringLiteral(" WHERE %1 % 4 = 0");
        ASSERT_TRUE(twins.exec(QStringLiteral("CREATE TEMP TABLE twin_results AS SELECT * FROM Result_table")
                               + twinOf.arg(QStringLiteral("res_resNum"))));
        ASSERT_TRUE(twins.exec(QStringLiteral("UPDATE twin_results SET res_resNum=res_resNum+%1").arg(kTwinOffset)));
        ASSERT_TRUE(twins.exec(QStringLiteral("INSERT INTO Result_table SELECT * FROM twin_results")));
        ASSERT_TRUE(twins.exec(QStringLiteral("CREATE TEMP TABLE twin_tools AS SELECT * FROM Tools_table")
                               + twinOf.arg(QStringLiteral("tools_resNum"))));
        // ... whose tool rows stopped on other sources than their twins'.
        ASSERT_TRUE(twins.exec(QStringLiteral("UPDATE twin_tools SET tools_resNum=tools_resNum+%1, "
                                              "tools_stopReason=tools_stopReason+5")
                                   .arg(kTwinOffset)));
        // ... and of one tool row less where their twins have two.
        ASSERT_TRUE(twins.exec(QStringLiteral("DELETE FROM twin_tools WHERE tools_spindleID=1")));
        ASSERT_TRUE(twins.exec(QStringLiteral("INSERT INTO Tools_table SELECT * FROM twin_tools")));
        ASSERT_TRUE(db.commit());
    }
    QSqlDatabase::removeDatabase(name);
}

// The made file: two controllers in three places, two units of two tools each, forty results a unit. Made on
// the first call; empty (with a failure added) when it cannot be made.
inline QString madeResults()
{
    static QTemporaryDir folder;
    static QString made;
    if (made.isEmpty()) {
        apptest::application();
        ResultsDatabaseMaker::Sizes sizes;
        sizes.controllers = 2;
        sizes.places = 3;
        sizes.controller = SimulatedControllerData::Sizes::resultsOnly(2, 2, 40);
        const QString file = folder.filePath(QStringLiteral("results.db"));
        QString error;
        if (!ResultsDatabaseMaker::make(file, 50, sizes, error)) {
            ADD_FAILURE() << "results database not made: " << error.toStdString();
            return QString();
        }
        giveKnownFigures(file);
        if (::testing::Test::HasFatalFailure())
            return QString();
        made = file;
    }
    return made;
}

// A small file of 2 controllers of 2 units of 2 tools, 30 results a unit, made in folder, whose tool rows name a
// spindle while their results name another controller or unit (as a file brought from elsewhere may hold them; the
// storage never writes one): tool rows of spindle 1 of unit 1 of controller 1, with its serial, for three results
// of controller 2 and for two of unit 2 of controller 1. Its path and the spindle's serial; an empty serial (and a
// failure added) when the file is not made.
struct ForeignToolRows {
    QString path;
    QString serial;
};
inline ForeignToolRows madeForeignToolRows(const QTemporaryDir& folder)
{
    apptest::application();
    const QString path = folder.filePath(QStringLiteral("foreign.db"));
    ResultsDatabaseMaker::Sizes sizes;
    sizes.controllers = 2;
    sizes.controller = SimulatedControllerData::Sizes::resultsOnly(2, 2, 30);
    sizes.controller.curves = false;
    QString error;
    if (!ResultsDatabaseMaker::make(path, ResultsDatabaseMaker::kMillionSeed, sizes, error)) {
        ADD_FAILURE() << "results database not made: " << error.toStdString();
        return {};
    }
    const QString serial = apptest::selectColumn(path, QStringLiteral("SELECT tools_spindleSerial FROM Tools_table "
                                                                      "WHERE tools_cUniqueIdentifier=1 AND "
                                                                      "tools_tuID=1 AND tools_spindleID=1 LIMIT 1"))
                               .value(0)
                               .toString();
    EXPECT_FALSE(serial.isEmpty());
    const QString copy = QStringLiteral(
        "INSERT INTO Tools_table (tools_resGUIDFirstPart, tools_resGUIDSecondPart, tools_resNum, "
        "tools_cUniqueIdentifier, tools_tuID, tools_spindleID, tools_spindleSerial) SELECT res_GUIDFirstPart, "
        "res_GUIDSecondPart, res_resNum, 1, 1, 1, '%1' FROM Result_table WHERE %2 ORDER BY res_resNum DESC LIMIT %3");
    apptest::runSql(path, {copy.arg(serial, QStringLiteral("res_cUniqueIdentifier=2 AND res_tuID=2")).arg(3),
                           copy.arg(serial, QStringLiteral("res_cUniqueIdentifier=1 AND res_tuID=2")).arg(2)});
    return {path, serial};
}

// The rows the sqlite3 program prints for the statement on the file, each row's columns joined by "|"; a
// failure is added when the program does not run or reports an error.
inline QStringList sqlite3Rows(const QString& file, const QString& statement)
{
    apptest::SqliteShell sqlite(file, {QStringLiteral("-readonly")});
    if (!sqlite.end(statement + QStringLiteral("\n;"))) {
        ADD_FAILURE() << "sqlite3 failed on " << statement.toStdString() << ": " << sqlite.errors();
        return {};
    }
    QStringList rows = sqlite.printed();
    rows.removeAll(QString());
    return rows;
}

// The single value the sqlite3 program prints for the statement.
inline QString sqlite3Value(const QString& file, const QString& statement)
{
    const QStringList rows = sqlite3Rows(file, statement);
    EXPECT_EQ(rows.size(), 1) << statement.toStdString();
    return rows.value(0);
}

// A selection of the controllers tree on the made file, with its conditions written for the sqlite3 program:
// on the result (alias r) and its controller (c), on the tool rows a result of the selection must have one of
// (t), and on the tool rows of the stop sources (t, with r and c).
struct Selection {
    QString name;
    int kind = 0;
    QVariantList values;
    QString onResult;
    QString onResultTool;
    QString onToolRow;
};

inline QString quoted(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// Every kind of selection, on controller 1, its unit 1, spindle 1 (its second tool, the tools counted from 0) and
// the PSet of its first result.
inline QList<Selection> selections(const QString& file)
{
    const QStringList place = sqlite3Value(file,
                                           QStringLiteral("SELECT ctrl_factory, ctrl_assemblyLine, ctrl_workingArea "
                                                          "FROM Controllers_table WHERE ctrl_uniqueIdentifier=1"))
                                  .split(QLatin1Char('|'));
    const QString serial = sqlite3Value(
        file, QStringLiteral("SELECT DISTINCT tools_spindleSerial FROM Tools_table WHERE "
                             "tools_cUniqueIdentifier=1 AND tools_tuID=1 AND tools_spindleID=1"));
    const QStringList pset = sqlite3Value(file, QStringLiteral(
                                                    "SELECT res_psetNum, res_psetGUIDFirstPart, res_psetGUIDSecondPart "
                                                    "FROM Result_table WHERE res_cUniqueIdentifier=1 AND res_tuID=1 "
                                                    "AND res_resNum=1"))
                                 .split(QLatin1Char('|'));
    if (place.size() != 3 || pset.size() != 3 || serial.isEmpty()) {
        ADD_FAILURE() << "no selection values";
        return {};
    }
    const QString f = quoted(place[0]), l = quoted(place[1]), w = quoted(place[2]);
    const QVariantList unit = {place[0], place[1], place[2], 1, 1};
    QList<Selection> list;
    list << Selection{QStringLiteral("factory"),
                      1,
                      {place[0]},
                      QStringLiteral("c.ctrl_factory=") + f,
                      QString(),
                      QStringLiteral("c.ctrl_factory=") + f};
    list << Selection{QStringLiteral("assembly line"),
                      2,
                      {place[0], place[1]},
                      QStringLiteral("c.ctrl_factory=%1 AND c.ctrl_assemblyLine=%2").arg(f, l),
                      QString(),
                      QStringLiteral("c.ctrl_factory=%1 AND c.ctrl_assemblyLine=%2").arg(f, l)};
    list << Selection{
        QStringLiteral("working area"),
        3,
        {place[0], place[1], place[2]},
        QStringLiteral("c.ctrl_factory=%1 AND c.ctrl_assemblyLine=%2 AND c.ctrl_workingArea=%3").arg(f, l, w),
        QString(),
        QStringLiteral("c.ctrl_factory=%1 AND c.ctrl_assemblyLine=%2 AND c.ctrl_workingArea=%3").arg(f, l, w)};
    list << Selection{QStringLiteral("controller"),
                      4,
                      {place[0], place[1], place[2], 1},
                      QStringLiteral("c.ctrl_uniqueIdentifier=1"),
                      QString(),
                      QStringLiteral("c.ctrl_uniqueIdentifier=1")};
    for (const int kind : {5, 7, 9})
        list << Selection{QStringLiteral("unit of kind %1").arg(kind),
                          kind,
                          unit,
                          QStringLiteral("c.ctrl_uniqueIdentifier=1 AND r.res_tuID=1"),
                          QString(),
                          QStringLiteral("c.ctrl_uniqueIdentifier=1 AND t.tools_tuID=1")};
    list << Selection{QStringLiteral("spindle"),
                      6,
                      unit + QVariantList{1},
                      QStringLiteral("c.ctrl_uniqueIdentifier=1 AND r.res_tuID=1"),
                      QStringLiteral("t.tools_spindleID=1"),
                      QStringLiteral("c.ctrl_uniqueIdentifier=1 AND t.tools_tuID=1 AND t.tools_spindleID=1")};
    list << Selection{QStringLiteral("tool"),
                      8,
                      unit + QVariantList{1, serial},
                      QStringLiteral("c.ctrl_uniqueIdentifier=1 AND r.res_tuID=1"),
                      QStringLiteral("t.tools_spindleID=1 AND t.tools_spindleSerial=") + quoted(serial),
                      QStringLiteral("c.ctrl_uniqueIdentifier=1 AND t.tools_tuID=1 AND t.tools_spindleID=1 AND "
                                     "t.tools_spindleSerial=")
                          + quoted(serial)};
    list << Selection{QStringLiteral("PSet number"),
                      10,
                      unit + QVariantList{pset[0].toInt()},
                      QStringLiteral("c.ctrl_uniqueIdentifier=1 AND r.res_tuID=1 AND r.res_psetNum=") + pset[0],
                      QString(),
                      QStringLiteral("c.ctrl_uniqueIdentifier=1 AND t.tools_tuID=1 AND t.tools_psetNum=") + pset[0]};
    // The GUID halves as the tree hands them: numbers.
    list << Selection{
        QStringLiteral("PSet GUID"),
        11,
        unit + QVariantList{QVariant(), pset[1].toULongLong(), pset[2].toULongLong()},
        QStringLiteral("c.ctrl_uniqueIdentifier=1 AND r.res_psetGUIDFirstPart=%1 AND r.res_psetGUIDSecondPart=%2")
            .arg(quoted(pset[1]), quoted(pset[2])),
        QString(),
        QStringLiteral("c.ctrl_uniqueIdentifier=1 AND t.tools_psetGUIDFirstPart=%1 AND t.tools_psetGUIDSecondPart=%2")
            .arg(quoted(pset[1]), quoted(pset[2]))};
    return list;
}

// The results of the selection of the status, each once, for the sqlite3 program: "g1|g2|num" rows.
inline QString selectedResults(const Selection& selection, int status, const QString& extra = QString())
{
    return QStringLiteral(
               "SELECT r.res_GUIDFirstPart, r.res_GUIDSecondPart, r.res_resNum FROM Result_table r JOIN "
               "Controllers_table c ON c.ctrl_uniqueIdentifier=r.res_cUniqueIdentifier WHERE r.res_status=%1 "
               "AND %2 AND EXISTS (SELECT 1 FROM Tools_table t WHERE t.tools_resGUIDFirstPart=r.res_GUIDFirstPart "
               "AND t.tools_resGUIDSecondPart=r.res_GUIDSecondPart AND t.tools_resNum=r.res_resNum%3)%4")
        .arg(status)
        .arg(selection.onResult,
             selection.onResultTool.isEmpty() ? QString() : QStringLiteral(" AND ") + selection.onResultTool,
             extra.isEmpty() ? QString() : QStringLiteral(" AND ") + extra);
}

// The tool rows of the selection's stop sources for the sqlite3 program: "g1|g2|num|stop source" rows.
inline QString selectedToolRows(const Selection& selection)
{
    return QStringLiteral("SELECT r.res_GUIDFirstPart, r.res_GUIDSecondPart, r.res_resNum, t.tools_stopReason FROM "
                          "Tools_table t JOIN Result_table r ON r.res_GUIDFirstPart=t.tools_resGUIDFirstPart AND "
                          "r.res_GUIDSecondPart=t.tools_resGUIDSecondPart AND r.res_resNum=t.tools_resNum JOIN "
                          "Controllers_table c ON c.ctrl_uniqueIdentifier=r.res_cUniqueIdentifier AND "
                          "c.ctrl_uniqueIdentifier=t.tools_cUniqueIdentifier WHERE %1")
        .arg(selection.onToolRow);
}

// The results database of the report threads: the made file, through Datas, for one test.
class ReportThreadFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        apptest::application();
        m_file = madeResults();
        ASSERT_FALSE(m_file.isEmpty());
        Datas::getInstance(m_file);
    }
    void TearDown() override { Datas::deleteInstance(); }

    QString m_file;
};

// The answers of report threads as the panel receives them: by queued connections, on the test's thread. An end
// holds its token and its value: the counts map, the shares map, or the OK and NOK counts as a list of two.
class Answers : public QObject {
public:
    struct End {
        quint64 token = 0;
        QVariant value;
    };
    QList<End> ends;
    QList<int> progress;
    // The tokens of the runs that gave up on a file held past the busy time-out (heldFailed).
    QList<quint64> heldFailures;

    void follow(MonitoringReportThread& thread)
    {
        connect(
            &thread, &MonitoringReportThread::ended, this,
            [this](quint64 token, QMap<int, int> counts) {
                ends << End{token, QVariant::fromValue(counts)};
            },
            Qt::QueuedConnection);
        followProgress(thread);
    }
    void follow(StopSrcReportThread& thread)
    {
        connect(
            &thread, &StopSrcReportThread::ended, this,
            [this](quint64 token, QMap<int, double> shares) {
                ends << End{token, QVariant::fromValue(shares)};
            },
            Qt::QueuedConnection);
        followProgress(thread);
    }
    void follow(ReportCountThread& thread)
    {
        connect(
            &thread, &ReportCountThread::counted, this,
            [this](quint64 token, double ok, double nok) {
                ends << End{token, QVariantList{ok, nok}};
            },
            Qt::QueuedConnection);
        followProgress(thread);
    }
    QList<quint64> tokens() const
    {
        QList<quint64> list;
        for (const End& end : ends)
            list << end.token;
        return list;
    }
    // Waits, running the test thread's events, until count ends have arrived or every thread followed has left its
    // loop (what it told then delivered): a run is waited for as long as it goes on, however loaded the machine, but
    // never past what the test's time limit leaves. Short of the ends, what was waited for is told.
    bool waitForEnds(int count)
    {
        QElapsedTimer waited;
        waited.start();
        const int boundMs = XvfbTest::withinTestLimitMs(std::numeric_limits<int>::max());
        bool running = true;
        while (ends.size() < count && running && waited.elapsed() < boundMs) {
            running = std::any_of(m_threads.cbegin(), m_threads.cend(),
                                  [](const QPointer<ReportRequestThread>& t) { return t && t->isRunning(); });
            if (running)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            else
                QCoreApplication::sendPostedEvents();
        }
        if (ends.size() < count) {
            QStringList failed;
            for (quint64 token : qAsConst(heldFailures))
                failed << QString::number(token);
            ADD_FAILURE() << ends.size() << " of " << count << " ends after " << waited.elapsed() << " ms, "
                          << (running ? "a thread still running" : "every thread ended")
                          << "; runs that gave up on a file held past the busy time-out: "
                          << (failed.isEmpty() ? QStringLiteral("none") : failed.join(' ')).toStdString();
        }
        return ends.size() >= count;
    }

private:
    QList<QPointer<ReportRequestThread>> m_threads;

    void followProgress(ReportRequestThread& thread)
    {
        m_threads << &thread;
        connect(
            &thread, &ReportRequestThread::heldFailed, this, [this](quint64 token) { heldFailures << token; },
            Qt::QueuedConnection);
        connect(
            &thread, &ReportRequestThread::progress, this, [this](int percent) { progress << percent; },
            Qt::QueuedConnection);
    }
};

// Waits until the thread has ended its loop, then delivers what it emitted.
inline bool waitIdle(ReportRequestThread& thread)
{
    const bool ended = ThreadJoin::join(thread);
    QCoreApplication::sendPostedEvents();
    return ended;
}

// Runs the request on the thread and waits for its end and for the thread's idle loop, its answers in answers.
template <class Thread>
void runOnce(Thread& thread, const ReportRequest& request, Answers& answers)
{
    answers.follow(thread);
    thread.setRequest(request);
    thread.start();
    EXPECT_TRUE(answers.waitForEnds(1));
    EXPECT_TRUE(waitIdle(thread));
}

} // namespace reporttest
