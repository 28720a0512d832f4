#include "storage/RowBatch.h"

#include "database/StorageStatements.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

RowBatch::RowBatch(const QString& table, const QStringList& columns) : m_sTable(table), m_columns(columns)
{
    m_sStatement = StorageStatements::insertRow(table, columns);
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

QList<int> RowBatch::write(QSqlDatabase& db, QString& lastError)
{
    QList<int> refused;
    if (m_rows.isEmpty())
        return refused;
    QSqlQuery query(db);
    if (!query.prepare(m_sStatement)) {
        lastError = query.lastError().text();
        for (int i = 0; i < m_rows.size(); ++i)
            refused << i;
        m_rows.clear();
        return refused;
    }
    for (int i = 0; i < m_rows.size(); ++i) {
        const Row& row = m_rows.at(i);
        // The placeholders stand in the order of the columns: each is bound by its position.
        for (int c = 0; c < m_columns.size(); ++c)
            query.bindValue(c, row.at(c));
        if (!query.exec()) {
            lastError = query.lastError().text();
            refused << i;
        }
    }
    m_rows.clear();
    return refused;
}
