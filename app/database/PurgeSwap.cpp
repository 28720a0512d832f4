#include "database/PurgeSwap.h"

#include "database/FileVersions.h"
#include "database/GenericDataBase.h"
#include "database/HeldFileWait.h"
#include "utils/AppLog.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVector>

#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace {
const char* const kSwapUnit = "PurgeSwap";
QString quoted(const QString& name)
{
    QString out = name;
    out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

}

PurgeSwap::PurgeSwap(QSqlDatabase& database, const QSet<QString>& purged, qint64 imageBytes)
    : m_database(database), m_purged(purged), m_iImageBytes(imageBytes)
{
}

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
    // A virtual table makes tables of its own when it is made: the image could not be made as the file is. A table
    // whose columns take every name of its row ids could not have them written as they are.
    if (!query.exec(QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' OR name LIKE 'sqlite_stat%' OR sql "
            "LIKE 'CREATE VIRTUAL%'), (SELECT COUNT(*) FROM sqlite_temp_master WHERE type = 'trigger'), (SELECT "
            "COUNT(*) FROM sqlite_master AS t WHERE t.type = 'table' AND (SELECT COUNT(*) FROM pragma_table_info(t.name) "
            "WHERE lower(name) IN ('rowid', '_rowid_', 'oid')) = 3)"))
        || !query.next()) {
        whyNot = query.lastError().text();
        return false;
    }
    if (query.value(0).toInt() + query.value(1).toInt() > 0) {
        whyNot = QStringLiteral("triggers, statistics or virtual tables");
        return false;
    }
    if (query.value(2).toInt() > 0) {
        whyNot = QStringLiteral("a table whose columns hide its row ids");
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

PurgeSwap::Outcome PurgeSwap::failed()
{
    m_bBuilt = false;
    if (m_bHeld)
        return Outcome::Held;
    return m_iCode == SQLITE_FULL ? Outcome::TooLarge : Outcome::Failed;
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

bool PurgeSwap::keptTable(const QString& table, Kept& kept)
{
    sqlite3_stmt* info = nullptr;
    const QByteArray name = table.toUtf8();
    QStringList columns;
    QSet<QString> names;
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
        const QString column = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 0)));
        columns << quoted(column);
        names << column.toLower();
        withoutRowId = sqlite3_column_int(info, 1) != 0;
    }
    sqlite3_finalize(info);
    if (rc != SQLITE_DONE)
        return fail(QString::fromUtf8(sqlite3_errmsg(m_pImage)), sqlite3_errcode(m_pImage));
    kept.name = table;
    kept.rowId.clear();
    if (!withoutRowId) {
        // The rows with their row ids, as they are in the file: by a name of theirs that no column takes (a column
        // named rowid would be read in their place, and the rows numbered anew).
        for (const char* const rowId : {"rowid", "_rowid_", "oid"})
            if (!names.contains(QLatin1String(rowId))) {
                kept.rowId = QLatin1String(rowId);
                break;
            }
        if (kept.rowId.isEmpty())
            return fail(QStringLiteral("the columns of %1 hide its row ids").arg(table), SQLITE_ERROR);
        columns.prepend(kept.rowId);
    }
    kept.columns = columns.join(QStringLiteral(", "));
    return true;
}

bool PurgeSwap::copyRows(const Kept& table, qint64& from, int rows, bool& done)
{
    QStringList conditions;
    // The sweep: a controller whose working area is gone goes with the results.
    if (table.name == QLatin1String("Controllers_table"))
        conditions << QStringLiteral("EXISTS(SELECT 1 FROM src.WorkingArea_table WHERE wka_factory = ctrl_factory AND "
                                     "wka_assemblyLine = ctrl_assemblyLine AND wka_name = ctrl_workingArea)");
    done = true;
    qint64 to = 0;
    bool bounded = false;
    if (!table.rowId.isEmpty()) {
        // The last row id of the slice: the rows-th from the first.
        sqlite3_stmt* last = nullptr;
        const QByteArray text = QStringLiteral("SELECT %1 FROM src.%2 WHERE %1 >= ?1 ORDER BY %1 LIMIT 1 OFFSET ?2")
                                    .arg(table.rowId, quoted(table.name))
                                    .toUtf8();
        int rc = sqlite3_prepare_v2(m_pImage, text.constData(), text.size(), &last, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_bind_int64(last, 1, from);
            sqlite3_bind_int64(last, 2, std::max(0, rows - 1));
            rc = sqlite3_step(last);
            if (rc == SQLITE_ROW) {
                to = sqlite3_column_int64(last, 0);
                bounded = true;
            }
        }
        sqlite3_finalize(last);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            return fail(QString::fromUtf8(sqlite3_errmsg(m_pImage)), sqlite3_extended_errcode(m_pImage) & 0xff);
        if (from != std::numeric_limits<qint64>::min())
            conditions << QStringLiteral("%1 >= %2").arg(table.rowId).arg(from);
        if (bounded) {
            conditions << QStringLiteral("%1 <= %2").arg(table.rowId).arg(to);
            done = to == std::numeric_limits<qint64>::max();
            if (!done)
                from = to + 1;
        }
    }
    QString statement
        = QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM src.%1").arg(quoted(table.name), table.columns);
    if (!conditions.isEmpty())
        statement += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    return exec(statement);
}

