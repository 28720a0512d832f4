// The application's prompts over a real results database: the automatic archive (off, nothing due, refused for the
// rest of the run, done, failing) and the questions of the transfers and the closing of the configuration window.
#include "DatabaseCommandsFixture.h"
#include "FixedArchivePace.h"
#include "ForeignJournal.h"

#include "GuiThreadStatements.h"
#include "HeldFileLock.h"
#include "HeldReadBesideACommit.h"
#include "HeldWriteTransaction.h"
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "SanitizedBuild.h"

#include "database/Datas.h"
#include "database/GenericDataBase.h"
#include "maintenance/ImportExportTypes.h"
#include "maintenance/OptnDbArchive.h"
#include "maintenance/OptnDbArchiveMove.h"
#include "maintenance/OptnDbArchiveRemoval.h"
#include "widgets/ControllersDbLoadingWheelImportExport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTimer>
#include <QWidget>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <thread>
#include <utility>
#include <vector>

namespace {

class ApplicationPromptsTest : public DatabaseCommandsFixture {
protected:
    void SetUp() override
    {
        DatabaseCommandsFixture::SetUp();
        registerMaintenanceMetaTypes();
        m_mainWindow.show();
        m_prompts->setMainWindow(&m_mainWindow);
        m_archives = m_folder.file(QStringLiteral("archives"));
        QDir().mkpath(m_archives);
    }

    // Results of two controllers, months old as given, each with a tool row and a curve.
    void results(const QList<int>& monthsOld)
    {
        QStringList sql;
        int n = 0;
        for (int months : monthsOld) {
            const int controller = 1 + n % 2;
            const QString date = QDateTime::currentDateTime().addMonths(-months).toString(
                QStringLiteral("yyyy-MM-ddThh:mm:ss"));
            sql << QStringLiteral("INSERT OR IGNORE INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_name) VALUES "
                                  "(%1, 'c%1')")
                       .arg(controller)
                << QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                                  "res_cUniqueIdentifier, res_date) VALUES ('g%1', 'h', %1, %2, '%3')")
                       .arg(n)
                       .arg(controller)
                       .arg(date)
                << QStringLiteral("INSERT INTO Tools_table (tools_resGUIDFirstPart, tools_resGUIDSecondPart, "
                                  "tools_resNum, tools_cUniqueIdentifier) VALUES ('g%1', 'h', %1, %2)")
                       .arg(n)
                       .arg(controller)
                << QStringLiteral("INSERT INTO CurvesResults_table (curve_GUIDFirstPart, curve_GUIDSecondPart, "
                                  "curve_resGUIDFirstPart, curve_resGUIDecondPart, curve_cUniqueIdentifier) VALUES "
                                  "('k%1', 'h', 'g%1', 'h', %2)")
                       .arg(n)
                       .arg(controller);
            ++n;
        }
        apptest::runSql(loaded(), sql);
    }
    void archiveOn(const QString& folder)
    {
        ParamOptnDbArchive parameters;
        parameters.m_bActivateEnableTrigger = true;
        parameters.m_sArchiveDirectory = folder;
        m_prompts->setArchiveParameters(&parameters);
    }
    int count(const QString& file, const char* table) const
    {
        return apptest::selectColumn(file, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))
            .value(0)
            .toInt();
    }
    // What a killed archive run left: the results numbered below 2 copied into the archive, which keeps its
    // unfinished name, and still in the results file, the marker beside the archive naming the results file.
    // Three results that a killed move into archive left in both files, and their finishing started while another
    // program holds read (taken) of the results file.
    void finishBesideAHeldRead(const QString& archive, apptest::HeldReadThread& read)
    {
        archiveOn(m_archives);
        results({13, 13, 13});
        killedArchive(archive);
        if (HasFatalFailure())
            return;
        read.take();
        m_prompts->finishUnfinishedArchives();
    }
    void killedArchive(const QString& archive)
    {
        const QString partial = OptnDbArchiveMove::unfinishedName(archive);
        apptest::copyTemplate(partial);
        ASSERT_TRUE(Datas::setDbType(partial, TYPE_DATABASE_ARCHIVE));
        const QString source = QStringLiteral("ATTACH DATABASE '%1' AS src").arg(loaded());
        apptest::runSql(partial, {source,
                                  QStringLiteral("INSERT INTO Result_table SELECT * FROM src.Result_table WHERE "
                                                 "res_resNum < 2"),
                                  QStringLiteral("INSERT INTO Tools_table SELECT * FROM src.Tools_table WHERE "
                                                 "tools_resNum < 2")});
        QFile marker(OptnDbArchiveMove::movingName(archive));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.write(QFileInfo(loaded()).absoluteFilePath().toUtf8() + '\n');
    }
    // Three results two of which a killed archive run left in both files, with the archive on into m_archives: the
    // archive.
    QString killedArchiveOfThree()
    {
        results({13, 13, 13});
        archiveOn(m_archives);
        const QString archive = m_archives + QStringLiteral("/Archive_test_01_01_2024_00_00_00.db");
        killedArchive(archive);
        return archive;
    }
    // An empty archive folder, and count old results of controller 1 alone in the results file.
    void onlyOldResults(int count);
    bool progressShown() const
    {
        return !m_mainWindow.findChildren<ControllersDbLoadingWheelImportExport*>().isEmpty();
    }

    QWidget m_mainWindow;
    QString m_archives;
};

TEST_F(ApplicationPromptsTest, ArchiveSwitchedOffOrNothingDueAsksNothing)
{
    results({13, 1});
    m_prompts->onArchive();
    EXPECT_FALSE(progressShown());

    {
        ParamOptnDbArchive parameters;
        parameters.m_bActivateEnableTrigger = true;
        parameters.m_uiResultArchive = 24;
        parameters.m_sArchiveDirectory = m_archives;
        m_prompts->setArchiveParameters(&parameters);
    }
    bool told = false;
    bool closed = false;
    {
        LogLevelScope everything(Loggable::DEBUG1);
        LogCapture log;
        m_prompts->onArchive();
        closed = eventually([&] { return !progressShown(); });
        told = log.contains("Nothing to archive.");
    }
    EXPECT_TRUE(closed);
    EXPECT_TRUE(told);
    EXPECT_TRUE(m_script.questions.isEmpty());
    EXPECT_TRUE(filesIn(m_archives, QStringLiteral("*")).isEmpty());
}

TEST_F(ApplicationPromptsTest, RefusedArchiveIsNotOfferedAgainDuringTheRun)
{
    results({13, 1});
    archiveOn(m_archives);
    m_prompts->onArchive();
    EXPECT_TRUE(eventually([&] { return !progressShown(); }));
    ASSERT_EQ(m_script.questions.size(), 1);
    EXPECT_EQ(m_script.questions.first(),
              QStringLiteral(": Archiving of the database is needed, do you want to perform now?"));
    EXPECT_TRUE(m_script.defaults.first());
    EXPECT_TRUE(m_prompts->isArchiveRefused());

    m_script.yesAnswers = {true, true};
    m_prompts->onArchive();
    EXPECT_FALSE(progressShown());
    EXPECT_EQ(m_script.questions.size(), 1);
    EXPECT_TRUE(filesIn(m_archives, QStringLiteral("*")).isEmpty());

    // A yes to the question clears the refusal.
    QSignalSpy answers(m_prompts.get(), &ApplicationPrompts::sg_doArchiveAnswer);
    m_prompts->onDoArchiveRequest();
    EXPECT_FALSE(m_prompts->isArchiveRefused());
    ASSERT_EQ(answers.count(), 1);
    EXPECT_TRUE(answers.first().first().toBool());
    EXPECT_EQ(count(loaded(), "Result_table"), 2);
}

TEST_F(ApplicationPromptsTest, AcceptedArchiveMovesTheResultsOlderThanTheKeptMonths)
{
    results({13, 8, 1, 14});
    archiveOn(m_archives);
    m_script.yesAnswers = {true};
    m_prompts->onArchive();
    EXPECT_TRUE(eventually([&] { return !progressShown(); }));
    EXPECT_FALSE(m_prompts->isArchiveRefused());
    EXPECT_TRUE(m_script.criticals.isEmpty());

    const QStringList files = filesIn(m_archives, QStringLiteral("*"));
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.first().startsWith(QStringLiteral("Archive_datas_")));
    EXPECT_TRUE(OptnDbArchive::archiveDateFromFileName(files.first()).isValid());
    const QString archive = m_archives + QLatin1Char('/') + files.first();
    EXPECT_EQ(Datas::getDbTypeFromFile(archive), TYPE_DATABASE_ARCHIVE);
    struct Case {
        const char* table;
        int inArchive;
        int left;
    };
    // The curves of the archived results go into the archive with them and leave the results database; a kept
    // result's curve stays in the results database only.
    const Case cases[] = {
        {"Result_table", 3, 1}, {"Tools_table", 3, 1}, {"CurvesResults_table", 3, 1}, {"Controllers_table", 2, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(count(archive, c.table), c.inArchive) << c.table;
        EXPECT_EQ(count(loaded(), c.table), c.left) << c.table;
    }
    EXPECT_EQ(apptest::selectColumn(loaded(), QStringLiteral("SELECT res_resNum FROM Result_table")), QVariantList{2});
    // The user is told once where the archive lies.
    EXPECT_EQ(m_script.acknowledged,
              QStringList{QStringLiteral("Archive: The old results have been moved into the archive:\n")
                          + QDir::toNativeSeparators(archive)});
}

