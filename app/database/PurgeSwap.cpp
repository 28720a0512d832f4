#include "database/PurgeSwap.h"

#include "database/GenericDataBase.h"
#include "database/HeldFileWait.h"
#include "utils/AppLog.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace {
const char* const kSwapUnit = "PurgeSwap";
// The bytes of the header that SQLite compares to learn whether another connection wrote the file: the change
// counter, the page count and the freelist's head and size.
constexpr int kVersionsOffset = 24;
constexpr int kVersionsBytes = 16;

QString quoted(const QString& name)
{
    QString out = name;
    out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

// Reads the header's versions through SQLite's own handle of the file (a descriptor of our own, once closed, would
// drop every lock this process holds on the file).
bool readVersions(sqlite3* connection, const char* schema, QByteArray& versions)
{
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(connection, schema, SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods)
        return false;
    versions.resize(kVersionsBytes);
    return file->pMethods->xRead(file, versions.data(), kVersionsBytes, kVersionsOffset) == SQLITE_OK;
}
}

PurgeSwap::PurgeSwap(QSqlDatabase& database, const QSet<QString>& purged) : m_database(database), m_purged(purged) {}

PurgeSwap::~PurgeSwap()
{
    if (m_pImage)
        sqlite3_close(m_pImage);
}

bool PurgeSwap::applies(QSqlDatabase& database, QString& whyNot)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA journal_mode")) || !query.next()) {
        whyNot = query.lastError().text();
        return false;
    }
    const QString mode = query.value(0).toString().toLower();
    if (mode != QLatin1String("delete") && mode != QLatin1String("truncate") && mode != QLatin1String("persist")) {
        whyNot = QStringLiteral("journal mode ") + mode;
        return false;
    }
    query.finish();
    // A virtual table makes tables of its own when it is made: the image could not be made as the file is.
    if (!query.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' OR name LIKE "
                                   "'sqlite_stat%' OR sql LIKE 'CREATE VIRTUAL%'), (SELECT COUNT(*) FROM "
                                   "sqlite_temp_master WHERE type = 'trigger')"))
        || !query.next()) {
        whyNot = query.lastError().text();
        return false;
    }
    if (query.value(0).toInt() + query.value(1).toInt() > 0) {
        whyNot = QStringLiteral("triggers, statistics or virtual tables");
        return false;
    }
    return true;
}

bool PurgeSwap::fail(const QString& what, int code)
{
    m_iCode = code;
    m_bHeld = code == SQLITE_BUSY || code == SQLITE_LOCKED;
    m_sError = what;
    return false;
}

bool PurgeSwap::exec(const QString& statement)
{
    // One statement, whatever follows it (the schema's texts come from the file).
    sqlite3_stmt* prepared = nullptr;
    const QByteArray text = statement.toUtf8();
    int rc = sqlite3_prepare_v2(m_pImage, text.constData(), text.size(), &prepared, nullptr);
    if (rc == SQLITE_OK && prepared) {
        do
            rc = sqlite3_step(prepared);
        while (rc == SQLITE_ROW);
    }
    sqlite3_finalize(prepared);
    if (rc == SQLITE_OK || rc == SQLITE_DONE)
        return true;
    return fail(QString::fromUtf8(sqlite3_errmsg(m_pImage)) + QStringLiteral(" : ") + statement,
                sqlite3_extended_errcode(m_pImage) & 0xff);
}

bool PurgeSwap::intPragma(const QString& statement, qint64& value)
{
    sqlite3_stmt* pragma = nullptr;
    const QByteArray text = statement.toUtf8();
    const bool read = sqlite3_prepare_v2(m_pImage, text.constData(), text.size(), &pragma, nullptr) == SQLITE_OK
                      && sqlite3_step(pragma) == SQLITE_ROW;
    if (read)
        value = sqlite3_column_int64(pragma, 0);
    sqlite3_finalize(pragma);
    return read
           || fail(QString::fromUtf8(sqlite3_errmsg(m_pImage)) + QStringLiteral(" : ") + statement,
                   sqlite3_errcode(m_pImage));
}

