// ControllersTreeStore: the controllers tree's statements on the GUI thread's connection.
#include "database/ControllersTreeStore.h"

#include "database/ArchivedNewest.h"
#include "database/Datas.h"
#include "database/SqlQueryHelpers.h"
#include "utils/AppLog.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <memory>

// The file's own names, apart from those of the files compiled with it in one unity batch.
namespace cts {

// Log unit of the two tool lookups; the last-number reads log under the name below, so their lines
// can be told apart.
const char* const kToolsUnit = "ControllersTree";
const char* const kTransferUnit = "ControllerTreePanel";

// DISTINCT folds a tool's repeated rows for one result into a single GUID pair. Without an ORDER
// BY, the pair that comes first is up to SQLite when several results match, and findToolResult
// reads just that first row.
const QString SQL_TOOL_RESULT = QStringLiteral(
    "SELECT DISTINCT tools_resGUIDFirstPart, tools_resGUIDSecondPart FROM Tools_table WHERE tools_spindleID=:tId AND "
    "tools_tuID=:tuId AND tools_cUniqueIdentifier=:cId AND tools_spindleSerial=:sn");
// A GUID pair whose rows all have another res_type gives no row, so findResultMarkup answers false
// for it. The reader takes res_markup by its position 0, so the column order matters.
const QString SQL_RESULT_MARKUP = QStringLiteral(
    "SELECT res_markup, res_resNum FROM Result_table WHERE res_GUIDFirstPart=:GUID1 AND res_GUIDSecondPart=:GUID2 "
    "AND ((res_type = 1) OR (res_type = 2) OR (res_type = 3) OR (res_type = 4))");

// An aggregate without GROUP BY gives exactly one row, even when no result matches: MAX is then
// NULL, which toUInt() turns into 0. Both last-number statements keep the highest number in column
// 0 and take the same two placeholders, so one loop in readLastNumbers serves either.
const QString SQL_LAST_TIGHTENING_RESULT = QStringLiteral(
    "SELECT MAX(res_resNum), MAX(res_date) FROM Result_table WHERE res_cUniqueIdentifier=:cid AND res_tuID=:tuID");
// The inner join leaves out results that belong to no stored assembly process: both GUID halves
// and the number must agree. A unit without any still gives the one row with NULL.
const QString SQL_LAST_AP_RESULT = QStringLiteral(
    "SELECT MAX(res_apNum), MAX(ap_date) FROM Result_table JOIN AssemblyProcessResults_table ON "
    "ap_GUIDFirstPart=res_apGUIDFirstPart AND ap_GUIDSecondPart=res_apGUIDSecondPart AND ap_num=res_apNum "
    "WHERE res_cUniqueIdentifier=:cid AND res_tuID=:tuID");

// Both MAC and serial must match: a controller stored with that MAC under another serial is left
// as it is.
const char* const kUpdateControllerIP
    = "UPDATE Controllers_table SET ctrl_IP=:cip WHERE ctrl_MAC=:cmac AND ctrl_serial=:csn";
const char* const kUpdateFactoryComments = "UPDATE Factory_table SET fact_description=:descript WHERE fact_name=:fact";
// A line's name is looked up within its factory, so lines of the same name in two factories keep
// separate comments. The working area below adds the line to its path in the same way.
const char* const kUpdateAssemblyLineComments
    = "UPDATE AssemblyLine_table SET as_description=:descript WHERE as_factory=:fact AND as_name=:asName";
const char* const kUpdateStationComments = "UPDATE WorkingArea_table SET wka_description=:descript WHERE "
                                           "wka_factory=:fact AND wka_assemblyLine=:asName AND wka_name=:stName";

// One named placeholder and its value; the name includes the leading colon.
struct Binding {
    QString name;
    QVariant value;
};

// A new query on the loaded results database, owned by the caller; null without an open database.
std::unique_ptr<QSqlQuery> newQuery()
{
    return std::unique_ptr<QSqlQuery>(Datas::getInstance()->createQuery(false));
}

QString toolsErrorText(const QSqlQuery& query)
{
    return QStringLiteral("SQL Error : ") + query.lastQuery() + QLatin1Char(' ') + query.lastError().text();
}

// Runs one UPDATE from prepare to outcome for the save functions below. error is written only for
// a failure that is not a noted lock refusal, so after Failed it can still hold what the caller
// passed in; the other outcomes leave it alone.
ControllersTreeStore::Write runWrite(const char* statement, std::initializer_list<Binding> bindings, QString& error)
{
    std::unique_ptr<QSqlQuery> query = newQuery();
    if (!query)
        return ControllersTreeStore::Write::NoDatabase;
    query->prepare(QString::fromLatin1(statement));
    // Values go in by name, so the list need not follow the statement's order: the factory comment
    // binds :fact first although :descript stands first in the text.
    for (const Binding& binding : bindings)
        query->bindValue(binding.name, binding.value);
    if (!query->exec()) {
        // Within Datas::writeAtOnce, a refusal for a lock is waited out by the caller.
        if (!Datas::noteRefusal(query->lastError()))
            error = QStringLiteral("SQL Error %1 : %2").arg(query->lastQuery(), query->lastError().text());
        return ControllersTreeStore::Write::Failed;
    }
    // SQLite counts the rows that the WHERE clause matched, also where the new value equals the
    // old one. Saving an unchanged comment is therefore Written; NoRow means that the key is not
    // in the table.
    if (query->numRowsAffected() < 1)
        return ControllersTreeStore::Write::NoRow;
    return ControllersTreeStore::Write::Written;
}

} // namespace cts