// Notes whether the object it watches was ever shown.
class ShowSeen : public QObject {
public:
    bool shown = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        shown = shown || event->type() == QEvent::Show;
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(ApplicationPromptsTest, TheProgressShowsOnlyOnceTheArchiveIsAccepted)
{
    results({13, 1});
    archiveOn(m_archives);
    for (const bool yes : {false, true}) {
        m_script.yesAnswers = {yes};
        m_prompts->onArchive();
        // The question is still to come: nothing runs, and no progress stands beside it.
        const QList<ControllersDbLoadingWheelImportExport*> progress
            = m_mainWindow.findChildren<ControllersDbLoadingWheelImportExport*>();
        ASSERT_EQ(progress.size(), 1) << yes;
        EXPECT_FALSE(progress.first()->isVisible()) << yes;
        ShowSeen seen;
        progress.first()->installEventFilter(&seen);
        EXPECT_TRUE(eventually([&] { return !progressShown(); })) << yes;
        EXPECT_EQ(seen.shown, yes) << yes;
        if (!yes) {
            // The refusal holds for the rest of the run: a yes to the question clears it.
            m_script.yesAnswers = {true};
            m_prompts->onDoArchiveRequest();
        }
    }
    EXPECT_EQ(filesIn(m_archives, QStringLiteral("*")).size(), 1);
}

TEST_F(ApplicationPromptsTest, TransfersEndingWhileARunAsksOfferNoSecondRun)
{
    results({13, 8, 1});
    archiveOn(m_archives);
    m_script.yesAnswers = {true, true};
    // Two transfers end before the question of the first run is shown, a third while the run moves.
    m_prompts->onArchive();
    m_prompts->onArchive();
    QObject::connect(m_prompts.get(), &ApplicationPrompts::sg_doArchiveAnswer, m_prompts.get(),
                     [this] { m_prompts->onArchive(); });
    EXPECT_TRUE(eventually([&] { return !progressShown(); }));
    EXPECT_EQ(m_script.questions.size(), 1);
    EXPECT_EQ(m_mainWindow.findChildren<ControllersDbLoadingWheelImportExport*>().size(), 0);
    ASSERT_EQ(filesIn(m_archives, QStringLiteral("*")).size(), 1);
    EXPECT_EQ(count(loaded(), "Result_table"), 1);

    // Once it has ended, the next transfer may offer one again (nothing is due now).
    LogLevelScope everything(Loggable::DEBUG1);
    LogCapture log;
    m_prompts->onArchive();
    EXPECT_TRUE(eventually([&] { return !progressShown(); }));
    EXPECT_TRUE(log.contains("Nothing to archive."));
}

TEST_F(ApplicationPromptsTest, ArchiveIntoAMissingFolderFailsAndDeletesNothing)
{
    results({13, 1});
    archiveOn(m_folder.file(QStringLiteral("no/such/folder")));
    m_script.yesAnswers = {true};
    m_prompts->onArchive();
    EXPECT_TRUE(eventually([&] { return !progressShown(); }));
    EXPECT_EQ(count(loaded(), "Result_table"), 2);
    EXPECT_EQ(count(loaded(), "Tools_table"), 2);
    EXPECT_EQ(m_script.criticals,
              QStringList{QCoreApplication::translate("OptnDbArchive", "DCT_MOT_CONTROLLER_ARCHIVE")
                          + QStringLiteral(": ")
                          + QCoreApplication::translate("OptnDbArchive", "DCT_MOT_CONTROLLER_ARCHIVE_ERROR")});
}

// The progress box of an accepted archive: each line moves and ends at its total (the results, their two tool rows
// each, and the curves of three results in four), the bar shows the share of the results moved, and no step is
// silent for long against the run's own pace (the box looked at all along, each change timed). The move is sized by
// count, in eight batches, and the one turn that a run nobody writes beside leaves to other writers after a deletion
// (a fixed time, in which nothing is told) is left out of the gaps: on a machine several times faster that turn
// alone was more than half of the run. After a commit far past its aim (a loaded disk) that turn lasts as long as the
// gap the move gives the disk, and tells in its log: that gap is left out instead. Nothing is told during a commit
// either, whose length the move tells in its log: the longest deletion's commit is left out too.
TEST_F(ApplicationPromptsTest, TheProgressTellsEachCountOutOfItsTotalAndTheShareMoved)
{
    const int old = 6000;
    const FixedArchivePace pace(old / 8);
    const QString numbers = QStringLiteral(
                                "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) ")
                                .arg(old + 200);
    const QString oldDate = QDateTime::currentDateTime().addMonths(-13).toString(QStringLiteral("yyyy-MM-ddThh:mm:ss"));
    const QString newDate = QDateTime::currentDateTime().addMonths(-1).toString(QStringLiteral("yyyy-MM-ddThh:mm:ss"));
    apptest::runSql(
        loaded(),
        {QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_name) VALUES (1, 'c1'), (2, 'c2')"),
         QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                        "res_cUniqueIdentifier, res_date) ")
             + numbers
             + QStringLiteral("SELECT 'g' || x, 'h', x, 1 + x % 2, CASE WHEN x <= %1 THEN '%2' ELSE '%3' END FROM n")
                   .arg(old)
                   .arg(oldDate, newDate),
         QStringLiteral("INSERT INTO Tools_table (tools_resGUIDFirstPart, tools_resGUIDSecondPart, tools_resNum, "
                        "tools_cUniqueIdentifier, tools_spindleID) ")
             + numbers + QStringLiteral("SELECT 'g' || x, 'h', x, 1 + x % 2, s FROM n, (SELECT 1 AS s UNION SELECT 2)"),
         QStringLiteral("INSERT INTO CurvesResults_table (curve_GUIDFirstPart, curve_GUIDSecondPart, "
                        "curve_resGUIDFirstPart, curve_resGUIDecondPart, curve_cUniqueIdentifier, curve_markup) ")
             + numbers
             + QStringLiteral(
                 "SELECT 'k' || x, 'h', 'g' || x, 'h', 1 + x % 2, randomblob(2000) FROM n WHERE x % 4 <> 0")});
    const int oldCurves = old - old / 4;
    archiveOn(m_archives);
    m_script.yesAnswers = {true};
    m_prompts->onArchive();
    const QList<ControllersDbLoadingWheelImportExport*> boxes
        = m_mainWindow.findChildren<ControllersDbLoadingWheelImportExport*>();
    ASSERT_EQ(boxes.size(), 1);
    QPointer<ControllersDbLoadingWheelImportExport> box = boxes.first();
    struct Seen {
        qint64 ms;
        QString text;
        int value;
        int maximum;
    };
    QList<Seen> seen;
    QElapsedTimer clock;
    clock.start();
    auto note = [&] {
        QString text = box->messageLabel()->text();
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        if (seen.isEmpty() || seen.last().text != text || seen.last().value != box->progressBar()->value())
            seen.push_back({clock.elapsed(), text, box->progressBar()->value(), box->progressBar()->maximum()});
    };
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!box.isNull() && box->isVisible())
            note();
    });
    look.start(0);
    // The last step is told just before the box goes: it is noted when the box hides, whenever the look came last.
    struct LastLook : QObject {
        std::function<void()> seenAtHide;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Hide)
                seenAtHide();
            return false;
        }
    } lastLook;
    lastLook.seenAtHide = note;
    box->installEventFilter(&lastLook);
    std::string told;
    {
        LogLevelScope everything(Loggable::DEBUG1);
        LogCapture log;
        ASSERT_TRUE(eventually([&] { return box.isNull(); }));
        told = log.text();
    }
    look.stop();
    ASSERT_EQ(count(loaded(), "Result_table"), 200) << "the old results are moved";
    ASSERT_GE(seen.size(), 4);
    const QString last = seen.last().text;
    for (const QString& line :
         {QStringLiteral("Curves: %1/%1").arg(oldCurves), QStringLiteral("Results: %1/%1").arg(old),
          QStringLiteral("Tool results: %1/%1").arg(2 * old)})
        EXPECT_TRUE(last.contains(line)) << line.toStdString() << " in " << last.toStdString();
    EXPECT_EQ(seen.last().maximum, old);
    EXPECT_EQ(seen.last().value, old);
    // The counts and the share move on between the first step and the last.
    QSet<int> shares;
    QSet<QString> curveLines;
    for (const Seen& s : seen) {
        if (s.maximum == old)
            shares << s.value;
        const int at = s.text.indexOf(QStringLiteral("Curves: "));
        curveLines << s.text.mid(at, s.text.indexOf(QStringLiteral("Results"), at) - at);
    }
    EXPECT_GE(shares.size(), 3) << "the bar's share did not move";
    EXPECT_GE(curveLines.size(), 3) << "the curves' count did not move";
    // No gap between two steps is more than half the whole run's, the turn (or the disk's gap) and the longest
    // commit left out of both.
    qint64 longest = 0;
    for (int i = 1; i < seen.size(); ++i)
        longest = std::max(longest, seen.at(i).ms - seen.at(i - 1).ms);
    const qint64 whole = seen.last().ms - seen.first().ms;
    qint64 turn = OptnDbArchiveRemoval::kOtherWritersTurnMs;
    const QRegularExpression diskGap(QStringLiteral("the disk is given (\\d+) ms"));
    for (auto gap = diskGap.globalMatch(QString::fromStdString(told)); gap.hasNext();)
        turn = std::max(turn, gap.next().captured(1).toLongLong());
    const QRegularExpressionMatch commits
        = QRegularExpression(QStringLiteral("deletions in \\d+ ms \\(commits \\d+ ms, the longest (\\d+) ms"))
              .match(QString::fromStdString(told));
    ASSERT_TRUE(commits.hasMatch()) << "the move did not tell its commits";
    turn += commits.captured(1).toLongLong();
    std::cout << "[ progress ] " << seen.size() << " steps over " << whole << " ms, the longest gap " << longest
              << " ms, the turn and the longest commit " << turn << " ms" << std::endl;
    EXPECT_LE(2 * std::max<qint64>(0, longest - turn), whole - turn)
        << "a step was silent for " << longest << " ms of " << whole << " (a turn and a commit of " << turn
        << " ms in both)";
}

