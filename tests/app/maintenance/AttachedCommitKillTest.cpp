// Another program's commit over the results file and a file it attached, killed at each step of it (the files taken
// as the kill hook's watch sees them before each step): the program starts on what the kill left, and the commit
// is then in both files or in none, as SQLite's own playback of the two files leaves them, and nothing is left
// beside them that SQLite's playback would not leave (the program takes away a super-journal that no journal names
// whole, which SQLite leaves), beside the other file just what it leaves.
#include "AppTestSupport.h"
#include "CrashStates.h"
#include "ScriptedStart.h"

#include "database/Datas.h"

#include <QDir>
#include <QFileInfo>

#include <iostream>

namespace {

TEST(AttachedCommitKill, TheProgramStartsAfterAKillAtEachStepOfACommitOverTheResultsFileAndAnother)
{
    const apptest::DataFolder folder;
    const QString results = Datas::defaultDataBasePath();
    const QString dataBases = QFileInfo(results).absolutePath();
    const QString other = dataBases + QStringLiteral("/other.db");
    ASSERT_TRUE(QDir().mkpath(dataBases));
    apptest::copyTemplate(results);
    ASSERT_TRUE(apptest::sqliteRuns(other, {QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)")}));
    const auto rows = [](const QString& table, const QString& columns, const QString& values) {
        return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60) "
                              "INSERT INTO %1 (%2) SELECT %3 FROM n")
            .arg(table, columns, values);
    };
    const QStringList files{results, other};
    const QStringList tables{QStringLiteral("Factory_table"), QStringLiteral("t")};
    const QList<int> before = apptest::rowsOfEach(files, tables);
    // Pages spill into both files before the commit: both journals are hot from the first of them on.
    const std::vector<apptest::FolderFiles> states = apptest::crashStates(
        results, {QStringLiteral("PRAGMA cache_size = 5"), QStringLiteral("ATTACH '%1' AS other").arg(other),
                  QStringLiteral("BEGIN"),
                  rows(QStringLiteral("Factory_table"), QStringLiteral("fact_name, fact_description"),
                       QStringLiteral("'F' || i || hex(randomblob(60)), hex(randomblob(60))")),
                  rows(QStringLiteral("other.t"), QStringLiteral("v"), QStringLiteral("hex(randomblob(120))")),
                  QStringLiteral("COMMIT")});
    const QList<int> after = apptest::rowsOfEach(files, tables);
    ASSERT_NE(before, after);
    const auto leftBeside = [&dataBases] {
        return QDir(dataBases).entryList({QStringLiteral("*-journal"), QStringLiteral("*-mj*")}, QDir::Files);
    };
    int removedSuperJournals = 0; // that SQLite's playback leaves
    for (size_t step = 0; step < states.size(); ++step) {
        SCOPED_TRACE("killed before step " + std::to_string(step) + " of " + std::to_string(states.size()));
        apptest::putBack(dataBases, states[step]);
        const QList<int> played = apptest::rowsOfEach(files, tables);
        EXPECT_TRUE(played == before || played == after) << "SQLite's own playback";
        const QStringList playedLeft = leftBeside();
        apptest::putBack(dataBases, states[step]);
        const apptest::ScriptedStart program = apptest::startAnalyzer(QStringLiteral(KELVO_ANALYZER_PROGRAM),
                                                                      folder.path());
        EXPECT_TRUE(program.finished);
        EXPECT_FALSE(program.crashed);
        EXPECT_EQ(program.exitCode, 0) << program.told.toStdString();
        EXPECT_FALSE(QFileInfo::exists(results + QStringLiteral("-journal")));
        EXPECT_EQ(apptest::rowsOfEach(files, tables), played);
        const QStringList left = leftBeside();
        for (const QString& name : left)
            EXPECT_TRUE(playedLeft.contains(name)) << name.toStdString();
        EXPECT_EQ(left.filter(QStringLiteral("other.db")), playedLeft.filter(QStringLiteral("other.db")));
        removedSuperJournals += playedLeft.filter(QStringLiteral("-mj")).size()
                                - left.filter(QStringLiteral("-mj")).size();
    }
    EXPECT_GT(removedSuperJournals, 0);
    std::cout << "[ killed   ] a commit over two files: " << states.size()
              << " steps, the program started after each; it removed " << removedSuperJournals
              << " super-journals that SQLite leaves" << std::endl;
}

} // namespace
