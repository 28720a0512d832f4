// The boxes of the start-up, told by the start-up's own program on its console while the read of the controllers
// tree is held on its worker: none comes before the tree is filled; the size warning is the start's own file's, while
// it is still open (the user may have opened another one while the tree was read); a quit asked in one of the boxes
// ends what the start asks.
#include "ShellTestSupport.h"

#include "DesktopSession.h"
#include "EventWait.h"
#include "ResultsDatabaseMaker.h"

#include "maintenance/OptnDbArchiveMove.h"
#include "maintenance/ParamOptnDbArchive.h"
#include "settings/Settings.h"

#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <tuple>

namespace {

// A data folder whose results file holds results due for the archive, with the automatic archive switched on; one
// for each row of a table, in a folder of its own.
class StartBoxes : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    void prepare(int row)
    {
        m_home = m_dir.path() + QStringLiteral("/row%1").arg(row);
        QDir().mkpath(m_home + QStringLiteral("/work"));
        QDir().mkpath(m_home + QStringLiteral("/archives"));
        QDir().mkpath(data() + QStringLiteral("/DataBases"));
        ResultsDatabaseMaker::Sizes sizes;
        sizes.controllers = 1;
        sizes.places = 1;
        sizes.controller = SimulatedControllerData::Sizes::resultsOnly(1, 1, 10);
        QString error;
        ASSERT_TRUE(ResultsDatabaseMaker::make(results(), 17, sizes, error)) << error.toStdString();
        ParamOptnDbArchive archive;
        archive.m_bActivateEnableTrigger = true;
        archive.m_sArchiveDirectory = m_home + QStringLiteral("/archives");
        ASSERT_TRUE(QFile::copy(Settings::templatePath(), settings()));
        QFile(settings()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        const QString name = QStringLiteral("start-boxes");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            for (const auto& [file, statement, value] :
                 {std::make_tuple(results(), QStringLiteral("UPDATE Result_table SET res_date = :value"),
                                  QVariant(QStringLiteral("2024-06-01T10:00:00"))),
                  std::make_tuple(settings(), QStringLiteral("UPDATE SoftParameters SET soft_paramArchive = :value"),
                                  QVariant(encodeHexText(archive.toXml())))}) {
                db.setDatabaseName(file);
                ASSERT_TRUE(db.open()) << file.toStdString();
                QSqlQuery query(db);
                ASSERT_TRUE(query.prepare(statement)) << query.lastError().text().toStdString();
                query.bindValue(QStringLiteral(":value"), value);
                ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
                query.finish();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(name);
    }

    QString data() const { return m_home + QStringLiteral("/share/Kelvo"); }
    QString results() const { return data() + QStringLiteral("/DataBases/datas.db"); }
    QString settings() const { return data() + QStringLiteral("/DataBases/settings.db"); }
    // Another results file, of the template, made in the work folder.
    QString makeOtherFile()
    {
        const QString path = m_home + QStringLiteral("/work/other.db");
        apptest::copyTemplate(path);
        return path;
    }

    // The start-up's program run with these words after "start-boxes" to its end: what it printed (empty when it
    // did not end with 0, which the test is told).
    QList<QByteArray> startBoxes(const QStringList& words, const std::string& row)
    {
        QProcess child;
        QProcessEnvironment environment = XvfbTest::privateEnvironment(m_home);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("KELVO_DATA_DIR"), data());
        child.setProcessEnvironment(environment);
        child.setWorkingDirectory(m_home + QStringLiteral("/work"));
        child.start(QStringLiteral(KELVO_APP_CHILD), QStringList{QStringLiteral("start-boxes")} + words
                                                         + QStringList{QStringLiteral("--quit-after-start")});
        QByteArray output;
        const bool ended = child.waitForStarted(XvfbTest::kWaitMs)
                           && EventWait::until(
                               [&] {
                                   output += child.readAllStandardOutput();
                                   return child.state() == QProcess::NotRunning;
                               },
                               XvfbTest::withinTestLimitMs(120000));
        output += child.readAllStandardOutput();
        const std::string told = row + ": " + output.toStdString() + "; "
                                 + child.readAllStandardError().right(2000).toStdString();
        if (!ended)
            XvfbTest::endProcess(child);
        EXPECT_TRUE(ended) << told;
        EXPECT_EQ(child.exitCode(), 0) << told;
        return ended && child.exitCode() == 0 ? output.split('\n') : QList<QByteArray>();
    }
    // The boxes among what the program printed, each as "<title>: <text>".
    static QList<QByteArray> boxes(const QList<QByteArray>& said)
    {
        QList<QByteArray> told;
        for (const QByteArray& line : said)
            if (line.startsWith("box: "))
                told << line.mid(5);
        return told;
    }
    // Whether every box came once the tree was filled (none before it was let go, none beside a tree read).
    static bool allAfterTheTree(const QList<QByteArray>& said)
    {
        const int held = said.indexOf("tree held");
        for (int i = 0; i < said.size(); ++i)
            if (said.at(i).startsWith("box: ") && (i < held || said.at(i).endsWith("(a tree is read)")))
                return false;
        return held >= 0;
    }
    static int countHolding(const QList<QByteArray>& lines, const char* part)
    {
        return static_cast<int>(std::count_if(lines.cbegin(), lines.cend(),
                                              [part](const QByteArray& line) { return line.contains(part); }));
    }
    // The index of the first line holding part; -1 when none does.
    static int indexHolding(const QList<QByteArray>& lines, const char* part)
    {
        const auto at = std::find_if(lines.cbegin(), lines.cend(),
                                     [part](const QByteArray& line) { return line.contains(part); });
        return at == lines.cend() ? -1 : static_cast<int>(at - lines.cbegin());
    }