// Old results of controller 1, numbered 1 to count, a year old, each with a tool row.
void oldResultsOfOne(const QString& file, int count)
{
    const QString date = QDateTime::currentDateTime().addMonths(-13).toString(QStringLiteral("yyyy-MM-ddThh:mm:ss"));
    const QString numbers
        = QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) ").arg(count);
    apptest::runSql(
        file, {QStringLiteral("INSERT OR IGNORE INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_name) VALUES (1, "
                              "'c1')"),
               QStringLiteral("INSERT INTO Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, "
                              "res_cUniqueIdentifier, res_date) ")
                   + numbers + QStringLiteral("SELECT 'g' || x, 'h', x, 1, '%1' FROM n").arg(date),
               QStringLiteral("INSERT INTO Tools_table (tools_resGUIDFirstPart, tools_resGUIDSecondPart, "
                              "tools_resNum, tools_cUniqueIdentifier) ")
                   + numbers + QStringLiteral("SELECT 'g' || x, 'h', x, 1 FROM n")});
}

void ApplicationPromptsTest::onlyOldResults(int count)
{
    QDir(m_archives).removeRecursively();
    QDir().mkpath(m_archives);
    apptest::runSql(loaded(), {QStringLiteral("DELETE FROM Tools_table"), QStringLiteral("DELETE FROM Result_table")});
    oldResultsOfOne(loaded(), count);
}

// While another program holds the results file, the archive's progress box says that the archive waits for it;
// once the file is free the archive ends as it would alone.
TEST_F(ApplicationPromptsTest, TheProgressSaysWhileTheArchiveWaitsForAFileAnotherProgramHolds)
{
    apptest::BusyTimeoutScope timeout(100);
    oldResultsOfOne(loaded(), 600);
    archiveOn(m_archives);
    m_script.yesAnswers = {true};
    apptest::HeldReadThread read(loaded());
    read.take();
    const QString note = QCoreApplication::translate("OptnDbArchive", "DCT_MOT_RESULTS_FILE_HELD_ARCHIVE");
    const auto told = [&] {
        for (auto* progress : m_mainWindow.findChildren<ControllersDbLoadingWheelImportExport*>())
            if (progress->messageLabel()->text().contains(note.toHtmlEscaped()))
                return true;
        return false;
    };
    {
        LogCapture quiet;
        m_prompts->onArchive();
        EXPECT_TRUE(eventually(told));
        read.release();
        EXPECT_TRUE(eventually([&] { return !progressShown(); }));
    }
    EXPECT_TRUE(m_script.criticals.isEmpty()) << m_script.criticals.join('\n').toStdString();
    EXPECT_EQ(count(loaded(), "Result_table"), 0);
    const QStringList files = filesIn(m_archives, QStringLiteral("*"));
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(count(m_archives + QLatin1Char('/') + files.first(), "Result_table"), 600);
}

