#include "database/OpenDatabaseFiles.h"

#include "database/GenericDataBase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sqlite3.h>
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

// A file held by the name a road opened it by is told as held under the name SQLite has it by and under the journal
// SQLite writes beside it, whatever the name's spelling, after the current folder changed, and after the file was
// removed while it was open; a file renamed while open is held under its new name too (its old name finds nothing,
// it was told as free).
TEST(OpenDatabaseFiles, AHeldFileIsToldByEveryNameOfIt)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString base = root.path() + QLatin1Char('/');
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Prüfstand ä")));
    ASSERT_TRUE(QFile::link(base + QStringLiteral("l.db"), base + QStringLiteral("link.db")));
    const QString before = QDir::currentPath();
    enum Then { NOTHING, CHANGE_FOLDER, RENAME, REMOVE };
    const struct {
        const char* what;
        QString opened; // relative names from root
        Then then;
        QString lookedFor; // the file's name after then (empty: SQLite's name of it)
    } cases[] = {
        {"a \"./\" in the name", base + QStringLiteral("./a.db"), NOTHING, QString()},
        {"a \"//\" in the name", base + QStringLiteral("/b.db"), NOTHING, QString()},
        {"a relative name, the folder changed after", QStringLiteral("c.db"), CHANGE_FOLDER, QString()},
        {"a link to the file", base + QStringLiteral("link.db"), NOTHING, base + QStringLiteral("link.db")},
        {"a name in non-ASCII", base + QStringLiteral("Prüfstand ä/ü.db"), NOTHING, QString()},
        {"renamed while held", base + QStringLiteral("r.db"), RENAME, base + QStringLiteral("renamed.db")},
        {"removed while held", base + QStringLiteral("x.db"), REMOVE, base + QStringLiteral("x.db")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir::setCurrent(root.path()));
        const QString connection = QStringLiteral("every-name");
        // A file renamed is one that was there before its hold, as a results file is (an empty file is a database
        // of no pages to SQLite).
        if (c.then == RENAME) {
            QFile made(c.opened);
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        }
        {
            const OpenDatabaseFiles::Hold held(c.opened);
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(c.opened);
            ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE t(a)")));
            const QString sqliteName = QString::fromUtf8(
                sqlite3_db_filename(GenericDataBase::sqliteHandle(db), "main"));
            const QString journal = sqliteName + QStringLiteral("-journal");
            const bool done = c.then == CHANGE_FOLDER ? QDir::setCurrent(QDir::tempPath())
                              : c.then == RENAME      ? QFile::rename(sqliteName, c.lookedFor)
                              : c.then == REMOVE      ? QFile::remove(sqliteName)
                                                      : true;
            ASSERT_TRUE(done);
            // The journal as SQLite writes it (a file renamed or removed under its connection is not written to).
            ASSERT_TRUE(query.exec(QStringLiteral("BEGIN IMMEDIATE")));
            const bool written = query.exec(QStringLiteral("INSERT INTO t VALUES (randomblob(8192))"));
            EXPECT_EQ(written, c.then != RENAME && c.then != REMOVE);
            EXPECT_EQ(QFileInfo::exists(journal), written);
            const QString file = c.lookedFor.isEmpty() ? sqliteName : c.lookedFor;
            EXPECT_TRUE(OpenDatabaseFiles::holds(file)) << file.toStdString();
            EXPECT_TRUE(OpenDatabaseFiles::holds(journal)) << journal.toStdString();
            EXPECT_TRUE(OpenDatabaseFiles::besideOneHeld(journal)) << journal.toStdString();
            EXPECT_FALSE(OpenDatabaseFiles::holds(base + QStringLiteral("other.db")));
            query.exec(QStringLiteral("ROLLBACK"));
            query.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }
    ASSERT_TRUE(QDir::setCurrent(before));
}

} // namespace
