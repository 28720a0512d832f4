// AssemblyProcessResultReads: the assembly-process table's reads on the calling thread's connection.
#include "database/AssemblyProcessResultReads.h"

#include "database/Datas.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace apr {

// The tightening results of one assembly process, in the order they were made.
const QString kApListStatement = QStringLiteral(
    "SELECT res_GUIDFirstPart, res_GUIDSecondPart, res_resNum, res_date, res_status FROM Result_table "
    "WHERE res_apGUIDFirstPart=:apGUID1 AND res_apGUIDSecondPart=:apGUID2 AND res_apNum=:apNum "
    "ORDER BY res_date, res_resNum");
// One stored result with its controller and tightening unit, by the result's GUID halves.
const QString kApResultStatement = QStringLiteral(
    "SELECT * FROM Result_table JOIN Controllers_table ON ctrl_uniqueIdentifier=res_cUniqueIdentifier "
    "JOIN TighteningUnits_table ON tUnint_cUniqueIdentifier=res_cUniqueIdentifier AND tUnint_ID=res_tuID "
    "WHERE res_GUIDFirstPart=:GUID1 AND res_GUIDSecondPart=:GUID2");
// Begins with a space because it is appended straight after ":GUID2" of kApResultStatement.
const QString kApResultNumberCondition = QStringLiteral(" AND res_resNum=:resNum");

// The caller owns the query. The pointer is null without a Datas instance or when createQuery
// gives none, and both readers report either case as NoDatabase.
std::unique_ptr<QSqlQuery> newQuery()
{
    Datas* datas = Datas::getInstance();
    return std::unique_ptr<QSqlQuery>(datas ? datas->createQuery(false) : nullptr);
}

} // namespace apr

// The condition is pasted in as it stands, so it must be complete SQL without the word WHERE, its
// values already quoted.
QString AssemblyProcessResultReads::tableStatement(const QString& whereClause)
{
    // The two empty strings hold the places of columns 4 and 5, which keeps the GUID halves at 6
    // and 7 for a reader that goes by position.
    QString statement = QStringLiteral(
        "SELECT ap_name, ap_date, ap_status, ap_num, '' AS ap_GUID, '' AS GUID, ap_GUIDFirstPart, "
        "ap_GUIDSecondPart FROM AssemblyProcessResults_table");
    if (!whereClause.isEmpty())
        statement += QStringLiteral(" WHERE ") + whereClause;
    return statement;
}

// Appends to rows without clearing it. A read cut short by stop also returns Read::Read, so a
// caller that needs the full list has to look at stop itself.
AssemblyProcessResultReads::Read AssemblyProcessResultReads::listResults(const QString& apFirst,
                                                                         const QString& apSecond, int apNum,
                                                                         const std::atomic<bool>& stop,
                                                                         QList<QVariantList>& rows, QString& error)
{
    std::unique_ptr<QSqlQuery> query = apr::newQuery();
    if (!query)
        return Read::NoDatabase;
    query->prepare(apr::kApListStatement);
    query->bindValue(QStringLiteral(":apGUID1"), apFirst);
    query->bindValue(QStringLiteral(":apGUID2"), apSecond);
    query->bindValue(QStringLiteral(":apNum"), apNum);
    if (!query->exec()) {
        error = apr::kApListStatement + QLatin1Char(' ') + query->lastError().text();
        return Read::Failed;
    }
    // The stop flag is tested after the fetch: a row fetched once it is set is dropped, not
    // appended.
    while (query->next() && !stop) {
        QVariantList row;
        // The bound 5 matches the select list of kApListStatement; a column added there has to be
        // counted here too.
        for (int column = 0; column < 5; ++column)
            row.append(query->value(column));
        rows.append(row);
    }
    return Read::Read;
}

// Read::Read covers both a result found and none found: in the second case row is left as it was
// passed in, so it should come in empty.
AssemblyProcessResultReads::Read AssemblyProcessResultReads::loadResult(quint64 first, quint64 second, qint64 resNum,
                                                                        const QStringList& columns, QVariantMap& row,
                                                                        QString& error)
{
    std::unique_ptr<QSqlQuery> query = apr::newQuery();
    if (!query)
        return Read::NoDatabase;
    // Zero counts as a number: resNum 0 adds the condition, while -1 leaves the search to the GUID
    // halves alone.
    const bool byNumber = resNum >= 0;
    const QString statement = byNumber ? apr::kApResultStatement + apr::kApResultNumberCondition
                                       : apr::kApResultStatement;
    query->prepare(statement);
    // Bound as decimal text, since a half above 9223372036854775807 does not fit SQLite's signed
    // 64-bit integer.
    query->bindValue(QStringLiteral(":GUID1"), QString::number(first));
    query->bindValue(QStringLiteral(":GUID2"), QString::number(second));
    // The placeholder exists only in the longer statement, so the binding follows the same flag.
    if (byNumber)
        query->bindValue(QStringLiteral(":resNum"), resNum);
    if (!query->exec()) {
        error = statement + QLatin1Char(' ') + query->lastError().text();
        return Read::Failed;
    }
    if (!query->next())
        return Read::Read;
    const QSqlRecord record = query->record();
    for (const QString& column : columns)
        row.insert(column, query->value(record.indexOf(column)));
    return Read::Read;
}