// The run's waits for a file another program holds and the indexes it makes, told in any order: the progress's note
// tells a wait while any goes on (the results file's before the archive's), the end of one leaving the other's
// told, and the index being made once no wait goes on.
TEST_F(ApplicationPromptsTest, TheProgressTellsAWaitForAHeldFileUntilTheLastWaitEnds)
{
    results({13, 1});
    archiveOn(m_archives);
    enum class Told { RESULTS_HELD, RESULTS_FREE, ARCHIVE_HELD, ARCHIVE_FREE, INDEX, INDEXES_MADE };
    const auto tell = [](OptnDbArchive& run, Told told) {
        switch (told) {
        case Told::RESULTS_HELD:
        case Told::RESULTS_FREE:
            emit run.sg_resultsFileHeld(told == Told::RESULTS_HELD);
            break;
        case Told::ARCHIVE_HELD:
        case Told::ARCHIVE_FREE:
            emit run.sg_archiveFileHeld(told == Told::ARCHIVE_HELD);
            break;
        case Told::INDEX:
            emit run.sg_archiveIndexShare(0, 2, 40);
            break;
        case Told::INDEXES_MADE:
            emit run.sg_archiveIndexes(2, 2);
            break;
        }
    };
    const std::pair<const char*, QString> notes[] = {
        {"results", QCoreApplication::translate("OptnDbArchive", "DCT_MOT_RESULTS_FILE_HELD_ARCHIVE")},
        {"archive", QCoreApplication::translate("OptnDbArchive", "DCT_MOT_ARCHIVE_FILE_HELD")},
        {"index", QCoreApplication::translate("OptnDbArchive", "DCT_MOT_ARCHIVE_INDEXES").arg(1).arg(2).arg(40)}};
    const auto shown = [&notes](const ControllersDbLoadingWheelImportExport& progress) {
        QStringList names;
        for (const auto& note : notes)
            if (progress.messageLabel()->text().contains(note.second.toHtmlEscaped()))
                names << QLatin1String(note.first);
        return names.join(QLatin1Char(' '));
    };
    const struct {
        const char* what;
        std::vector<std::pair<Told, const char*>> steps; // what the run tells, and the note shown after it
    } cases[] = {
        {"the archive's wait ends first",
         {{Told::RESULTS_HELD, "results"},
          {Told::ARCHIVE_HELD, "results"},
          {Told::ARCHIVE_FREE, "results"},
          {Told::RESULTS_FREE, ""}}},
        {"the results file's wait ends first",
         {{Told::ARCHIVE_HELD, "archive"},
          {Told::RESULTS_HELD, "results"},
          {Told::RESULTS_FREE, "archive"},
          {Told::ARCHIVE_FREE, ""}}},
        {"waits while an index is made",
         {{Told::INDEX, "index"},
          {Told::RESULTS_HELD, "results"},
          {Told::ARCHIVE_HELD, "results"},
          {Told::RESULTS_FREE, "archive"},
          {Told::ARCHIVE_FREE, "index"},
          {Told::INDEXES_MADE, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The question, still to come, is refused: the run ends with nothing moved.
        m_script.yesAnswers = {false};
        m_prompts->onArchive();
        OptnDbArchive* run = m_prompts->archiveRun();
        auto* progress = m_mainWindow.findChild<ControllersDbLoadingWheelImportExport*>();
        ASSERT_TRUE(run && progress);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            tell(*run, c.steps[i].first);
            EXPECT_EQ(shown(*progress), QLatin1String(c.steps[i].second)) << "after step " << i + 1;
        }
        EXPECT_TRUE(eventually([&] { return !progressShown(); }));
        // The refusal holds for the rest of the run: a yes to the question clears it.
        m_script.yesAnswers = {true};
        m_prompts->onDoArchiveRequest();
    }
    EXPECT_EQ(count(loaded(), "Result_table"), 2);
    EXPECT_TRUE(filesIn(m_archives, QStringLiteral("*")).isEmpty());
}

// Escape on the progress as the first of the new archive's indexes commits (the move's connection's commit hook), or
// another program's read of the new file taken once the copy has ended (the indexes take it at once or not at all):
// the progress's note of the index being made goes as that step ends, not with the progress, which then gives its
// place to the box that tells the stop or the failure.
TEST_F(ApplicationPromptsTest, AStopOrAFailureWhileTheIndexesAreMadeTakesTheirNoteAwayAsThatStepEnds)
{
    archiveOn(m_archives);
    const QString indexes = QCoreApplication::translate("OptnDbArchive", "DCT_MOT_ARCHIVE_INDEXES");
    const QString indexNote = indexes.left(indexes.indexOf(QLatin1Char('%'))).toHtmlEscaped();
    ASSERT_FALSE(indexNote.trimmed().isEmpty()) << indexes.toStdString();
    struct EscapeAtCommit {
        QWidget* window = nullptr;
        sqlite3* connection = nullptr;
        std::atomic<bool> done{false};
    } escapeAt;
    escapeAt.window = &m_mainWindow;
    // Once, at the first commit that writes the archive: Escape on the progress, on the window's thread.
    const auto escapeOnce = [](void* context) {
        auto* at = static_cast<EscapeAtCommit*>(context);
        const QByteArray schema = OptnDbArchiveMove::archiveSchema().toUtf8();
        if (sqlite3_txn_state(at->connection, schema.constData()) != SQLITE_TXN_WRITE || at->done.exchange(true))
            return 0;
        QMetaObject::invokeMethod(
            at->window,
            [window = at->window] {
                if (auto* progress = window->findChild<ControllersDbLoadingWheelImportExport*>())
                    QTest::keyClick(progress, Qt::Key_Escape);
            },
            Qt::BlockingQueuedConnection);
        return 0;
    };
    const auto unhook = qScopeGuard([] { OptnDbArchiveMove::setCopyStepHook(nullptr); });
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape while they are made" : "another program reads the new archive");
        onlyOldResults(600);
        m_script.acknowledged.clear();
        m_script.criticals.clear();
        m_script.yesAnswers = {true};
        escapeAt.done = false;
        std::unique_ptr<apptest::HeldReadThread> read;
        OptnDbArchiveMove::setCopyStepHook([&](OptnDbArchiveMove::CopyStep step, int) {
            if (step != OptnDbArchiveMove::CopyStep::COPY_ENDED)
                return;
            if (escape) {
                const QVariant handle = Datas::getInstance()->getDataBase()->driver()->handle();
                escapeAt.connection = *static_cast<sqlite3* const*>(handle.constData());
                sqlite3_commit_hook(escapeAt.connection, escapeOnce, &escapeAt);
                return;
            }
            const QString unfinished = OptnDbArchiveMove::unfinishedName(m_prompts->archiveRun()->archiveFileName());
            QMetaObject::invokeMethod(
                &m_mainWindow,
                [&read, unfinished] {
                    read = std::make_unique<apptest::HeldReadThread>(unfinished);
                    read->take();
                },
                Qt::BlockingQueuedConnection);
        });
        QString atHide;
        bool noteSeen = false;
        {
            LogCapture quiet;
            m_prompts->onArchive();
            QPointer<ControllersDbLoadingWheelImportExport> progress
                = m_mainWindow.findChild<ControllersDbLoadingWheelImportExport*>();
            ASSERT_TRUE(progress && m_prompts->archiveRun());
            QObject::connect(m_prompts->archiveRun(), &OptnDbArchive::sg_archiveIndexes, progress.data(),
                             [&] { noteSeen = noteSeen || progress->messageLabel()->text().contains(indexNote); });
            // What the progress says as it hides.
            struct LastWords : QObject {
                ControllersDbLoadingWheelImportExport* progress = nullptr;
                QString* text = nullptr;
                bool eventFilter(QObject*, QEvent* event) override
                {
                    if (event->type() == QEvent::Hide)
                        *text = progress->messageLabel()->text();
                    return false;
                }
            } lastWords;
            lastWords.progress = progress;
            lastWords.text = &atHide;
            progress->installEventFilter(&lastWords);
            EXPECT_TRUE(eventually(
                [&] { return progress.isNull() && m_script.acknowledged.size() + m_script.criticals.size() > 0; }));
        }
        read.reset();
        EXPECT_TRUE(noteSeen) << "no index was told as being made";
        EXPECT_FALSE(atHide.isEmpty());
        EXPECT_FALSE(atHide.contains(indexNote)) << atHide.toStdString();
        EXPECT_EQ(m_script.acknowledged.size(), escape ? 1 : 0) << m_script.acknowledged.join('\n').toStdString();
        EXPECT_EQ(m_script.criticals.size(), escape ? 0 : 1) << m_script.criticals.join('\n').toStdString();
        EXPECT_EQ(count(loaded(), "Result_table"), 0);
    }
}

// An archive that fails after it has moved results tells how many it moved, into which file and how many are left
// (not that nothing was deleted), and the next archive goes on into that file.
TEST_F(ApplicationPromptsTest, AnArchiveThatFailsAfterMovingResultsTellsWhatItMovedAndTheNextGoesOnIntoItsFile)
{
    const int old = 3000;
    oldResultsOfOne(loaded(), old);
    // A deletion of a later batch fails.
    apptest::runSql(loaded(), {QStringLiteral("CREATE TRIGGER keep_one BEFORE DELETE ON Result_table WHEN "
                                              "old.res_resNum = 2500 BEGIN SELECT RAISE(ABORT, 'kept'); END")});
    archiveOn(m_archives);
    m_script.yesAnswers = {true, true};
    {
        LogCapture quiet;
        m_prompts->onArchive();
        EXPECT_TRUE(eventually([&] { return !progressShown(); }));
    }
    const QStringList files = filesIn(m_archives, QStringLiteral("*"));
    ASSERT_EQ(files.size(), 1);
    const QString archive = m_archives + QLatin1Char('/') + files.first();
    const int moved = count(archive, "Result_table");
    const int left = count(loaded(), "Result_table");
    EXPECT_GT(moved, 0);
    EXPECT_EQ(moved + left, old);
    EXPECT_EQ(m_script.criticals,
              QStringList{QCoreApplication::translate("OptnDbArchive", "DCT_MOT_CONTROLLER_ARCHIVE")
                          + QStringLiteral(": ")
                          + QCoreApplication::translate("OptnDbArchive", "DCT_MOT_CONTROLLER_ARCHIVE_FAILED_PART")
                                .arg(moved)
                                .arg(QDir::toNativeSeparators(archive))
                                .arg(left)});

    apptest::runSql(loaded(), {QStringLiteral("DROP TRIGGER keep_one")});
    m_prompts->onArchive();
    EXPECT_TRUE(eventually([&] { return !progressShown(); }));
    EXPECT_EQ(filesIn(m_archives, QStringLiteral("*")), files);
    EXPECT_EQ(count(archive, "Result_table"), old);
    EXPECT_EQ(count(loaded(), "Result_table"), 0);
}

// Notes at each critical box whether an archive's progress box was still shown beside it.
class ProgressBesideBoxAsker : public ScriptedAsker {
public:
    explicit ProgressBesideBoxAsker(QWidget& window) : m_window(window) {}
    void critical(QWidget* parent, const QString& title, const QString& text) override
    {
        progressBeside << !m_window.findChildren<ControllersDbLoadingWheelImportExport*>().isEmpty();
        ScriptedAsker::critical(parent, title, text);
    }
    QList<bool> progressBeside;

private:
    QWidget& m_window;
};

// An archive whose deletion of an early batch fails: the failure's box tells what moved, over the main window, once
// the progress has gone (it takes its place). Escape on the progress once the copy has ended on that failure (while
// the deletions end and the archive is put back) leaves that box told, and no box tells a stop.
TEST_F(ApplicationPromptsTest, AFailedArchiveIsToldInThePlaceOfItsProgressAlsoWithEscapeAfterTheFailure)
{
    const int old = 3000;
    ProgressBesideBoxAsker asker(m_mainWindow);
    m_prompts.reset(new ApplicationPrompts(&asker));
    // Gone before the asker it was given.
    const auto ownAsker = qScopeGuard([this] { m_prompts.reset(); });
    m_prompts->setMainWindow(&m_mainWindow);
    archiveOn(m_archives);
    const auto unhook = qScopeGuard([] { OptnDbArchiveMove::setCopyStepHook(nullptr); });
    const QString title = QCoreApplication::translate("OptnDbArchive", "DCT_MOT_CONTROLLER_ARCHIVE");
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape after the failure" : "no stop");
        onlyOldResults(old);
        // In the second batch (the first holds 250 at most): the copy of the last batch waits for its deletion.
        apptest::runSql(loaded(), {QStringLiteral("CREATE TRIGGER keep_one BEFORE DELETE ON Result_table WHEN "
                                                  "old.res_resNum = 300 BEGIN SELECT RAISE(ABORT, 'kept'); END")});
        asker.criticals.clear();
        asker.acknowledged.clear();
        asker.progressBeside.clear();
        asker.boxParents.clear();
        asker.yesAnswers = {true};
        bool escaped = false;
        OptnDbArchiveMove::setCopyStepHook([&](OptnDbArchiveMove::CopyStep step, int) {
            if (!escape || step != OptnDbArchiveMove::CopyStep::COPY_ENDED)
                return;
            QMetaObject::invokeMethod(
                &m_mainWindow,
                [&] {
                    auto* progress = m_mainWindow.findChild<ControllersDbLoadingWheelImportExport*>();
                    escaped = progress != nullptr;
                    if (progress)
                        QTest::keyClick(progress, Qt::Key_Escape);
                },
                Qt::BlockingQueuedConnection);
        });
        {
            LogCapture quiet;
            m_prompts->onArchive();
            EXPECT_TRUE(eventually([&] { return !progressShown() && asker.boxCount() > 1; }));
        }
        apptest::runSql(loaded(), {QStringLiteral("DROP TRIGGER keep_one")});
        EXPECT_EQ(escaped, escape);
        const QStringList files = filesIn(m_archives, QStringLiteral("*"));
        ASSERT_EQ(files.size(), 1);
        const QString archive = m_archives + QLatin1Char('/') + files.first();
        const int left = count(loaded(), "Result_table");
        const int moved = old - left;
        EXPECT_EQ(count(archive, "Result_table"), moved);
        EXPECT_GT(moved, 0);
        EXPECT_TRUE(asker.acknowledged.isEmpty()) << asker.acknowledged.join('\n').toStdString();
        EXPECT_EQ(asker.criticals,
                  QStringList{title + QStringLiteral(": ")
                              + QCoreApplication::translate("OptnDbArchive", "DCT_MOT_CONTROLLER_ARCHIVE_FAILED_PART")
                                    .arg(moved)
                                    .arg(QDir::toNativeSeparators(archive))
                                    .arg(left)});
        EXPECT_EQ(asker.progressBeside, QList<bool>{false});
        ASSERT_FALSE(asker.boxParents.isEmpty());
        EXPECT_EQ(asker.boxParents.last(), &m_mainWindow);
    }
}