// guid1 and guid2 are assigned only once a row was read, so after false they keep the caller's
// values. The pair has the form that findResultMarkup takes.
bool ControllersTreeStore::findToolResult(const QVariant& spindleId, const QVariant& unitId,
                                          const QVariant& controllerId, const QVariant& spindleSerial, QVariant& guid1,
                                          QVariant& guid2)
{
    std::unique_ptr<QSqlQuery> query = cts::newQuery();
    if (!query)
        return false;
    query->prepare(cts::SQL_TOOL_RESULT);
    query->bindValue(QStringLiteral(":tId"), spindleId);
    query->bindValue(QStringLiteral(":tuId"), unitId);
    query->bindValue(QStringLiteral(":cId"), controllerId);
    query->bindValue(QStringLiteral(":sn"), spindleSerial);
    if (!execSqlQuery(query.get(), QStringLiteral("setupToolInfo"))) {
        APP_CRITICAL(cts::kToolsUnit, cts::toolsErrorText(*query));
        return false;
    }
    // No row is an ordinary answer here, so nothing is logged for it.
    if (!query->next())
        return false;
    guid1 = query->value(0);
    guid2 = query->value(1);
    return true;
}

bool ControllersTreeStore::findResultMarkup(const QVariant& guid1, const QVariant& guid2, QByteArray& markup)
{
    std::unique_ptr<QSqlQuery> query = cts::newQuery();
    if (!query)
        return false;
    query->prepare(cts::SQL_RESULT_MARKUP);
    query->bindValue(QStringLiteral(":GUID1"), guid1);
    query->bindValue(QStringLiteral(":GUID2"), guid2);
    if (!execSqlQuery(query.get(), QStringLiteral("setupToolInfoFromResult"))) {
        APP_CRITICAL(cts::kToolsUnit, cts::toolsErrorText(*query));
        return false;
    }
    if (!query->next())
        return false;
    // The bytes are handed on as stored; the caller has to decompress them.
    markup = query->value(0).toByteArray();
    return true;
}