    QTemporaryDir m_dir;
    QString m_home;
};

constexpr qint64 kGiB = 1073741824;
constexpr const char* kWarned = "1024.0"; // the size text of the warning on a file of 1 GiB
constexpr const char* kArchiveQuestion = "Archiving of the database is needed";
constexpr const char* kStartupTold = "what the start-up did";
constexpr const char* kUnfinished = "Archive_01_01_2025_10_00_00.db";

// The start's size warning comes once the tree is filled, for the start's own file while it is still the one open;
// a file the user opened while the tree was read is warned about by its own load alone: the menu's load of a
// database warns as it is asked, an opening as of a recent file or an archive never does. The entry's message last.
TEST_F(StartBoxes, TheSizeWarningIsTheStartsOwnFileWhileItIsOpen)
{
    const struct {
        const char* name;
        bool startsLarge;
        int opened; // 0: none, 1: a small file, 2: a file of 1 GiB
        bool throughTheMenu;
        int startWarned;
        int menuWarned;
    } rows[] = {
        {"the start's file of 1 GiB", true, 0, false, 1, 0},
        {"the start's file of 1 GiB, a small one opened while the tree is read", true, 1, false, 0, 0},
        {"a file of 1 GiB opened while the tree is read", false, 2, false, 0, 0},
        {"a file of 1 GiB loaded through the menu while the tree is read", false, 2, true, 0, 1},
    };
    for (const auto& row : rows) {
        prepare(static_cast<int>(&row - rows));
        if (HasFatalFailure())
            return;
        if (row.startsLarge)
            apptest::growDatabasePages(results(), kGiB);
        QStringList words;
        if (row.opened != 0) {
            const QString other = makeOtherFile();
            if (row.opened == 2)
                apptest::growDatabasePages(other, kGiB);
            words << QString::fromLatin1(row.throughTheMenu ? "load" : "open") << other;
        }
        QList<QByteArray> said = startBoxes(words, row.name);
        const std::string printed = std::string(row.name) + ": " + said.join('|').toStdString();
        // The menu's own warning, told as its load is asked while the tree is read.
        const int before = said.size();
        said.erase(std::remove_if(said.begin(), said.end(),
                                  [](const QByteArray& line) {
                                      return line.startsWith("box: ") && line.contains(kWarned)
                                             && line.endsWith("(a tree is read)");
                                  }),
                   said.end());
        EXPECT_EQ(before - said.size(), row.menuWarned) << printed;
        const QList<QByteArray> told = boxes(said);
        EXPECT_TRUE(allAfterTheTree(said)) << printed;
        EXPECT_EQ(countHolding(told, kWarned), row.startWarned) << printed;
        // The archive is offered for the start's file alone, after the warning.
        EXPECT_EQ(countHolding(told, kArchiveQuestion), row.opened == 0 ? 1 : 0) << printed;
        if (row.opened == 0) {
            EXPECT_LT(indexHolding(told, kWarned), indexHolding(told, kArchiveQuestion)) << printed;
        }
        EXPECT_TRUE(!told.isEmpty() && told.last().contains(kStartupTold)) << printed;
    }
}

// The quit command given in a box of the start (as Ctrl+Q typed in it): the box ends, and nothing more of the start
// is asked, begun or told; the program ends with 0.
TEST_F(StartBoxes, AQuitInABoxOfTheStartEndsWhatTheStartAsks)
{
    const struct {
        const char* name;
        const char* quitAt;
    } rows[] = {
        {"in the size warning", kWarned},
        {"in the box that tells what became of an unfinished archive", kUnfinished},
        {"in the archive question", kArchiveQuestion},
    };
    for (const auto& row : rows) {
        prepare(static_cast<int>(&row - rows));
        if (HasFatalFailure())
            return;
        apptest::growDatabasePages(results(), kGiB);
        // What an archive run killed before its first batch left: the archive's file in the making, without a
        // result.
        apptest::copyTemplate(OptnDbArchiveMove::unfinishedName(m_home + QStringLiteral("/archives/") + kUnfinished));
        const QList<QByteArray> said = startBoxes({QStringLiteral("quit-at"), QString::fromLatin1(row.quitAt)},
                                                  row.name);
        const std::string printed = std::string(row.name) + ": " + said.join('|').toStdString();
        const QList<QByteArray> told = boxes(said);
        EXPECT_TRUE(allAfterTheTree(said)) << printed;
        ASSERT_FALSE(told.isEmpty()) << printed;
        EXPECT_TRUE(told.last().contains(row.quitAt)) << printed;
        EXPECT_EQ(countHolding(told, row.quitAt), 1) << printed;
        EXPECT_EQ(said.count("quit"), 1) << printed;
        // (a question the quit ended was answered No)
        EXPECT_EQ(said.count("quit with no archive run"), 1) << printed;
        EXPECT_EQ(countHolding(told, kStartupTold), 0) << printed;
    }
}

} // namespace
