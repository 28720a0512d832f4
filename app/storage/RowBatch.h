// RowBatch: rows of one table of the results database waiting to be written, and their writing through one
// prepared INSERT with a named placeholder per column (":" followed by the column name). A row starts with
// every column null; a column name the batch does not know is ignored when a value is set. Each row is written
// by its own execution of the statement, so a row the database refuses (a duplicate key, a constraint) is
// reported by its index and the other rows of the batch are kept; so is a row that the statement wrote nothing for
// although it succeeded (a trigger of the file that skips it), which is neither refused nor stored.
// Not thread-safe: a batch is filled and written by the thread of its connection.
#pragma once

#include <QHash>
#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QSqlDatabase;

class RowBatch {
public:
    using Row = QVector<QVariant>;

    RowBatch(const QString& table, const QStringList& columns);

    const QString& table() const { return m_sTable; }
    // The insert of a row by its columns (StorageStatements::insertRow).
    const QString& statement() const { return m_sStatement; }

    // A row with every column null.
    Row emptyRow() const { return Row(m_columns.size()); }
    // The index of a column (the first of that name); -1 for a name the batch does not know.
    int column(const QString& name) const { return m_columnIndexes.value(name, -1); }
    // Sets the named column of row; nothing for an unknown name.
    void setValue(Row& row, const QString& name, const QVariant& value) const;
    QVariant value(const Row& row, const QString& name) const;

    void append(const Row& row) { m_rows.append(row); }
    int size() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const Row& row(int index) const { return m_rows.at(index); }
    const QVector<Row>& rows() const { return m_rows; }
    void clear() { m_rows.clear(); }

    // Writes every pending row on db, in the order they were appended, and empties the batch. Returns the
    // indexes of the rows the database refused; lastError receives the text of the last refusal. When the
    // statement cannot even be prepared every row is refused; after a refusal that ends writing (endsWriting, or
    // a transaction SQLite rolled back) every later row is refused unwritten.
    QList<int> write(QSqlDatabase& db, QString& lastError);
    // The indexes of the rows of the last write that the file did not take although their statement succeeded
    // (it changed no row: a trigger of the file skipped them). They are not in the file, and it is no error.
    const QList<int>& skipped() const { return m_skipped; }
    // Whether error means the file cannot be written at all (a full disk, an I/O error, a read-only or damaged
    // file): SQLite may have rolled back the whole transaction, and no later row may be written in its place.
    static bool endsWriting(const QSqlError& error);
    // The last refusal of the last write (its SQLite code tells a full disk from a duplicate key).
    const QSqlError& lastRefusal() const { return m_lastRefusal; }

private:
    QString m_sTable;
    QStringList m_columns;
    // Each name's first index in m_columns: a row's values are set by name several dozen times a result.
    QHash<QString, int> m_columnIndexes;
    QString m_sStatement;
    QVector<Row> m_rows;
    QSqlError m_lastRefusal;
    QList<int> m_skipped;
};
