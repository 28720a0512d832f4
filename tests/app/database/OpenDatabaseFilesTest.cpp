#include "database/OpenDatabaseFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// The folders d and e/f in root, and the link d/linkdir to e/f: "d/linkdir/.." is e. base: root's path and a slash.
bool linkedFolders(const QTemporaryDir& root, QString& base)
{
    base = root.path() + QLatin1Char('/');
    return root.isValid() && QDir(root.path()).mkpath(QStringLiteral("d"))
           && QDir(root.path()).mkpath(QStringLiteral("e/f"))
           && QFile::link(base + QStringLiteral("e/f"), base + QStringLiteral("d/linkdir"));
}

// The files beside a database are told by the names the system resolves, as SQLite's writer reaches them: a ".."
// after a link to a folder leads to the folder above the link's target, not back to the link's own folder. The
// journal of a database in rollback mode is not there until a transaction writes it; once it is, the name told
// before is that journal.
TEST(OpenDatabaseFiles, ACompanionIsToldByTheNameTheSystemResolves)
{
    QTemporaryDir root;
    QString base;
    ASSERT_TRUE(linkedFolders(root, base));
    // A link written relative to its folder, through the folder link and "..", to a log that is not there yet.
    ASSERT_EQ(::symlink("linkdir/../x.db-wal", QFile::encodeName(base + QStringLiteral("d/wal-link")).constData()), 0);
    const QString database = base + QStringLiteral("e/x.db");
    const QString connection = QStringLiteral("companion-check");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE t(a)")));
        const struct {
            const char* what;
            QString path;
            bool companion;
        } cases[] = {
            {"a journal not there yet, through a folder link and ..",
             base + QStringLiteral("d/linkdir/../x.db-journal"), true},
            {"a link through a folder link and .. to a log not there yet", base + QStringLiteral("d/wal-link"), true},
            {"the same name in the link's own folder", base + QStringLiteral("d/x.db-journal"), false},
            {"a database whose name merely ends as a journal's", base + QStringLiteral("e/y.db-journal"), false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(OpenDatabaseFiles::names({database}, c.path, false), c.companion);
        }
        // SQLite's own journal, written now, is the file that the first name leads to.
        ASSERT_TRUE(query.exec(QStringLiteral("BEGIN IMMEDIATE")));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO t VALUES (randomblob(8192))")));
        ASSERT_TRUE(QFileInfo::exists(database + QStringLiteral("-journal")));
        EXPECT_TRUE(QFileInfo::exists(cases[0].path));
        EXPECT_TRUE(OpenDatabaseFiles::names({database}, cases[0].path, false));
        EXPECT_FALSE(QFileInfo::exists(cases[2].path));
        ASSERT_TRUE(query.exec(QStringLiteral("ROLLBACK")));
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

// A file opened by a path with a ".." after a link to a folder is held by the file SQLite opened, the one above the
// link's target: that file and the journal SQLite writes beside it are told as held, the name in the link's own
// folder is not (it was, and the file SQLite had open was not).
TEST(OpenDatabaseFiles, AFileOpenedThroughALinkAndDotDotIsHeldAsTheFileSQLiteOpened)
{
    QTemporaryDir root;
    QString base;
    ASSERT_TRUE(linkedFolders(root, base));
    const QString opened = base + QStringLiteral("d/linkdir/../x.db");
    const QString connection = QStringLiteral("dotdot-hold");
    {
        const OpenDatabaseFiles::Hold held(opened);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(opened);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE t(a)")));
        ASSERT_TRUE(query.exec(QStringLiteral("BEGIN IMMEDIATE")));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO t VALUES (randomblob(8192))")));
        // The file and the journal that SQLite writes are the ones above the link's target.
        const QString written = base + QStringLiteral("e/x.db");
        ASSERT_TRUE(QFileInfo::exists(written + QStringLiteral("-journal")));
        ASSERT_FALSE(QFileInfo::exists(base + QStringLiteral("d/x.db")));
        const struct {
            const char* what;
            QString path;
            bool databasesToo;
            bool held;
        } cases[] = {
            {"the file SQLite opened", written, true, true},
            {"its journal", written + QStringLiteral("-journal"), false, true},
            {"its shared memory, not there", written + QStringLiteral("-shm"), false, true},
            {"the name in the link's own folder", base + QStringLiteral("d/x.db"), true, false},
            {"a journal in the link's own folder", base + QStringLiteral("d/x.db-journal"), false, false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(OpenDatabaseFiles::names(OpenDatabaseFiles::files(), c.path, c.databasesToo), c.held);
        }
        ASSERT_TRUE(query.exec(QStringLiteral("ROLLBACK")));
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

} // namespace
