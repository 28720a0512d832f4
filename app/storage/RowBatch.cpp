/*
 * Collects rows for one table and writes them through a single prepared insert, one execution per
 * row. Values are placed by column name while a row is filled, but bound by position when written,
 * so the column list fixes both. write() empties the batch whatever the outcome and leaves refused
 * and skipped rows to the caller by index.
 */
#include "storage/RowBatch.h"

#include "database/GenericDataBase.h"
#include "database/StorageStatements.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

RowBatch::RowBatch(const QString& table, const QStringList& columns) : m_sTable(table), m_columns(columns)
{
    m_sStatement = StorageStatements::insertRow(table, columns);
    // Walking backwards lets the first of equal names win: for A, B, A the index 2 stored for A is
    // overwritten by 0.
    for (int i = m_columns.size() - 1; i >= 0; --i)
        m_columnIndexes.insert(m_columns.at(i), i);
}

void RowBatch::setValue(Row& row, const QString& name, const QVariant& value) const
{
    const int index = column(name);
    if (index >= 0 && index < row.size())
        row[index] = value;
}

QVariant RowBatch::value(const Row& row, const QString& name) const
{
    const int index = column(name);
    return index >= 0 && index < row.size() ? row.at(index) : QVariant();
}

// lastError is set only on a refusal and otherwise keeps the caller's text.
QList<int> RowBatch::write(QSqlDatabase& db, QString& lastError)
{
    QList<int> refused;
    m_lastRefusal = QSqlError();
    m_skipped.clear();
    if (m_rows.isEmpty())
        return refused;
    QSqlQuery query(db);
    if (!query.prepare(m_sStatement)) {
        m_lastRefusal = query.lastError();
        lastError = m_lastRefusal.text();
        for (int i = 0; i < m_rows.size(); ++i)
            refused << i;
        m_rows.clear();
        return refused;
    }
    // Remembered so that a transaction vanishing after a refusal can be told from one that was
    // never open.
    const bool inTransaction = GenericDataBase::isInTransaction(db);
    for (int i = 0; i < m_rows.size(); ++i) {
        // Each row needs a value for every column, as rows from emptyRow() have.
        const Row& row = m_rows.at(i);
        // The placeholders stand in the order of the columns: each is bound by its position.
        for (int c = 0; c < m_columns.size(); ++c)
            query.bindValue(c, row.at(c));
        if (!query.exec()) {
            m_lastRefusal = query.lastError();
            lastError = m_lastRefusal.text();
            refused << i;
            // Rows written after a rollback would be stored without the earlier ones. If row 2 of
            // 5 ends writing, 2, 3 and 4 are returned as refused.
            if (endsWriting(m_lastRefusal) || (inTransaction && !GenericDataBase::isInTransaction(db))) {
                for (int rest = i + 1; rest < m_rows.size(); ++rest)
                    refused << rest;
                break;
            }
        } else if (query.numRowsAffected() == 0) {
            // The statement's own changes, those of the file's triggers apart: none means the row is not there.
            m_skipped << i;
        }
    }
    m_rows.clear();
    return refused;
}

bool RowBatch::endsWriting(const QSqlError& error)
{
    bool number = false;
    // The low byte is SQLite's primary code: the extended I/O code 778 gives 10. A code that is
    // not a number does not end writing.
    const int code = error.nativeErrorCode().toInt(&number) & 0xff;
    // SQLITE_READONLY, SQLITE_IOERR, SQLITE_CORRUPT, SQLITE_FULL, SQLITE_CANTOPEN, SQLITE_NOTADB.
    return number && (code == 8 || code == 10 || code == 11 || code == 13 || code == 14 || code == 26);
}