bool PurgeSwap::sameFile(bool& same)
{
    const QByteArray versions = FileVersions::read(m_pImage, "src");
    if (versions.isEmpty()) {
        exec(QStringLiteral("ROLLBACK"));
        return fail(QStringLiteral("the header of the file could not be read"), SQLITE_IOERR);
    }
    same = versions == m_versions;
    if (!same) {
        exec(QStringLiteral("ROLLBACK"));
        APP_DEBUG(kSwapUnit, QStringLiteral("The file changed while its image was read: read again"));
        return true;
    }
    if (exec(QStringLiteral("COMMIT")))
        return true;
    const QString error = m_sError;
    const int code = m_iCode;
    exec(QStringLiteral("ROLLBACK"));
    return fail(error, code);
}

PurgeSwap::Outcome PurgeSwap::build(const std::function<bool()>& stopped)
{
    m_bBuilt = false;
    m_bHeld = false;
    m_iCode = 0;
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
            || !query.next()) {
            fail(query.lastError().text(), query.lastError().nativeErrorCode().toInt());
            return failed();
        }
        encoding = query.value(0).toString();
        pageSize = query.value(1).toLongLong();
        autoVacuum = query.value(2).toLongLong();
    }
    if (pageSize <= 0) {
        fail(QStringLiteral("no page size"), SQLITE_ERROR);
        return failed();
    }
    if (sqlite3_open_v2(":memory:", &m_pImage, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        fail(QStringLiteral("no memory for the image"), SQLITE_NOMEM);
        return failed();
    }
    sqlite3_busy_timeout(m_pImage, HeldFileWait::kRetryBusyTimeoutMs);
    // Past its pages, an insert into the image fails as full.
    if (!exec(QStringLiteral("PRAGMA encoding = '%1'").arg(encoding))
        || !exec(QStringLiteral("PRAGMA main.page_size = %1").arg(pageSize))
        || !exec(QStringLiteral("PRAGMA main.auto_vacuum = %1").arg(autoVacuum))
        || !exec(QStringLiteral("PRAGMA main.max_page_count = %1").arg(std::max<qint64>(1, m_iImageBytes / pageSize))))
        return failed();
    {
        sqlite3_stmt* attach = nullptr;
        const QByteArray path = m_database.databaseName().toUtf8();
        sqlite3_prepare_v2(m_pImage, "ATTACH ?1 AS src", -1, &attach, nullptr);
        sqlite3_bind_text(attach, 1, path.constData(), path.size(), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(attach);
        sqlite3_finalize(attach);
        if (rc != SQLITE_DONE) {
            fail(QString::fromUtf8(sqlite3_errmsg(m_pImage)), sqlite3_errcode(m_pImage));
            return failed();
        }
    }
    // The first piece of the read: the file's schema, its settings and the header that tells which commit of the
    // file they are. The read lock of the file is held from the schema's read to the piece's end.
    if (!exec(QStringLiteral("BEGIN")))
        return failed();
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
        return failed();
    }
    m_versions = FileVersions::read(m_pImage, "src");
    if (m_versions.isEmpty()) {
        exec(QStringLiteral("ROLLBACK"));
        fail(QStringLiteral("the header of the file could not be read"), SQLITE_IOERR);
        return failed();
    }
    if (m_bExpects && m_versions != m_expected) {
        // Another commit since the one the purge is for (the one a backup copied): its rows would go with no copy.
        exec(QStringLiteral("ROLLBACK"));
        fail(QStringLiteral("the file changed since its backup"), SQLITE_ERROR);
        return failed();
    }
    qint64 settings[4] = {0, 0, 0, 0};
    const char* const pragmas[4] = {"page_size", "auto_vacuum", "user_version", "application_id"};
    bool ok = true;
    for (int i = 0; ok && i < 4; ++i)
        ok = intPragma(QStringLiteral("PRAGMA src.%1").arg(QLatin1String(pragmas[i])), settings[i]);
    for (const QString& create : creates)
        ok = ok && exec(create);
    QVector<Kept> kept;
    for (const QString& table : tables) {
        if (!ok || m_purged.contains(table))
            continue;
        Kept rows;
        ok = keptTable(table, rows);
        kept << rows;
    }
    // Then the rows, a slice at a time, in pieces of about kPieceMs: between two pieces the file is let go, and
    // each piece checks that the file is still the one the first read. The slices grow while they are short, each
    // table's from the first size: a small table's slices are short for its few rows, which tells nothing of the
    // rows of the next (a slice grown there would read a large table whole, the file held all along).
    constexpr int kFirstSliceRows = 256;
    constexpr int kMostSliceRows = 1 << 20;
    qint64 sliceMs = 0;
    QElapsedTimer piece;
    piece.start();
    for (const Kept& table : kept) {
        int sliceRows = kFirstSliceRows;
        qint64 from = std::numeric_limits<qint64>::min();
        for (bool done = false; ok && !done;) {
            // The piece ends before a slice as long as the last would take it past kPieceMs.
            if (piece.elapsed() + sliceMs >= kPieceMs) {
                bool same = false;
                if (!sameFile(same))
                    return failed();
                if (!same)
                    return Outcome::Changed;
                if (stopped && stopped()) {
                    m_sError = QStringLiteral("stopped");
                    return Outcome::Stopped;
                }
                if (!exec(QStringLiteral("BEGIN")))
                    return failed();
                piece.restart();
            }
            QElapsedTimer slice;
            slice.start();
            ok = copyRows(table, from, sliceRows, done);
            sliceMs = slice.elapsed();
            if (sliceMs < kPieceMs / 8 && sliceRows < kMostSliceRows)
                sliceRows *= 2;
            else if (sliceMs > kPieceMs / 2 && sliceRows > kFirstSliceRows)
                sliceRows /= 2;
        }
    }
    // In the last piece: the file's numbers, and AUTOINCREMENT's sequences as the file has them (the copies above
    // wrote sequences of their own, from the row ids kept; a deletion leaves the file's).
    ok = ok && exec(QStringLiteral("PRAGMA main.user_version = %1").arg(settings[2]))
         && exec(QStringLiteral("PRAGMA main.application_id = %1").arg(settings[3]));
    {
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
             && (!both
                 || (exec(QStringLiteral("DELETE FROM main.sqlite_sequence"))
                     && exec(QStringLiteral("INSERT INTO main.sqlite_sequence (rowid, name, seq) SELECT rowid, name, "
                                            "seq FROM src.sqlite_sequence"))));
    }
    if (!ok) {
        const QString error = m_sError;
        const int code = m_iCode;
        exec(QStringLiteral("ROLLBACK"));
        fail(error, code);
        return failed();
    }
    bool same = false;
    if (!sameFile(same))
        return failed();
    if (!same)
        return Outcome::Changed;
    if (!exec(QStringLiteral("DETACH src")))
        return failed();
    // The image must be page for page what the file's pages would be.
    sqlite3_stmt* image = nullptr;
    const bool samePages = sqlite3_prepare_v2(m_pImage,
                                              "SELECT (SELECT page_size FROM pragma_page_size) = ?1 AND (SELECT "
                                              "auto_vacuum FROM pragma_auto_vacuum) = ?2",
                                              -1, &image, nullptr)
                               == SQLITE_OK
                           && sqlite3_bind_int64(image, 1, settings[0]) == SQLITE_OK
                           && sqlite3_bind_int64(image, 2, settings[1]) == SQLITE_OK
                           && sqlite3_step(image) == SQLITE_ROW && sqlite3_column_int(image, 0) == 1;
    sqlite3_finalize(image);
    if (!samePages) {
        fail(QStringLiteral("the image's pages are not the file's"), SQLITE_ERROR);
        return failed();
    }
    m_bBuilt = true;
    return Outcome::Built;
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
    if (FileVersions::read(file, "main") != m_versions) {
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