// One statement is prepared and then re-bound for each unit. numbers is appended to and not
// cleared, so a caller that pairs it with unitIds by index has to pass it in empty.
bool ControllersTreeStore::readLastNumbers(const char* operation, LastNumber kind, const QVariant& controllerId,
                                           const QList<QVariant>& unitIds, QList<unsigned int>& numbers)
{
    const QString& statement = kind == LastNumber::TighteningResult ? cts::SQL_LAST_TIGHTENING_RESULT
                                                                    : cts::SQL_LAST_AP_RESULT;
    // One fetch of the connection for both reads: a fetch after a load would open the loaded file and leave the
    // first read's statement on a connection gone.
    QSqlDatabase* dataBase = Datas::getInstance()->getDataBase();
    if (!dataBase || !dataBase->isValid() || !dataBase->isOpen()) {
        APP_DEBUG(cts::kTransferUnit, QLatin1String(operation) + QStringLiteral(" no connection"));
        return false;
    }
    auto query = std::make_unique<QSqlQuery>(*dataBase);
    // Prepared once before the loop, so a statement that cannot be prepared ends the read before
    // any number is appended.
    if (!query->prepare(statement)) {
        APP_DEBUG(cts::kTransferUnit, QLatin1String(operation) + QStringLiteral(" SQL Error ") + statement
                                          + QLatin1Char(' ') + query->lastError().text());
        return false;
    }
    // Within Datas::writeAtOnce a refusal for a lock is noted for the caller's tries, and left out of the log.
    const auto failed = [operation, &statement](const QSqlError& error) {
        if (!Datas::noteRefusal(error))
            APP_DEBUG(cts::kTransferUnit, QLatin1String(operation) + QStringLiteral(" SQL Error ") + statement
                                              + QLatin1Char(' ') + error.text());
        return false;
    };
    // A unit's newest result that an archive took away still bounds what the update asks for: without it the update
    // would fetch the archived results again.
    QMap<int, unsigned int> archived;
    QSqlError archivedError;
    // For assembly process results the map stays empty, and its lookups below give 0, which
    // changes nothing in the maximum.
    if (kind == LastNumber::TighteningResult
        && !ArchivedNewest::readNumbers(*dataBase, controllerId.toInt(), archived, archivedError)) {
        Datas::noteRefusal(archivedError);
        return false;
    }
    for (const QVariant& unitId : unitIds) {
        query->bindValue(QStringLiteral(":cid"), controllerId);
        query->bindValue(QStringLiteral(":tuID"), unitId);
        if (!query->exec())
            return failed(query->lastError());
        unsigned int last = 0;
        // next() returns false at the end of the rows and also on a failed step; lastError() below
        // tells the two apart. Without that check a failed step would pass as 0, as if the unit
        // had no results.
        while (query->next())
            last = query->value(0).toUInt();
        if (query->lastError().isValid())
            return failed(query->lastError());
        // With 120 as the highest stored number and 150 archived for the unit, 150 is appended;
        // with 120 stored and no archived entry, value() gives 0 and 120 stays.
        numbers << std::max(last, archived.value(unitId.toInt()));
    }
    return true;
}

// Only the address is written; MAC and serial serve as the key.
ControllersTreeStore::Write ControllersTreeStore::saveControllerAddress(const QString& address, const QString& mac,
                                                                        const QString& serial, QString& error)
{
    return cts::runWrite(
        cts::kUpdateControllerIP,
        {{QStringLiteral(":cip"), address}, {QStringLiteral(":cmac"), mac}, {QStringLiteral(":csn"), serial}}, error);
}

// An empty comment is no special case: it is bound as given and replaces the stored description.
ControllersTreeStore::Write ControllersTreeStore::saveFactoryComment(const QVariant& factory, const QString& comment,
                                                                     QString& error)
{
    return cts::runWrite(cts::kUpdateFactoryComments,
                         {{QStringLiteral(":fact"), factory}, {QStringLiteral(":descript"), comment}}, error);
}

ControllersTreeStore::Write ControllersTreeStore::saveAssemblyLineComment(const QVariant& factory, const QVariant& line,
                                                                          const QString& comment, QString& error)
{
    return cts::runWrite(
        cts::kUpdateAssemblyLineComments,
        {{QStringLiteral(":fact"), factory}, {QStringLiteral(":asName"), line}, {QStringLiteral(":descript"), comment}},
        error);
}

// All three names form the key: when one of them differs, no row matches and the outcome is NoRow.
ControllersTreeStore::Write ControllersTreeStore::saveWorkingAreaComment(const QVariant& factory, const QVariant& line,
                                                                         const QVariant& area, const QString& comment,
                                                                         QString& error)
{
    return cts::runWrite(cts::kUpdateStationComments,
                         {{QStringLiteral(":fact"), factory},
                          {QStringLiteral(":asName"), line},
                          {QStringLiteral(":stName"), area},
                          {QStringLiteral(":descript"), comment}},
                         error);
}
