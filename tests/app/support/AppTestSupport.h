// Shared helpers of the analyzer's tests: a Qt core application for the process, a temporary data folder
// set through KELVO_DATA_DIR for one test, and SQLite files written with plain SQL on a connection of their own.
#pragma once

#include "database/DatabaseFileBytes.h"
#include "paths/AppFolders.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>

#include <ostream>

#include <sys/stat.h>

// Texts print as text in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace apptest {

// The process's application object (made on the first call); needed for queued signals and translations.
inline QCoreApplication* application()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "kelvo_app_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication* app = new QCoreApplication(argc, argv);
        return app;
    }
    return QCoreApplication::instance();
}

// A fresh data folder for one test, named by KELVO_DATA_DIR while the object lives.
class DataFolder {
public:
    DataFolder()
    {
        application();
        qputenv("KELVO_DATA_DIR", m_dir.path().toUtf8());
    }
    ~DataFolder() { qunsetenv("KELVO_DATA_DIR"); }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }

private:
    QTemporaryDir m_dir;
};

// Runs the statements on the SQLite file (made when missing) over a connection of its own; fails the test on
// the first statement that does not run.
inline void runSql(const QString& file, const QStringList& statements)
{
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery query(db);
        for (const QString& statement : statements)
            ASSERT_TRUE(query.exec(statement))
                << statement.toStdString() << ": " << query.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(name);
}

// The first column of every row of a statement run on the file over a connection of its own.
inline QVariantList selectColumn(const QString& file, const QString& statement)
{
    QVariantList values;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(statement))
                while (query.next())
                    values << query.value(0);
            else
                ADD_FAILURE() << statement.toStdString() << ": " << query.lastError().text().toStdString();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return values;
}

// Every row of a statement run on the file over a connection of its own, each as its values in column order
// joined by '|': "NULL", or the driver's type of the value (the stored type: an integer stored as text reads as
// text), ':' and its text (a blob in hex).
inline QStringList rowTexts(const QString& file, const QString& statement)
{
    QStringList rows;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
        while (query.next()) {
            QStringList values;
            for (int c = 0; c < query.record().count(); ++c) {
                const QVariant v = query.value(c);
                values << (v.isNull()
                               ? QStringLiteral("NULL")
                               : QString::fromLatin1(v.typeName()) + QLatin1Char(':')
                                     + (v.type() == QVariant::ByteArray ? QString::fromLatin1(v.toByteArray().toHex())
                                                                        : v.toString()));
            }
            rows << values.join(QLatin1Char('|'));
        }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

// Turns auto-vacuum off in the SQLite file and adds filler pages to it (one row a page), kept of them used and
// freed of them free.
inline void leaveFreePages(const QString& file, int kept, int freed)
{
    const QString fill = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                        "INSERT INTO %2 SELECT randomblob(3000) FROM n");
    runSql(file,
           {QStringLiteral("PRAGMA auto_vacuum = NONE"), QStringLiteral("VACUUM"),
            QStringLiteral("CREATE TABLE filler_kept (x BLOB)"), QStringLiteral("CREATE TABLE filler_freed (x BLOB)"),
            fill.arg(kept).arg(QStringLiteral("filler_kept")), fill.arg(freed).arg(QStringLiteral("filler_freed")),
            QStringLiteral("DROP TABLE filler_freed")});
}

// The free pages of the SQLite file and its pages, read over a connection of their own.
struct PageCounts {
    int free = -1;
    int total = -1;
    double freeShare() const { return total > 0 ? static_cast<double>(free) / total : 0; }
};
inline PageCounts pageCounts(const QString& file)
{
    PageCounts counts;
    counts.free = selectColumn(file, QStringLiteral("PRAGMA freelist_count")).value(0, -1).toInt();
    counts.total = selectColumn(file, QStringLiteral("PRAGMA page_count")).value(0, -1).toInt();
    return counts;
}

// What a file is on disk: its bytes, its modification time to the nanosecond and its inode. Tests run as root,
// where a mode does not stop a write: that a file was left alone is seen from this, not from a refused write.
struct FileState {
    QByteArray bytes;
    qint64 modifiedNs = -1;
    quint64 inode = 0;
    bool operator==(const FileState& other) const
    {
        return bytes == other.bytes && modifiedNs == other.modifiedNs && inode == other.inode;
    }
    bool operator!=(const FileState& other) const { return !(*this == other); }
};

