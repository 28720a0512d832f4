// AssemblyProcessResultReads: the reads of the assembly-process results table: the tightening results of one
// assembly process, and one stored result with its controller and tightening unit.
// Not thread-safe: each function runs on the calling thread's own connection from Datas (the table's loader
// thread).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <atomic>

class AssemblyProcessResultReads {
public:
    enum class Read { NoDatabase, Failed, Read };

    // The rows of the table of assembly-process results (name, date, status, number, two empty GUID columns, the
    // GUID halves), under the condition whereClause when it is not empty.
    static QString tableStatement(const QString& whereClause);

    // The rows (GUID halves, number, date, status) of the tightening results of the assembly process, in the
    // order they were made; the read ends early once stop is set. error holds the statement and its error.
    static Read listResults(const QString& apFirst, const QString& apSecond, int apNum, const std::atomic<bool>& stop,
                            QList<QVariantList>& rows, QString& error);
    // The columns asked for of the first row of the stored result with those GUID halves (and that number when it
    // is not negative), joined with its controller and tightening unit, keyed by the names asked for (a column is
    // found as the record finds it by name; a missing one gives an invalid value); empty when there is no such
    // result.
    static Read loadResult(quint64 first, quint64 second, qint64 resNum, const QStringList& columns, QVariantMap& row,
                           QString& error);
};