// An archive stopped after it has moved results says so, and the next start's archive goes on into its file: all
// the old results end in that one archive.
TEST_F(ApplicationPromptsTest, AnArchiveStoppedAfterMovingResultsGoesOnIntoItsFileAtTheNextStart)
{
    const int old = 6000;
    oldResultsOfOne(loaded(), old);
    archiveOn(m_archives);
    m_script.yesAnswers = {true};
    {
        LogCapture quiet;
        m_prompts->onArchive();
        // Escape once the first results have left the database.
        ASSERT_TRUE(eventually([&] {
            auto* progress = m_mainWindow.findChild<ControllersDbLoadingWheelImportExport*>();
            if (progress && count(loaded(), "Result_table") < old)
                QTest::keyClick(progress, Qt::Key_Escape);
            return !progressShown();
        }));
    }
    QStringList files = filesIn(m_archives, QStringLiteral("Archive_*.db"));
    ASSERT_EQ(files.size(), 1);
    const QString archive = m_archives + QLatin1Char('/') + files.first();
    const int left = count(loaded(), "Result_table");
    ASSERT_GT(left, 0) << "the archive ended before its stop";
    ASSERT_EQ(m_script.acknowledged.size(), 1);
    EXPECT_TRUE(m_script.acknowledged.first().endsWith(
        QCoreApplication::translate("OptnDbArchive", "DCT_MOT_CONTROLLER_ARCHIVE_STOPPED_PART")
            .arg(old - left)
            .arg(QDir::toNativeSeparators(archive))
            .arg(left)))
        << m_script.acknowledged.first().toStdString();

    // The program's next start.
    m_prompts.reset(new ApplicationPrompts(&m_script));
    m_prompts->setMainWindow(&m_mainWindow);
    archiveOn(m_archives);
    m_script.yesAnswers = {true};
    {
        LogCapture quiet;
        m_prompts->onArchive();
        EXPECT_TRUE(eventually([&] { return !progressShown(); }));
    }
    EXPECT_EQ(filesIn(m_archives, QStringLiteral("Archive_*.db")), files);
    EXPECT_EQ(count(archive, "Result_table"), old);
    EXPECT_EQ(count(loaded(), "Result_table"), 0);
}

// The progress shows its title and Abort. A stop is always told, also one that moved nothing: by Abort as the
// archive starts, and by Escape while it waits for another program's read (under the program's own busy
// time-out); nothing is left in the archive folder either way.
TEST_F(ApplicationPromptsTest, AStoppedArchiveIsToldAlsoWhenItMovedNothing)
{
    oldResultsOfOne(loaded(), 600);
    archiveOn(m_archives);
    const QString title = QCoreApplication::translate("OptnDbArchive", "DCT_MOT_CONTROLLER_ARCHIVE");
    const QString note = QCoreApplication::translate("OptnDbArchive", "DCT_MOT_RESULTS_FILE_HELD_ARCHIVE");
    for (const bool waiting : {false, true}) {
        SCOPED_TRACE(waiting ? "Escape while it waits for a read" : "Abort as it starts");
        m_script.acknowledged.clear();
        m_script.yesAnswers = {true};
        std::unique_ptr<apptest::HeldReadThread> read;
        if (waiting) {
            read = std::make_unique<apptest::HeldReadThread>(loaded());
            read->take();
        }
        QPointer<ControllersDbLoadingWheelImportExport> progress;
        bool titled = false;
        const auto answered = QObject::connect(m_prompts.get(), &ApplicationPrompts::sg_doArchiveAnswer, [&] {
            progress = m_mainWindow.findChild<ControllersDbLoadingWheelImportExport*>();
            titled = progress && !progress->titleLabel()->isHidden() && progress->titleLabel()->text() == title
                     && !progress->abortButton()->isHidden();
            if (progress && !waiting)
                progress->abortButton()->click();
        });
        bool warned = false;
        {
            LogCapture log;
            QElapsedTimer sinceYes;
            sinceYes.start();
            m_prompts->onArchive();
            if (waiting) {
                EXPECT_TRUE(eventually(
                    [&] { return progress && progress->messageLabel()->text().contains(note.toHtmlEscaped()); }));
                if (progress) {
                    QDir().mkpath(QStringLiteral(KELVO_ARTIFACTS_DIR));
                    progress->grab().save(QStringLiteral(KELVO_ARTIFACTS_DIR "/archive-progress-waits.png"));
                    QTest::keyClick(progress, Qt::Key_Escape);
                }
            }
            EXPECT_TRUE(eventually([&] { return !progressShown(); }));
            warned = log.contains("Archiving is stopped during process.");
        }
        QObject::disconnect(answered);
        if (read)
            read->release();
        EXPECT_TRUE(titled);
        EXPECT_TRUE(warned);
        EXPECT_TRUE(m_script.criticals.isEmpty()) << m_script.criticals.join('\n').toStdString();
        EXPECT_EQ(m_script.acknowledged, QStringList{title + QStringLiteral(": ")
                                                     + QCoreApplication::translate(
                                                         "OptnDbArchive", "DCT_MOT_CONTROLLER_ARCHIVE_STOPPED_NONE")});
        EXPECT_TRUE(filesIn(m_archives, QStringLiteral("*")).isEmpty())
            << filesIn(m_archives, "*").join(' ').toStdString();
        EXPECT_EQ(count(loaded(), "Result_table"), 600);
    }
}

// What a progress box says when it shows.
class TextAtShow : public QObject {
public:
    explicit TextAtShow(ControllersDbLoadingWheelImportExport* progress) : m_progress(progress)
    {
        progress->installEventFilter(this);
    }
    QString text;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && text.isEmpty())
            text = m_progress->messageLabel()->text();
        return QObject::eventFilter(watched, event);
    }

private:
    ControllersDbLoadingWheelImportExport* m_progress;
};

// The check whether results are due waits for a results file another program holds locked: the archive's progress
// shows with the wait's note and Abort, before any question. Per case: Escape stops the check, nothing asked or
// moved; held past the busy time-out, the run fails and the critical box says why, nothing asked or moved; let go,
// the box goes, the question comes and the yes archives.
TEST_F(ApplicationPromptsTest, TheCheckWaitingForAHeldFileShowsTheProgressBeforeTheQuestion)
{
    enum class End { LetGo, Escape, TimedOut };
    struct Case {
        const char* name;
        End end;
    };
    const Case cases[] = {{"Escape", End::Escape}, {"held past the time-out", End::TimedOut}, {"let go", End::LetGo}};
    oldResultsOfOne(loaded(), 60);
    archiveOn(m_archives);
    const QString note = QCoreApplication::translate("OptnDbArchive", "DCT_MOT_RESULTS_FILE_HELD_ARCHIVE");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wait is told after a second, well before this time-out; else the hold outlasts the wait only when the
        // test lets go, however loaded the machine.
        apptest::BusyTimeoutScope timeout(c.end == End::TimedOut ? 3000 : 600000);
        m_script.questions.clear();
        m_script.criticals.clear();
        m_script.yesAnswers = {true};
        auto lock = std::make_unique<apptest::HeldFileLock>(loaded(), apptest::HeldFileLock::Exclusive);
        QString shownText;
        bool abortOffered = false;
        bool askedMeanwhile = true;
        {
            LogCapture quiet;
            m_prompts->onArchive();
            auto* progress = m_mainWindow.findChild<ControllersDbLoadingWheelImportExport*>();
            std::unique_ptr<TextAtShow> atShow;
            if (progress != nullptr) {
                atShow = std::make_unique<TextAtShow>(progress);
                eventually([&] { return !atShow->text.isEmpty(); });
                shownText = atShow->text;
                abortOffered = !progress->abortButton()->isHidden();
            }
            askedMeanwhile = !m_script.questions.isEmpty();
            if (c.end == End::Escape && progress != nullptr) {
                QDir().mkpath(QStringLiteral(KELVO_ARTIFACTS_DIR));
                progress->grab().save(QStringLiteral(KELVO_ARTIFACTS_DIR "/archive-check-waits.png"));
                QTest::keyClick(progress, Qt::Key_Escape);
            }
            if (c.end == End::LetGo) {
                lock.reset();
                eventually([&] { return !m_script.questions.isEmpty(); });
            }
            eventually([&] { return !progressShown(); });
        }
        lock.reset();
        EXPECT_TRUE(shownText.contains(note.toHtmlEscaped())) << shownText.toStdString();
        EXPECT_TRUE(abortOffered);
        EXPECT_FALSE(askedMeanwhile);
        EXPECT_FALSE(progressShown());
        EXPECT_EQ(m_script.questions.size(), c.end == End::LetGo ? 1 : 0);
        EXPECT_EQ(m_script.criticals.size(), c.end == End::TimedOut ? 1 : 0)
            << m_script.criticals.join('\n').toStdString();
        if (c.end == End::TimedOut && !m_script.criticals.isEmpty()) {
            EXPECT_TRUE(m_script.criticals.first().contains(
                QCoreApplication::translate("OptnDbArchive", "DCT_MOT_ARCHIVE_CHECK_FILE_HELD")));
        }
        EXPECT_EQ(count(loaded(), "Result_table"), c.end == End::LetGo ? 0 : 60);
        EXPECT_EQ(filesIn(m_archives, QStringLiteral("*")).size(), c.end == End::LetGo ? 1 : 0);
    }
}