inline FileState fileState(const QString& path)
{
    FileState state;
    // Read through SQLite's own descriptor: a database file that a connection of this process holds keeps its
    // locks (closing a descriptor of the test's own would release them).
    const DatabaseFileBytes file(path);
    if (file.isOpen())
        state.bytes = file.read(static_cast<int>(file.size()));
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0) {
        state.modifiedNs = static_cast<qint64>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
        state.inode = static_cast<quint64>(info.st_ino);
    }
    return state;
}

// Every file under folder, relative to it, sorted.
inline QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The statement that stores count results of controller 7, unit 1, numbered from 1 and a minute apart: a file of
// many results for runSql.
inline QString manyResultsStatement(int count)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) INSERT INTO "
                          "Result_table (res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_cUniqueIdentifier, "
                          "res_tuID, res_date) SELECT i, 0, i, 7, 1, datetime(1700000000 + i * 60, 'unixepoch') FROM n")
        .arg(count);
}

// Grows the database at path to size bytes, a whole number of its pages: a hole of the file that its header counts
// as pages, so that the database is that large without being written (the pages added are never read).
inline void growDatabasePages(const QString& path, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
    const QByteArray header = file.read(100);
    ASSERT_EQ(header.size(), 100);
    const quint32 written = quint32(quint8(header[16])) << 8 | quint8(header[17]);
    const quint32 pageSize = written == 1 ? 65536 : written;
    ASSERT_EQ(size % pageSize, 0) << size << " bytes are no whole number of pages";
    const quint32 pages = static_cast<quint32>(size / pageSize);
    const char count[4] = {char(pages >> 24), char(pages >> 16), char(pages >> 8), char(pages)};
    ASSERT_TRUE(file.seek(28) && file.write(count, 4) == 4 && file.resize(size));
}

// A copy of the built results database template at path.
inline void copyTemplate(const QString& path)
{
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(AppFolders::templatePath(QStringLiteral("datas.db")), path))
        << AppFolders::templatePath(QStringLiteral("datas.db")).toStdString();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

// A results database at path (its folder made) as a program of the given schema version (1004 .. 1009) left it,
// with one controller row ("line 7").
inline void olderResultsFile(const QString& path, int version)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    copyTemplate(path);
    QStringList sql{
        QStringLiteral("INSERT INTO Controllers_table (ctrl_uniqueIdentifier, ctrl_name) VALUES (7, 'line 7')")};
    if (version <= 1008)
        for (const char* index :
             {"IDX_CURVES_GUID", "IDX_RESULT_CTRL_DATE", "IDX_RESULT_CTRL_DATE_ORDER", "IDX_RESULT_DATE_ORDER",
              "IDX_RESULT_ID", "IDX_RESULT_UNIT_DATE_ORDER", "IDX_TOOLS_RESULT", "IDX_TOOLS_SPINDLE", "IDX_RESULT_NUM",
              "IDX_RESULT_DATE_TIME", "IDX_RESULT_DATE_TIME_UTC", "IDX_RESULT_TIME", "IDX_RESULT_VIEW_COUNT",
              "IDX_RESULT_CTRL_NUM", "IDX_RESULT_UNIT_NUM", "IDX_RESULT_UNIT_PSET", "IDX_TOOLS_SPINDLE_NUM"})
            sql << QStringLiteral("DROP INDEX %1").arg(QLatin1String(index));
    if (version <= 1007)
        sql << QStringLiteral("ALTER TABLE Result_table DROP COLUMN res_GUIDCreatedByAnalyzer");
    if (version <= 1006)
        sql << QStringLiteral("DROP TABLE InfoBase_table");
    if (version <= 1005)
        sql << QStringLiteral("ALTER TABLE Controllers_table DROP COLUMN ctrl_displayOrder");
    sql << QStringLiteral("UPDATE BDDVersion_table SET vers_firstDigit=%1, vers_secondDigit=%2, vers_thirdDigit=%3, "
                          "vers_fourthDigit=%4")
               .arg(version / 1000)
               .arg((version / 100) % 10)
               .arg((version / 10) % 10)
               .arg(version % 10);
    runSql(path, sql);
}

} // namespace apptest
