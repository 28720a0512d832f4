/*
 * Shared plumbing for the readers. init fills one working storage object with controller, unit and
 * source; pushStorage then changes its kind and payload for each item and passes it to the storage
 * queue. Requests, errors and finish notices go to the communication queue as new objects.
 * Database reads go through execWaitingForTheFile, which retries while the results file is held
 * and reports the wait to the context.
 */
#include "storage/ItemRetriever.h"

#include "database/Datas.h"
#include "database/HeldFileWait.h"
#include "storage/IdPackages.h"
#include "storage/StorageStack.h"
#include "transferbase/CommunicationStack.h"
#include "transferbase/ContextErrorTexts.h"
#include "transferbase/ErrorObject.h"
#include "transferbase/RequestObject.h"
#include "transferbase/RetrieveConfiguration.h"
#include "transferbase/RetrieveFinishedObject.h"
#include "transferbase/TransferContext.h"
#include "transferbase/TransferPayload.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

ItemRetriever::ItemRetriever(CommunicationStack* communicationStack, TransferContext* context,
                             StorageStack* storageStack, QObject* parent)
    : QObject(parent),
      m_pStorageStack(storageStack),
      m_pSharedContext(context),
      m_pCommunicationStack(communicationStack)
{
}

ItemRetriever::~ItemRetriever() = default;

void ItemRetriever::init(const int& iControllerId, const int& iTU, const RetrieveConfiguration* configuration,
                         const ControllerRetrieveParameterData*)
{
    m_fPercentage = 0.0f;
    // The pointer is kept, not a copy, so the configuration must outlive its use here. It is set
    // before initControllerInfo, which takes the source from it.
    m_pConfiguration = configuration;
    initControllerInfo(iControllerId, iTU);
}

void ItemRetriever::initControllerInfo(int iControllerId, int iTU)
{
    m_storageObject.iId = iControllerId;
    m_storageObject.iTuId = iTU;
    // Without a configuration the source keeps its earlier value.
    if (m_pConfiguration)
        m_storageObject.eSource = m_pConfiguration->iSource;
}

void ItemRetriever::pushRequest(int kind, int value, const QVariant& first, const QVariant& second)
{
    // The object is created once a queue is known to exist, so without one nothing is allocated.
    if (m_pCommunicationStack)
        m_pCommunicationStack->push(new RequestObject(kind, value, first, second));
}

void ItemRetriever::pushError(int errorType)
{
    if (m_pCommunicationStack)
        m_pCommunicationStack->push(new ErrorObject(errorType));
}

void ItemRetriever::pushRetrieveFinished(ETransferAction action)
{
    if (m_pCommunicationStack)
        m_pCommunicationStack->push(new RetrieveFinishedObject(action));
}

void ItemRetriever::pushStorage(int type, const QByteArray& data)
{
    // Controller, unit and source stay as the last init left them, so init has to run before the
    // first push.
    m_storageObject.eType = type;
    m_storageObject.baData = data;
    if (m_pStorageStack)
        m_pStorageStack->push(m_storageObject);
}

void ItemRetriever::pushCount(int type, int count)
{
    QByteArray payload;
    intToPayload(count, payload);
    pushStorage(type, payload);
}

void ItemRetriever::tellWrappedCounter(const char* unit, quint32 first, quint32 last)
{
    // A range of 10 to 9 is empty and passes silently; 10 to 5 is reported.
    if (!IdPackages::wrapped(first, last))
        return;
    APP_WARNING(unit, QStringLiteral("Ids of TU %1 run backwards from %2 to %3 (a wrapped counter): not read")
                          .arg(m_storageObject.iTuId)
                          .arg(first)
                          .arg(last));
    // The warning is already logged here, so it appears even without a context to collect the
    // error.
    if (m_pSharedContext == nullptr)
        return;
    m_pSharedContext->addTransferError(ContextError(
        TRANSFER_ERROR_RESULT_COUNTER_WRAPPED, m_storageObject.iTuId, m_pSharedContext->getCurrentControllerName(),
        m_pSharedContext->getCurrentControllerAddress(), QStringLiteral("first %1, last %2").arg(first).arg(last)));
}

bool ItemRetriever::execWaitingForTheFile(QSqlQuery& query)
{
    QSqlDatabase* own = Datas::getInstance()->getDataBase();
    // Copies of a QSqlDatabase share one connection; without one, an invalid handle is passed on.
    QSqlDatabase db = own ? *own : QSqlDatabase();
    const HeldFileWait::Watch watch = m_pSharedContext ? m_pSharedContext->resultsFileWatch() : HeldFileWait::Watch{};
    qint64 waitedMs = 0;
    // exec() without text runs the prepared statement again with the same bound values, so a retry
    // needs no new binding.
    const bool passed = HeldFileWait::run(
        db, [&query] { return query.exec(); }, [&query] { return query.lastError(); }, watch, waitedMs);
    // Recorded before the outcome is returned, so a wait that ended in failure counts too.
    if (waitedMs > 0 && m_pSharedContext)
        m_pSharedContext->addResultsFileWait(waitedMs, m_storageObject.iTuId,
                                             m_pSharedContext->getCurrentControllerName(),
                                             m_pSharedContext->getCurrentControllerAddress());
    return passed;
}

bool ItemRetriever::findWaitingForTheFile(QSqlQuery* query, StatementRun::Bindings bindings, bool& found,
                                          const StatementRun::Log& log)
{
    // Cleared first, so found is false on each failing path; a true return with found false means
    // the statement ran and gave no row.
    found = false;
    if (query == nullptr) {
        StatementRun::logText(log, QStringLiteral("SQL Error : no results database"));
        return false;
    }
    for (const StatementRun::Binding& binding : bindings)
        query->bindValue(QLatin1String(binding.name), binding.value);
    if (!execWaitingForTheFile(*query)) {
        StatementRun::logFailure(*query, log);
        return false;
    }
    found = query->next();
    // Releases the result so the prepared statement can be reused. The row's values are gone
    // afterwards, so this suits existence checks, not reading columns.
    query->finish();
    return true;
}

#include "moc_ItemRetriever.cpp"