// While the archive waits for another program's long read, it lets the file go between its tries: a third program
// goes on reading it all along, each read waiting less than a second.
TEST_F(ApplicationPromptsTest, WhileTheArchiveWaitsForAHeldReadOtherProgramsGoOnReading)
{
    oldResultsOfOne(loaded(), 600);
    archiveOn(m_archives);
    m_script.yesAnswers = {true};
    apptest::HeldReadThread read(loaded());
    read.take();
    const QString note = QCoreApplication::translate("OptnDbArchive", "DCT_MOT_RESULTS_FILE_HELD_ARCHIVE");
    int reads = 0;
    int refused = 0;
    {
        LogCapture quiet;
        m_prompts->onArchive();
        ASSERT_TRUE(eventually([&] {
            auto* progress = m_mainWindow.findChild<ControllersDbLoadingWheelImportExport*>();
            return progress && progress->messageLabel()->text().contains(note.toHtmlEscaped());
        }));
        {
            QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("third"));
            reader.setDatabaseName(loaded());
            reader.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"));
            ASSERT_TRUE(reader.open());
            for (; reads < 12; ++reads) {
                QSqlQuery query(reader);
                if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM Tools_table")) || !query.next())
                    ++refused;
                query.finish();
                QTest::qWait(97);
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("third"));
        read.release();
        EXPECT_TRUE(eventually([&] { return !progressShown(); }));
    }
    EXPECT_EQ(refused, 0) << "of " << reads;
    EXPECT_EQ(count(loaded(), "Result_table"), 0);
}

// Another program's read (BEGIN and a read kept open) taken once the archive's deletions have begun, under the
// program's own busy time-out: the deletion's commit meets it and waits, its pending lock refusing a third program's
// reads from then on, and the box tells the wait within about a second of that moment. Let go, the archive moves on
// and puts every old result in the archive; Abort while it waits stops it at once and tells what it moved, each
// result in one file.
TEST_F(ApplicationPromptsTest, ADeletionThatMeetsAHeldReadTellsTheWaitSoonAndAbortStopsIt)
{
    const int old = 20000;
    const QString title = QCoreApplication::translate("OptnDbArchive", "DCT_MOT_CONTROLLER_ARCHIVE");
    const QString note = QCoreApplication::translate("OptnDbArchive", "DCT_MOT_RESULTS_FILE_HELD_ARCHIVE");
    const auto numbers = [](const QString& file) {
        const QVariantList column = apptest::selectColumn(file, QStringLiteral("SELECT res_resNum FROM Result_table"));
        QSet<int> set;
        for (const QVariant& number : column)
            set.insert(number.toInt());
        return set;
    };
    for (const bool abort : {false, true}) {
        SCOPED_TRACE(abort ? "Abort while it waits" : "the read lets go");
        onlyOldResults(old);
        archiveOn(m_archives);
        m_script.acknowledged.clear();
        m_script.yesAnswers = {true};
        apptest::HeldReadThread read(loaded());
        // A third program reading the file, refused at once by a lock: its first refusal once the read is held is
        // the deletion's commit beginning to wait for that read.
        QElapsedTimer clock;
        std::atomic<bool> polling{false};
        std::atomic<bool> ending{false};
        std::atomic<qint64> refusedAt{-1};
        const QString file = loaded();
        std::thread third([&] {
            const QString name = QStringLiteral("third");
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(file);
                db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
                EXPECT_TRUE(db.open());
                while (!ending) {
                    if (polling && refusedAt < 0) {
                        QSqlQuery query(db);
                        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) || !query.next())
                            refusedAt = clock.elapsed();
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
            }
            QSqlDatabase::removeDatabase(name);
        });
        QPointer<ControllersDbLoadingWheelImportExport> progress;
        qint64 toldAt = -1;
        int moving = -1;
        bool movedOn = false;
        qint64 stoppedMs = -1;
        {
            LogCapture quiet;
            m_prompts->onArchive();
            // Once results have left the file, a later deletion meets the read.
            ASSERT_TRUE(eventually([&] { return count(loaded(), "Result_table") < old; }));
            read.take();
            clock.start();
            polling = true;
            const bool told = eventually([&] {
                progress = m_mainWindow.findChild<ControllersDbLoadingWheelImportExport*>();
                return !progress || progress->messageLabel()->text().contains(note.toHtmlEscaped());
            });
            toldAt = clock.elapsed();
            ASSERT_TRUE(told && progress) << "the archive ended before it met the read";
            moving = progress->progressBar()->value();
            if (abort) {
                QElapsedTimer sinceAbort;
                sinceAbort.start();
                progress->abortButton()->click();
                EXPECT_TRUE(eventually([&] { return !progressShown() && !m_script.acknowledged.isEmpty(); }));
                stoppedMs = sinceAbort.elapsed();
            } else {
                read.release();
                movedOn = eventually([&] {
                    return !progress
                           || (progress->progressBar()->value() > moving
                               && !progress->messageLabel()->text().contains(note.toHtmlEscaped()));
                });
                EXPECT_TRUE(eventually([&] { return !progressShown(); }));
            }
        }
        ending = true;
        third.join();
        read.release();
        ASSERT_GE(refusedAt, 0) << "the deletion never waited for the read";
        if (!kSanitizedBuild) {
            // The commit's wait began once the read was held (the clock's start): its first try lasts the busy
            // time-out. The box tells the wait while that try waits (one told only by the try's refusal comes after
            // it), and Abort ends that try's wait (one that outlasted it would stop at its end).
            const qint64 tryMs = GenericDataBase::busyTimeoutMs();
            EXPECT_LT(toldAt, tryMs) << "told " << toldAt << " ms, waiting since " << refusedAt << " ms";
            if (abort) {
                EXPECT_LT(toldAt + stoppedMs, tryMs) << "stopped " << stoppedMs << " ms after the box told the wait";
            }
        }
        EXPECT_TRUE(m_script.criticals.isEmpty()) << m_script.criticals.join('\n').toStdString();
        const QStringList files = filesIn(m_archives, QStringLiteral("Archive_*.db"));
        ASSERT_EQ(files.size(), 1);
        const QString archive = m_archives + QLatin1Char('/') + files.first();
        const QSet<int> archived = numbers(archive);
        const QSet<int> left = numbers(loaded());
        EXPECT_EQ(archived.size() + left.size(), old);
        EXPECT_TRUE((archived & left).isEmpty());
        EXPECT_EQ(count(archive, "Result_table"), archived.size());
        if (!abort) {
            EXPECT_TRUE(movedOn) << "the counts stood still after the read let go";
            EXPECT_EQ(archived.size(), old);
            continue;
        }
        EXPECT_GT(archived.size(), 0);
        EXPECT_GT(left.size(), 0);
        EXPECT_EQ(m_script.acknowledged,
                  QStringList{title + QStringLiteral(": ")
                              + QCoreApplication::translate("OptnDbArchive", "DCT_MOT_CONTROLLER_ARCHIVE_STOPPED_PART")
                                    .arg(archived.size())
                                    .arg(QDir::toNativeSeparators(archive))
                                    .arg(left.size())});
    }
}

// Yes beside another program's long read with a write waiting behind it (whose pending lock refuses every new
// read): nothing of the archive runs on the window's thread, the wait is told while the connections' busy time-out
// has not passed (it outlasts the test), and the archive ends once the file is free, as it would alone.
TEST_F(ApplicationPromptsTest, AnArchiveBesideAReadAndAWriteWaitingBehindItRunsNothingOnTheWindowsThread)
{
    apptest::BusyTimeoutScope outlastsTheTest(600000);
    oldResultsOfOne(loaded(), 600);
    archiveOn(m_archives);
    m_script.yesAnswers = {true};
    const QString note = QCoreApplication::translate("OptnDbArchive", "DCT_MOT_RESULTS_FILE_HELD_ARCHIVE");
    apptest::HeldReadBesideACommit held(loaded());
    bool asked = false;
    bool told = false;
    QStringList texts;
    int onWindowsThread = 0;
    {
        LogCapture quiet;
        // Whether a result is due is read while the file is free; the file is held as the user answers, before
        // the run hears the answer: the yes meets the held file.
        const auto answered = QObject::connect(m_prompts.get(), &ApplicationPrompts::sg_doArchiveAnswer, [&] {
            asked = true;
            held.begin();
        });
        apptest::GuiThreadStatements::take();
        m_prompts->onArchive();
        EXPECT_TRUE(eventually([&] { return asked; }));
        told = eventually([&] {
            auto* progress = m_mainWindow.findChild<ControllersDbLoadingWheelImportExport*>();
            return progress && progress->messageLabel()->text().contains(note.toHtmlEscaped());
        });
        QObject::disconnect(answered);
        held.release();
        EXPECT_TRUE(held.finish());
        EXPECT_TRUE(eventually([&] { return !progressShown(); }));
        onWindowsThread = apptest::GuiThreadStatements::take(&texts);
        if (!told)
            std::cerr << quiet.text();
    }
    EXPECT_TRUE(asked);
    EXPECT_TRUE(told);
    EXPECT_EQ(onWindowsThread, 0) << texts.join('\n').toStdString();
    EXPECT_TRUE(m_script.criticals.isEmpty()) << m_script.criticals.join('\n').toStdString();
    EXPECT_EQ(count(loaded(), "Result_table"), 0);
    const QStringList files = filesIn(m_archives, QStringLiteral("*"));
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(count(m_archives + QLatin1Char('/') + files.first(), "Result_table"), 600);
}