bool PurgeSwap::copyRows(const QString& table)
{
    // The rows with their row ids, as they are in the file.
    sqlite3_stmt* info = nullptr;
    const QByteArray name = table.toUtf8();
    QStringList columns;
    bool withoutRowId = false;
    if (sqlite3_prepare_v2(m_pImage,
                           "SELECT name, (SELECT wr FROM pragma_table_list WHERE schema = 'src' AND name = ?1) FROM "
                           "pragma_table_info(?1, 'src')",
                           -1, &info, nullptr)
        != SQLITE_OK)
        return fail(QString::fromUtf8(sqlite3_errmsg(m_pImage)), sqlite3_errcode(m_pImage));
    sqlite3_bind_text(info, 1, name.constData(), name.size(), SQLITE_TRANSIENT);
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(info)) == SQLITE_ROW) {
        columns << quoted(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 0))));
        withoutRowId = sqlite3_column_int(info, 1) != 0;
    }
    sqlite3_finalize(info);
    if (rc != SQLITE_DONE)
        return fail(QString::fromUtf8(sqlite3_errmsg(m_pImage)), sqlite3_errcode(m_pImage));
    if (!withoutRowId)
        columns.prepend(QStringLiteral("rowid"));
    const QString list = columns.join(QStringLiteral(", "));
    QString statement = QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM src.%1").arg(quoted(table), list);
    // The sweep: a controller whose working area is gone goes with the results.
    if (table == QLatin1String("Controllers_table"))
        statement += QStringLiteral(" WHERE EXISTS(SELECT 1 FROM src.WorkingArea_table WHERE wka_factory = "
                                    "ctrl_factory AND wka_assemblyLine = ctrl_assemblyLine AND wka_name = "
                                    "ctrl_workingArea)");
    return exec(statement);
}

bool PurgeSwap::build()
{
    m_bBuilt = false;
    m_bHeld = false;
    m_sError.clear();
    if (m_pImage) {
        sqlite3_close(m_pImage);
        m_pImage = nullptr;
    }
    // The settings that make the image's pages the file's, set before its first page is made (the read below
    // checks that they are still the file's).
    QString encoding;
    qint64 pageSize = 0;
    qint64 autoVacuum = 0;
    {
        QSqlQuery query(m_database);
        if (!query.exec(QStringLiteral("SELECT (SELECT encoding FROM pragma_encoding), (SELECT page_size FROM "
                                       "pragma_page_size), (SELECT auto_vacuum FROM pragma_auto_vacuum)"))
            || !query.next())
            return fail(query.lastError().text(), query.lastError().nativeErrorCode().toInt());
        encoding = query.value(0).toString();
        pageSize = query.value(1).toLongLong();
        autoVacuum = query.value(2).toLongLong();
    }
    if (sqlite3_open_v2(":memory:", &m_pImage, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return fail(QStringLiteral("no memory for the image"), SQLITE_NOMEM);
    sqlite3_busy_timeout(m_pImage, HeldFileWait::kRetryBusyTimeoutMs);
    if (!exec(QStringLiteral("PRAGMA encoding = '%1'").arg(encoding))
        || !exec(QStringLiteral("PRAGMA main.page_size = %1").arg(pageSize))
        || !exec(QStringLiteral("PRAGMA main.auto_vacuum = %1").arg(autoVacuum)))
        return false;
    {
        sqlite3_stmt* attach = nullptr;
        const QByteArray path = m_database.databaseName().toUtf8();
        sqlite3_prepare_v2(m_pImage, "ATTACH ?1 AS src", -1, &attach, nullptr);
        sqlite3_bind_text(attach, 1, path.constData(), path.size(), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(attach);
        sqlite3_finalize(attach);
        if (rc != SQLITE_DONE)
            return fail(QString::fromUtf8(sqlite3_errmsg(m_pImage)), sqlite3_errcode(m_pImage));
    }
    // One read of the file: its schema, its settings and the rows that stay, with the header that tells which
    // commit of the file they are.
    if (!exec(QStringLiteral("BEGIN")))
        return false;
    sqlite3_stmt* schema = nullptr;
    sqlite3_prepare_v2(m_pImage,
                       "SELECT type, name, sql FROM src.sqlite_master WHERE sql IS NOT NULL ORDER BY CASE type WHEN "
                       "'table' THEN 0 WHEN 'index' THEN 1 ELSE 2 END, rowid",
                       -1, &schema, nullptr);
    QStringList creates;
    QStringList tables;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(schema)) == SQLITE_ROW) {
        const QString type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(schema, 0)));
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(schema, 1)));
        if (name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            continue;
        creates << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(schema, 2)));
        if (type == QLatin1String("table"))
            tables << name;
    }
    sqlite3_finalize(schema);
    if (rc != SQLITE_DONE) {
        fail(QString::fromUtf8(sqlite3_errmsg(m_pImage)), sqlite3_errcode(m_pImage));
        exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    // The read lock of the file is held from the schema's read to the commit below: no commit of another program
    // comes between the header and the rows.
    if (!readVersions(m_pImage, "src", m_versions)) {
        exec(QStringLiteral("ROLLBACK"));
        return fail(QStringLiteral("the header of the file could not be read"), SQLITE_IOERR);
    }
    qint64 settings[4] = {0, 0, 0, 0};
    const char* const pragmas[4] = {"page_size", "auto_vacuum", "user_version", "application_id"};
    bool ok = true;
    for (int i = 0; ok && i < 4; ++i)
        ok = intPragma(QStringLiteral("PRAGMA src.%1").arg(QLatin1String(pragmas[i])), settings[i]);
    for (const QString& create : creates)
        ok = ok && exec(create);
    for (const QString& table : tables)
        ok = ok && (m_purged.contains(table) || copyRows(table));
    ok = ok && exec(QStringLiteral("PRAGMA main.user_version = %1").arg(settings[2]))
         && exec(QStringLiteral("PRAGMA main.application_id = %1").arg(settings[3]));
    {
        // AUTOINCREMENT's sequences stay as a deletion leaves them.
        sqlite3_stmt* sequence = nullptr;
        const bool both = sqlite3_prepare_v2(
                              m_pImage,
                              "SELECT (SELECT COUNT(*) FROM src.sqlite_master WHERE name = 'sqlite_sequence') + "
                              "(SELECT COUNT(*) FROM main.sqlite_master WHERE name = 'sqlite_sequence')",
                              -1, &sequence, nullptr)
                              == SQLITE_OK
                          && sqlite3_step(sequence) == SQLITE_ROW && sqlite3_column_int(sequence, 0) == 2;
        sqlite3_finalize(sequence);
        ok = ok
             && (!both || exec(QStringLiteral("INSERT INTO main.sqlite_sequence SELECT * FROM src.sqlite_sequence")));
    }
    if (!ok) {
        const QString error = m_sError;
        const int code = m_iCode;
        exec(QStringLiteral("ROLLBACK"));
        return fail(error, code);
    }
    if (!exec(QStringLiteral("COMMIT")) || !exec(QStringLiteral("DETACH src")))
        return false;
    // The image must be page for page what the file's pages would be.
    sqlite3_stmt* image = nullptr;
    const bool same = sqlite3_prepare_v2(m_pImage,
                                         "SELECT (SELECT page_size FROM pragma_page_size) = ?1 AND (SELECT "
                                         "auto_vacuum FROM pragma_auto_vacuum) = ?2",
                                         -1, &image, nullptr)
                          == SQLITE_OK
                      && sqlite3_bind_int64(image, 1, settings[0]) == SQLITE_OK
                      && sqlite3_bind_int64(image, 2, settings[1]) == SQLITE_OK && sqlite3_step(image) == SQLITE_ROW
                      && sqlite3_column_int(image, 0) == 1;
    sqlite3_finalize(image);
    if (!same)
        return fail(QStringLiteral("the image's pages are not the file's"), SQLITE_ERROR);
    m_bBuilt = true;
    return true;
}

