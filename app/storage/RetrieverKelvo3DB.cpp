/*
 * Starts a unit's retrieval with one request to the controller and supplies the database steps
 * that go with it: counting and selecting table rows, asking whether an item is already stored,
 * and reporting failures and duplicates. A stored check is prepared once with prepareStoredCheck
 * and then passed to isNewItem for each item, which counts the duplicates in m_iAlreadyStored.
 * reportAlreadyStored turns that count into one transfer error, so it belongs after the last item.
 */
#include "storage/RetrieverKelvo3DB.h"

#include "base/RhpBinary.h"
#include "database/Datas.h"
#include "database/ExportFileStatements.h"
#include "database/StatementRun.h"
#include "database/StoredForms.h"
#include "transferbase/ContextError.h"
#include "transferbase/TransferContext.h"
#include "transferbase/TransferPayload.h"

#include <QSqlQuery>
#include <QVariant>

namespace {
const char* const kRetrieverKelvo3DBUnit = "RetrieverKelvo3DB";
}

RetrieverKelvo3DB::RetrieverKelvo3DB(ETransferAction action, int requestKind, CommunicationStack* communicationStack,
                                     TransferContext* context, StorageStack* storageStack, QObject* parent)
    : ItemRetriever(communicationStack, context, storageStack, parent), m_action(action), m_iRequestKind(requestKind)
{
}

RetrieverKelvo3DB::~RetrieverKelvo3DB() = default;

// Without a storage stack no request goes out, so the finished notice is pushed here at once.
void RetrieverKelvo3DB::start()
{
    if (m_pStorageStack) {
        pushRequest(m_iRequestKind, m_storageObject.iTuId);
        return;
    }
    APP_CRITICAL(kRetrieverKelvo3DBUnit, QStringLiteral("Stack shared is null"));
    pushRetrieveFinished(m_action);
}

// A missing context counts as not canceled.
bool RetrieverKelvo3DB::isCanceled() const
{
    return m_pSharedContext && m_pSharedContext->isCanceled();
}

void RetrieverKelvo3DB::emitError()
{
    emit sg_Error(m_info.m_address, m_info.m_controllerName, m_storageObject.iTuId, m_action);
}

void RetrieverKelvo3DB::reportSqlError(const QSqlQuery& query)
{
    emitError();
    StatementRun::logFailure(query, STATEMENT_LOG(Loggable::CRITICAL, kRetrieverKelvo3DBUnit));
}

// Appends to kept the tables whose count could be read, empty ones included; a failing table is
// reported and skipped. With tables of 3 rows, a failing one and 0 rows, the total is 3 and kept
// gains the first and third. After a cancel both cover only the tables reached so far.
int RetrieverKelvo3DB::countRows(const QStringList& tables, QSqlDatabase& database, bool stopWhenCanceled,
                                 QStringList& kept)
{
    int total = 0;
    QSqlQuery query(database);
    for (const QString& table : tables) {
        if (stopWhenCanceled && isCanceled())
            break;
        if (!query.exec(ExportFileStatements::rowCount(table))) {
            reportSqlError(query);
            continue;
        }
        if (!query.next())
            continue;
        total += query.value(0).toInt();
        kept << table;
    }
    return total;
}

bool RetrieverKelvo3DB::selectMarkups(QSqlQuery& query, const QString& table)
{
    // Must be set before exec; the caller can then only step forward through the rows, which
    // spares Qt caching them.
    query.setForwardOnly(true);
    if (query.exec(ExportFileStatements::markups(table)))
        return true;
    reportSqlError(query);
    return false;
}

void RetrieverKelvo3DB::pushCount(int kind, int value)
{
    QByteArray payload;
    intToPayload(value, payload);
    pushStorage(kind, payload);
}

// Gives 1 when a row matches, 0 when none does and -1 when the query is null or cannot be run. An
// empty numberName means the statement has no number to bind.
int RetrieverKelvo3DB::runStoredCheck(QSqlQuery* check, const QString& guid, const QString& firstName,
                                      const QString& secondName, const QString& numberName, uint number)
{
    if (!check)
        return -1;
    quint64 first = 0;
    quint64 second = 0;
    splitGUID(guid, first, second);
    check->bindValue(firstName, static_cast<qulonglong>(first));
    check->bindValue(secondName, static_cast<qulonglong>(second));
    if (!numberName.isEmpty())
        check->bindValue(numberName, number);
    if (!execWaitingForTheFile(*check))
        return -1;
    const bool found = check->next();
    // Ends the read so that the prepared query can be bound again for the next item and does not
    // keep its result set open on the file.
    check->finish();
    return found ? 1 : 0;
}

std::unique_ptr<QSqlQuery> RetrieverKelvo3DB::prepareStoredCheck(const QString& statement)
{
    std::unique_ptr<QSqlQuery> check(Datas::getInstance()->createQuery(false));
    if (check)
        check->prepare(statement);
    return check;
}

// False means either stored or not known: a failed check is reported and the item is not counted
// as stored.
bool RetrieverKelvo3DB::isNewItem(QSqlQuery* check, const QString& guid, const QString& firstName,
                                  const QString& secondName, const QString& numberName, uint number)
{
    const int stored = runStoredCheck(check, guid, firstName, secondName, numberName, number);
    if (stored < 0) {
        if (check)
            reportSqlError(*check);
        else
            emitError();
        return false;
    }
    if (stored > 0)
        ++m_iAlreadyStored;
    return stored == 0;
}

void RetrieverKelvo3DB::reportAlreadyStored(int code)
{
    if (m_iAlreadyStored > 0 && m_pSharedContext)
        m_pSharedContext->addTransferError(
            ContextError(code, m_storageObject.iTuId, m_info.m_controllerName, m_info.m_address, m_iAlreadyStored));
}

// Copies the bytes, so the array stays valid after the binary is gone.
QByteArray RetrieverKelvo3DB::bytesOf(const RhpBinary& binary)
{
    return QByteArray(reinterpret_cast<const char*>(binary.getData()), static_cast<int>(binary.getLength()));
}

#include "moc_RetrieverKelvo3DB.cpp"