TEST_F(ApplicationPromptsTest, AnArchiveDatabaseIsNeverArchived)
{
    results({13, 1});
    ASSERT_TRUE(Datas::setDbType(loaded(), TYPE_DATABASE_ARCHIVE));
    archiveOn(m_archives);
    m_prompts->onArchive();
    EXPECT_TRUE(eventually([&] { return !progressShown(); }));
    EXPECT_TRUE(m_script.questions.isEmpty());
    EXPECT_EQ(count(loaded(), "Result_table"), 2);
}

// What a killed archive run left (a batch in both files, the archive under its unfinished name) is finished on a
// worker under the wait box: the loop goes on while the finishing waits for another program's write lock on the
// results file, the outcome is told once it is done, and the archive is offered after it.
TEST_F(ApplicationPromptsTest, AnUnfinishedArchiveIsFinishedUnderTheWaitBoxAndToldAtItsEnd)
{
    shelltest::EnglishTranslation english;
    const QString archive = killedArchiveOfThree();
    ASSERT_FALSE(HasFatalFailure());
    const auto boxes = [this] { return m_mainWindow.findChildren<LoadingWheel*>(); };
    const QString name = QStringLiteral("another program");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        other.setDatabaseName(loaded());
        ASSERT_TRUE(other.open());
        QSqlQuery hold(other);
        ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        m_prompts->finishUnfinishedArchives();
        m_prompts->onArchive();
        bool ticked = false;
        QTimer::singleShot(50, [&ticked] { ticked = true; });
        EXPECT_TRUE(eventually([&] { return ticked; }));
        ASSERT_EQ(boxes().size(), 1);
        EXPECT_TRUE(boxes().first()->isVisible());
        EXPECT_EQ(boxes().first()->messageLabel()->text(), QStringLiteral("Updating the database..."));
        EXPECT_TRUE(m_script.acknowledged.isEmpty());
        EXPECT_TRUE(m_script.questions.isEmpty()) << "the archive is offered after the finishing";
        hold.exec(QStringLiteral("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase(name);
    EXPECT_TRUE(eventually([&] { return boxes().isEmpty() && !m_script.acknowledged.isEmpty(); }));
    ASSERT_EQ(m_script.acknowledged.size(), 1);
    EXPECT_TRUE(m_script.acknowledged.first().contains(QStringLiteral("has been given its name")))
        << m_script.acknowledged.first().toStdString();
    EXPECT_TRUE(m_script.acknowledged.first().contains(QDir::toNativeSeparators(archive)));
    EXPECT_TRUE(eventually([&] { return m_script.questions.size() == 1; }));
    EXPECT_EQ(filesIn(m_archives, QStringLiteral("*")), QStringList{QFileInfo(archive).fileName()});
    EXPECT_EQ(count(loaded(), "Result_table"), 1);
    EXPECT_EQ(count(loaded(), "Tools_table"), 1);
    EXPECT_EQ(count(archive, "Result_table"), 2);
}

// A killed archive that lacks the template's indexes gets them before its name: while each is made, the start's wait
// box tells which of how many and its share, as the run's progress does. The finishing is held before each index
// until its text has been seen.
TEST_F(ApplicationPromptsTest, TheStartsFinishingTellsTheArchivesIndexesAsItMakesThem)
{
    shelltest::EnglishTranslation english;
    const QString archive = killedArchiveOfThree();
    ASSERT_FALSE(HasFatalFailure());
    const QString partial = OptnDbArchiveMove::unfinishedName(archive);
    const QVariantList indexes = apptest::selectColumn(
        partial, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"));
    ASSERT_GE(indexes.size(), 2);
    QStringList drops;
    for (const QVariant& index : indexes)
        drops << QStringLiteral("DROP INDEX ") + index.toString();
    apptest::runSql(partial, drops);
    const int total = indexes.size();
    // The index the finishing is held before (made of them told), and the test's leave to go on; shared with the
    // finishing's thread, which may outlive the test's body after a failure.
    struct Hold {
        std::atomic<int> at{-1};
        QSemaphore goOn;
    };
    const auto hold = std::make_shared<Hold>();
    std::atomic<int>& heldAt = hold->at;
    QSemaphore& goOn = hold->goOn;
    m_prompts->setFinishingIndexesHook([hold, total](int made, int of) {
        if (of != total || made >= total)
            return;
        hold->at = made;
        hold->goOn.tryAcquire(1, 30000);
        hold->at = -1;
    });
    const auto boxes = [this] { return m_mainWindow.findChildren<LoadingWheel*>(); };
    m_prompts->finishUnfinishedArchives();
    for (int made = 0; made < total; ++made) {
        const QString expected
            = QStringLiteral("The archive's indexes are being made (%1 of %2: 0%)...").arg(made + 1).arg(total);
        if (!eventually([&] {
                return heldAt == made && boxes().size() == 1 && boxes().first()->messageLabel()->text() == expected;
            })) {
            ADD_FAILURE() << expected.toStdString() << " not told: "
                          << (boxes().isEmpty() ? std::string()
                                                : boxes().first()->messageLabel()->text().toStdString());
            break;
        }
        goOn.release();
    }
    // The rest let go at once, also after a failure (the hook's locals outlive the finishing).
    goOn.release(total);
    EXPECT_TRUE(eventually([&] { return !m_prompts->isFinishingArchives() && boxes().isEmpty(); }));
    ASSERT_EQ(m_script.acknowledged.size(), 1);
    EXPECT_TRUE(m_script.acknowledged.first().contains(QStringLiteral("has been given its name")))
        << m_script.acknowledged.first().toStdString();
    EXPECT_EQ(apptest::selectColumn(archive, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' "
                                                            "AND sql IS NOT NULL"))
                  .value(0)
                  .toInt(),
              total);
}

// Another program holds a read of the results file across several busy time-outs (shortened here) while the start
// finishes a killed archive: the wait box says that the finishing waits and offers Abort. Once the read ends the
// archive is finished and told; Escape instead stops the finishing, which leaves the rest with its marker, says so,
// and the next start finishes it.
TEST_F(ApplicationPromptsTest, AFinishingBesideAHeldReadSaysItWaitsAndEscapeLeavesTheRestToTheNextStart)
{
    shelltest::EnglishTranslation english;
    apptest::BusyTimeoutScope timeout(100);
    archiveOn(m_archives);
    const QString archive = m_archives + QStringLiteral("/Archive_test_01_01_2024_00_00_00.db");
    const auto boxes = [this] { return m_mainWindow.findChildren<LoadingWheel*>(); };
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape while it waits" : "the read ends");
        // A start of its own (the answer No of the first holds for its run).
        m_prompts.reset(new ApplicationPrompts(&m_script));
        m_prompts->setMainWindow(&m_mainWindow);
        archiveOn(m_archives);
        apptest::runSql(loaded(),
                        {QStringLiteral("DELETE FROM Result_table"), QStringLiteral("DELETE FROM Tools_table"),
                         QStringLiteral("DELETE FROM CurvesResults_table")});
        QFile::remove(archive);
        results({13, 13, 13});
        m_script.acknowledged.clear();
        const QString partial = OptnDbArchiveMove::unfinishedName(archive);
        killedArchive(archive);
        ASSERT_FALSE(HasFatalFailure());
        apptest::HeldReadThread read(loaded());
        read.take();
        m_prompts->finishUnfinishedArchives();
        // A transfer ends meanwhile: the archive is offered after the finishing, unless the user stopped it.
        m_script.questions.clear();
        m_prompts->onArchive();
        const QString waits = QStringLiteral("Another program holds the results file: the archive waits until it is "
                                             "free...");
        ASSERT_TRUE(eventually([&] { return boxes().size() == 1 && boxes().first()->messageLabel()->text() == waits; }))
            << (boxes().isEmpty() ? std::string() : boxes().first()->messageLabel()->text().toStdString());
        LoadingWheel* box = boxes().first();
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(box->abortButton()->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), box);
        // Several busy time-outs.
        QTest::qWait(5 * 100);
        if (escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            read.release();
        EXPECT_TRUE(eventually([&] { return boxes().isEmpty() && !m_prompts->isFinishingArchives(); }));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        read.release();
        if (escape)
            QTest::qWait(1000);
        else
            EXPECT_TRUE(eventually([&] { return !m_script.questions.isEmpty(); }));
        EXPECT_EQ(m_script.questions.size(), escape ? 0 : 1);
        if (escape) {
            ASSERT_EQ(m_script.acknowledged.size(), 1);
            EXPECT_TRUE(
                m_script.acknowledged.first().contains(QStringLiteral("was stopped; the next start finishes it")))
                << m_script.acknowledged.first().toStdString();
            EXPECT_TRUE(QFileInfo::exists(OptnDbArchiveMove::movingName(archive)));
            EXPECT_EQ(count(loaded(), "Result_table"), 3);
            EXPECT_EQ(count(partial, "Result_table"), 2);
            // The next start.
            m_script.acknowledged.clear();
            m_prompts->finishUnfinishedArchives();
            EXPECT_TRUE(eventually([&] { return !m_prompts->isFinishingArchives(); }));
        }
        ASSERT_EQ(m_script.acknowledged.size(), 1);
        EXPECT_TRUE(m_script.acknowledged.first().contains(QStringLiteral("has been given its name")))
            << m_script.acknowledged.first().toStdString();
        EXPECT_TRUE(m_script.criticals.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(OptnDbArchiveMove::movingName(archive)));
        EXPECT_EQ(filesIn(m_archives, QStringLiteral("*")), QStringList{QFileInfo(archive).fileName()});
        EXPECT_EQ(count(loaded(), "Result_table"), 1);
        EXPECT_EQ(count(archive, "Result_table"), 2);
    }
}

// The program's end while the finishing waits for another program's read does not wait for the read: the finishing
// stops there and leaves the rest, with its marker, to the next start (the read is let go once the end is over,
// or after 20 s by a thread of its own, which fails the test).
TEST_F(ApplicationPromptsTest, TheProgramsEndWhileAFinishingWaitsForAHeldReadDoesNotWaitForIt)
{
    shelltest::EnglishTranslation english;
    apptest::BusyTimeoutScope timeout(100);
    const QString archive = m_archives + QStringLiteral("/Archive_test_01_01_2024_00_00_00.db");
    apptest::HeldReadThread read(loaded());
    finishBesideAHeldRead(archive, read);
    ASSERT_FALSE(HasFatalFailure());
    const auto boxes = [this] { return m_mainWindow.findChildren<LoadingWheel*>(); };
    ASSERT_TRUE(eventually([&] { return boxes().size() == 1 && boxes().first()->abortButton()->isVisible(); }));
    QSemaphore ended;
    std::atomic<bool> releasedFirst{false};
    std::thread releaser([&] {
        if (!ended.tryAcquire(1, 20000))
            releasedFirst = true;
        read.release();
    });
    m_prompts.reset();
    ended.release();
    releaser.join();
    EXPECT_FALSE(releasedFirst) << "the end waited for the other program's read";
    EXPECT_TRUE(QFileInfo::exists(OptnDbArchiveMove::movingName(archive)));
    EXPECT_EQ(count(loaded(), "Result_table"), 3);
}

// A finishing beside another program's read of the results file that outlasts the wait's bound of busy time-outs
// (shortened here) gives up: the error box names the held file, and the rest is left, with its marker, to the next
// start.
TEST_F(ApplicationPromptsTest, AFinishingBesideAReadHeldPastItsBoundGivesUpNamingTheFile)
{
    shelltest::EnglishTranslation english;
    apptest::BusyTimeoutScope timeout(100);
    const QString archive = m_archives + QStringLiteral("/Archive_test_01_01_2024_00_00_00.db");
    apptest::HeldReadThread read(loaded());
    finishBesideAHeldRead(archive, read);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(eventually([&] { return !m_script.criticals.isEmpty(); }));
    read.release();
    EXPECT_TRUE(eventually([&] { return m_mainWindow.findChildren<LoadingWheel*>().isEmpty(); }));
    ASSERT_EQ(m_script.criticals.size(), 1);
    EXPECT_TRUE(m_script.criticals.first().contains(QDir::toNativeSeparators(loaded())))
        << m_script.criticals.first().toStdString();
    EXPECT_TRUE(QFileInfo::exists(OptnDbArchiveMove::movingName(archive)));
    EXPECT_EQ(count(loaded(), "Result_table"), 3);
}

// What the finishing keeps is told in the error box: an unfinished archive whose results file is not there any more
// stays as it is, under its unfinished name, with its marker.
TEST_F(ApplicationPromptsTest, AnUnfinishedArchiveOfAResultsFileNotThereIsKeptAndTold)
{
    shelltest::EnglishTranslation english;
    results({13});
    archiveOn(m_archives);
    const QString archive = m_archives + QStringLiteral("/Archive_test_01_01_2024_00_00_00.db");
    const QString partial = OptnDbArchiveMove::unfinishedName(archive);
    apptest::copyTemplate(partial);
    ASSERT_TRUE(Datas::setDbType(partial, TYPE_DATABASE_ARCHIVE));
    {
        QFile marker(OptnDbArchiveMove::movingName(archive));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.write(m_folder.file(QStringLiteral("gone.db")).toUtf8() + "\n0\n1\n");
    }
    m_prompts->finishUnfinishedArchives();
    EXPECT_TRUE(eventually([&] { return !m_script.criticals.isEmpty(); }));
    ASSERT_EQ(m_script.criticals.size(), 1);
    EXPECT_TRUE(m_script.criticals.first().contains(QStringLiteral("is not there or is another file now")))
        << m_script.criticals.first().toStdString();
    EXPECT_TRUE(m_script.criticals.first().contains(QDir::toNativeSeparators(partial)));
    EXPECT_TRUE(QFileInfo::exists(partial));
    EXPECT_TRUE(QFileInfo::exists(OptnDbArchiveMove::movingName(archive)));
}

// An unfinished archive beside a journal that cannot be its own is left as it is with it, and told in the error box
// as the opening of such a file tells it, naming both; the results stay in the results file.
TEST_F(ApplicationPromptsTest, AnUnfinishedArchiveBesideAJournalNotItsOwnIsLeftAndTold)
{
    shelltest::EnglishTranslation english;
    const QString archive = killedArchiveOfThree();
    ASSERT_FALSE(HasFatalFailure());
    const QString partial = OptnDbArchiveMove::unfinishedName(archive);
    const QString journal = partial + QStringLiteral("-journal");
    const QByteArray journalBytes = apptest::foreignJournalBeside(partial, m_folder.file(QStringLiteral("other")));
    const apptest::FileState before = apptest::fileState(partial);
    {
        LogCapture quiet;
        m_prompts->finishUnfinishedArchives();
        EXPECT_TRUE(eventually([&] { return !m_prompts->isFinishingArchives(); }));
    }
    ASSERT_EQ(m_script.criticals.size(), 1);
    const QString told = m_script.criticals.first();
    EXPECT_TRUE(told.contains(QStringLiteral("The journal %1 beside the database %2 is not the one of this file")
                                  .arg(QDir::toNativeSeparators(journal), QDir::toNativeSeparators(partial))))
        << told.toStdString();
    EXPECT_TRUE(m_script.acknowledged.isEmpty());
    EXPECT_TRUE(apptest::fileState(partial) == before);
    EXPECT_EQ(apptest::fileState(journal).bytes, journalBytes);
    EXPECT_TRUE(QFileInfo::exists(OptnDbArchiveMove::movingName(archive)));
    EXPECT_EQ(count(loaded(), "Result_table"), 3);
}

TEST_F(ApplicationPromptsTest, TransferQuestionsCarryTheirTextsAndTheAnswers)
{
    QSignalSpy updates(m_prompts.get(), &ApplicationPrompts::sg_ControllerUpdateAnswer);
    QSignalSpy battery(m_prompts.get(), &ApplicationPrompts::sg_lowBatteryAnswer);
    m_script.yesAnswers = {true, false, true};
    m_prompts->onControllerUpdateRequest(QStringLiteral("Plant/Line 1/Station/C1"));
    m_prompts->onControllerUpdateRequest(QStringLiteral("Plant/Line 2"));
    m_prompts->onLowBatteryRequest(berthInfo());
    auto shown = [](const char* key) { return QCoreApplication::translate("QObject", key); };
    const QString title = shown("DCT_MOT_INFORMATION") + QStringLiteral(": ");
    auto update = [&](const char* path) {
        return title + shown("DCT_MOT_SYSTEM_ALREADY_EXISTS") + QLatin1Char('\n') + QLatin1String(path)
               + QLatin1Char('\n') + shown("DCT_MOT_DO_YOU_WANT_UPDATE");
    };
    EXPECT_EQ(m_script.questions, (QStringList{update("Plant/Line 1/Station/C1"), update("Plant/Line 2"),
                                               title + shown("DCT_MOT_BATTERY_LEVEL_IS_LOW") + QLatin1Char('\n')
                                                   + shown("DCT_MOT_DO_YOU_WANT_CONTINUE")}));
    ASSERT_EQ(updates.count(), 2);
    EXPECT_TRUE(updates.at(0).first().toBool());
    EXPECT_FALSE(updates.at(1).first().toBool());
    ASSERT_EQ(battery.count(), 1);
    EXPECT_TRUE(battery.first().first().toBool());
    EXPECT_TRUE(m_script.defaults.first());
}

TEST_F(ApplicationPromptsTest, ClosingTheConfigurationWindowEndsTheProgramOnlyWithoutAShownMainWindow)
{
    for (bool mainShown : {true, false}) {
        QWidget confWindow;
        confWindow.show();
        m_mainWindow.setVisible(mainShown);
        m_prompts->setConfigurationWindow(&confWindow);
        QTimer::singleShot(0, m_prompts.get(), &ApplicationPrompts::onConfExit);
        // Ends a loop that the slot left running; stopped before it could end a later one.
        QTimer fallback;
        fallback.setSingleShot(true);
        QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        fallback.start(200);
        const int code = QCoreApplication::exec();
        fallback.stop();
        EXPECT_EQ(code, mainShown ? 7 : 0) << mainShown;
        EXPECT_TRUE(confWindow.isHidden());
    }
}

} // namespace