PurgeSwap::Outcome PurgeSwap::swap()
{
    m_bHeld = false;
    if (!m_bBuilt) {
        fail(QStringLiteral("no image built"), SQLITE_MISUSE);
        return Outcome::Failed;
    }
    sqlite3* file = GenericDataBase::sqliteHandle(m_database);
    if (!file) {
        fail(QStringLiteral("no connection"), SQLITE_MISUSE);
        return Outcome::Failed;
    }
    sqlite3_backup* backup = sqlite3_backup_init(file, "main", m_pImage, "main");
    if (!backup) {
        fail(QString::fromUtf8(sqlite3_errmsg(file)), sqlite3_errcode(file));
        return m_bHeld ? Outcome::Held : Outcome::Failed;
    }
    // No page copied yet: the file's write lock (an exclusive one) is taken, and the header read under it.
    int rc = sqlite3_backup_step(backup, 0);
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        sqlite3_backup_finish(backup);
        fail(QString::fromUtf8(sqlite3_errstr(rc)), rc);
        return m_bHeld ? Outcome::Held : Outcome::Failed;
    }
    QElapsedTimer held;
    held.start();
    QByteArray versions;
    if (!readVersions(file, "main", versions) || versions != m_versions) {
        // Another program committed since the image was read: nothing written, the image is read again.
        sqlite3_backup_finish(backup);
        m_bBuilt = false;
        APP_DEBUG(kSwapUnit, QStringLiteral("The file changed since its image was read: read again"));
        return Outcome::Changed;
    }
    rc = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    m_iHoldMs = held.elapsed();
    if (rc != SQLITE_DONE) {
        fail(QString::fromUtf8(sqlite3_errstr(rc)), rc);
        return m_bHeld ? Outcome::Held : Outcome::Failed;
    }
    if (finished != SQLITE_OK) {
        fail(QString::fromUtf8(sqlite3_errstr(finished)), finished);
        return Outcome::Failed;
    }
    return Outcome::Swapped;
}

QSqlError PurgeSwap::lastError() const
{
    return QSqlError(QString(), m_sError, QSqlError::StatementError, QString::number(m_iCode));
}

qint64 PurgeSwap::imageBytes() const
{
    if (!m_pImage)
        return 0;
    sqlite3_stmt* size = nullptr;
    qint64 bytes = 0;
    if (sqlite3_prepare_v2(m_pImage,
                           "SELECT (SELECT page_count FROM pragma_page_count) * (SELECT page_size FROM "
                           "pragma_page_size)",
                           -1, &size, nullptr)
            == SQLITE_OK
        && sqlite3_step(size) == SQLITE_ROW)
        bytes = sqlite3_column_int64(size, 0);
    sqlite3_finalize(size);
    return bytes;
}
