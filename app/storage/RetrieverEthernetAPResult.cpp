/*
 * Asks a controller for the range of AP result ids it holds, then fetches that range package by
 * package and hands each process not known to be stored to the storage thread. start() sends the
 * range request; its answer fixes the first id and the number to read and asks for the first
 * package. Each package answer is cut into single processes and handled in full before the next
 * package is requested, until the package bookkeeping reports no more. m_packages and
 * m_iHandledCount carry the progress from answer to answer, so init() has to run before each
 * start(). An update begins behind the newest stored id and looks each process up before handing
 * it over.
 */
#include "storage/RetrieverEthernetAPResult.h"

#include "assembly/AssemblyProcess.h"
#include "database/Datas.h"
#include "database/SqlStatements.h"
#include "database/StatementRun.h"
#include "database/StoredForms.h"
#include "protocol/APResultInfoReadingReplyData.h"
#include "protocol/APResultListByIDReadingReplyData.h"
#include "storage/RetrieverMarkup.h"
#include "transferbase/RetrieveConfiguration.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <algorithm>
#include <limits>

namespace {
const char* const kRetrieverEthernetAPResultUnit = "RetrieverEthernetAPResult";
// Both tags are searched as plain text, so splitAnswer() recognises an opening tag only when it
// carries no attributes.
const QString kOpening = QStringLiteral("<AssemblyProcess>");
const QString kClosing = QStringLiteral("</AssemblyProcess>");
} // namespace

RetrieverEthernetAPResult::RetrieverEthernetAPResult(CommunicationStack* communicationStack, TransferContext* context,
                                                     StorageStack* storageStack, QObject* parent)
    : ItemRetriever(communicationStack, context, storageStack, parent)
{
    // The package size comes from the program's command line and is set once here; init() resets
    // the id range only.
    m_packages.setPackageSize(IdPackages::packageSizeFrom(QCoreApplication::arguments()));
}

RetrieverEthernetAPResult::~RetrieverEthernetAPResult() = default;

void RetrieverEthernetAPResult::init(const int& iControllerId, const int& iTU,
                                     const RetrieveConfiguration* configuration,
                                     const ControllerRetrieveParameterData* parameters)
{
    m_packages.reset(0);
    ItemRetriever::init(iControllerId, iTU, configuration, parameters);
    m_iNumberToRead = 0;
    m_iHandledCount = 0;
    m_pExistQuery = Datas::getInstance()->createQuery(true);
    if (m_pExistQuery)
        m_pExistQuery->prepare(SQL_SELECT_AP_RESULT_EXISTS);
}

void RetrieverEthernetAPResult::start()
{
    // Without a storage stack nothing is requested, but the end is still reported, as on each
    // other path that stops the retrieval.
    if (m_pStorageStack) {
        pushRequest(REQUEST_AP_RESULT_INFO, m_storageObject.iTuId);
        return;
    }
    APP_CRITICAL(kRetrieverEthernetAPResultUnit, QStringLiteral("Stack shared is null"));
    pushRetrieveFinished(TRANSFER_ACTION_AP_RESULTS);
}

void RetrieverEthernetAPResult::ethernetAnswer(APResultInfoReadingReplyData* pData)
{
    if (pData == nullptr) {
        APP_CRITICAL(kRetrieverEthernetAPResultUnit, QStringLiteral("Data is NULL"));
        pushRetrieveFinished(TRANSFER_ACTION_AP_RESULTS);
        return;
    }
    if (m_pConfiguration == nullptr) {
        APP_CRITICAL(kRetrieverEthernetAPResultUnit, QStringLiteral("Shared configuration is NULL"));
        pushRetrieveFinished(TRANSFER_ACTION_AP_RESULTS);
        return;
    }
    m_uiFirstId = pData->getUiFirstAPResultId();
    m_uiLastId = pData->getUiLastAPResultId();
    APP_DEBUG(kRetrieverEthernetAPResultUnit, QStringLiteral("First AP result ID %1").arg(m_uiFirstId));
    APP_DEBUG(kRetrieverEthernetAPResultUnit, QStringLiteral("Last AP result ID %1").arg(m_uiLastId));
    // An empty range shows as a last id below the first, for instance first 1 and last 0. No
    // package is requested then, and the retrieval ends at 100 percent.
    if (m_uiLastId < m_uiFirstId) {
        APP_DEBUG(kRetrieverEthernetAPResultUnit, QStringLiteral("no AP result"));
        tellWrappedCounter(kRetrieverEthernetAPResultUnit, m_uiFirstId, m_uiLastId);
        finishWithoutPackage();
        return;
    }
    // A unit without an entry in lastAPResults is read over its whole range, even in an update.
    if (m_pConfiguration->bUpdate && m_pConfiguration->lastAPResults.contains(m_storageObject.iTuId)) {
        const unsigned int stored = m_pConfiguration->lastAPResults.value(m_storageObject.iTuId);
        // Has to be tested before the addition below: in unsigned arithmetic the highest id plus
        // one is 0, so the first id would not be raised and stored results would be requested
        // again.
        if (stored == std::numeric_limits<quint32>::max()) {
            // The newest stored id is the last id there is: no id follows it.
            APP_DEBUG(kRetrieverEthernetAPResultUnit, QStringLiteral("no AP result"));
            finishWithoutPackage();
            return;
        }
        // With 120 stored and a controller holding 100 to 150, reading starts at 121. If the
        // controller's oldest is 130, the first id stays 130, since 121 to 129 are no longer
        // offered.
        if (m_uiFirstId <= stored + 1)
            m_uiFirstId = stored + 1;
    }
    // Counted after the first id was raised, so that the target and the percentage cover just the
    // results still to be read.
    m_iNumberToRead = IdPackages::countOf(m_uiFirstId, m_uiLastId);
    m_packages.reset(m_uiLastId);
    // Only the first package is chosen here. Later ones come from afterAnswer(), which keeps one
    // package request under way at a time.
    const IdPackages::Range firstPackage = m_packages.startPackage(m_uiFirstId,
                                                                   m_packages.packageFrom(m_uiFirstId).last);
    pushCount(STORAGE_AP_RESULT_TARGET, m_iNumberToRead);
    m_storageObject.eType = STORAGE_AP_RESULT;
    emit sg_Percentage(TRANSFER_ACTION_AP_RESULTS, 0.0f);
    requestPackage(firstPackage);
}

void RetrieverEthernetAPResult::finishWithoutPackage()
{
    emit sg_Percentage(TRANSFER_ACTION_AP_RESULTS, 100.0f);
    pushRetrieveFinished(TRANSFER_ACTION_AP_RESULTS);
}

void RetrieverEthernetAPResult::requestPackage(const IdPackages::Range& range)
{
    pushRequest(REQUEST_AP_RESULTS_BY_ID, m_storageObject.iTuId, range.first, range.last);
}

QStringList RetrieverEthernetAPResult::splitAnswer(const OMString& text)
{
    // The file's end is one more place to cut; each process goes back into its opening tag and a root of its own,
    // and what holds no whole process (the file's head) is not a process.
    QString all = QString::fromUtf8(text.GetBuffer(), static_cast<int>(text.size()));
    all.replace(QStringLiteral("</AssemblyProcessFile>"), kOpening);
    QStringList processes;
    // An answer with a head and two processes gives the head, the two processes and whatever
    // follows the file's end. Only the two process parts contain a closing tag, and text behind
    // that tag is cut off, so two entries are returned.
    for (const QString& part : all.split(kOpening, Qt::SkipEmptyParts)) {
        const int end = part.indexOf(kClosing);
        if (end >= 0)
            processes << QStringLiteral("<Result>\n__Ident : 0\n") + kOpening + part.left(end + kClosing.size())
                             + QStringLiteral("\n</Result>\n");
    }
    return processes;
}

void RetrieverEthernetAPResult::ethernetAnswer(APResultListByIDReadingReplyData* pData)
{
    if (pData == nullptr) {
        APP_CRITICAL(kRetrieverEthernetAPResultUnit, QStringLiteral("Data is NULL"));
        pushRetrieveFinished(TRANSFER_ACTION_AP_RESULTS);
        return;
    }
    // The processes must be handled before afterAnswer() is asked: processParts() raises
    // m_iHandledCount and reports the package's size to m_packages, and the choice of the next
    // request builds on both.
    const QStringList parts = splitAnswer(pData->getData());
    if (m_pConfiguration && m_pConfiguration->bUpdate)
        processUpdateMarkup(parts);
    else
        processMarkup(parts);

    IdPackages::Range request;
    const bool more = m_packages.afterAnswer(m_iHandledCount, true, m_iNumberToRead, request,
                                             kRetrieverEthernetAPResultUnit, QStringLiteral("AP result"));
    m_fPercentage = IdPackages::percentage(m_iHandledCount, m_iNumberToRead);
    emit sg_Percentage(TRANSFER_ACTION_AP_RESULTS, m_fPercentage);
    if (more) {
        requestPackage(request);
        return;
    }
    APP_DEBUG(kRetrieverEthernetAPResultUnit, QStringLiteral("Retrieving AP results finished"));
    pushRetrieveFinished(TRANSFER_ACTION_AP_RESULTS);
}

void RetrieverEthernetAPResult::processMarkup(const QStringList& parts)
{
    processParts(parts, false);
}

void RetrieverEthernetAPResult::processUpdateMarkup(const QStringList& parts)
{
    processParts(parts, true);
}

// The return value tells whether the look-up went through; the finding itself is in stored, which
// counts only when true is returned. A match needs both GUID halves and the result id. The process
// must be loaded already, as its identifier is read here.
bool RetrieverEthernetAPResult::isStored(AssemblyProcess& process, bool& stored)
{
    quint64 first = 0;
    quint64 second = 0;
    splitGUID(*process.getItsUniqueIdentifier(), first, second);
    return findWaitingForTheFile(m_pExistQuery,
                                 {{":APGUID1", QVariant(static_cast<qulonglong>(first))},
                                  {":APGUID2", QVariant(static_cast<qulonglong>(second))},
                                  {":resID", QVariant(static_cast<uint>(process.getUiId()))}},
                                 stored, STATEMENT_LOG(Loggable::CRITICAL, kRetrieverEthernetAPResultUnit));
}

void RetrieverEthernetAPResult::processParts(const QStringList& parts, bool checkStored)
{
    const quint32 packageFirst = m_packages.packageFirstId();
    AssemblyProcess process;
    for (int i = 0; i < parts.size(); ++i) {
        m_storageObject.baData.clear();
        // Raised before any step that can skip the process, so unreadable and already stored ones
        // count as handled too and the percentage can still reach its end.
        ++m_iHandledCount;
        // Added in 64 bits, so that a first id near the top of quint32 does not wrap in the log
        // text.
        const qint64 number = static_cast<qint64>(packageFirst) + i + 1;
        QByteArray bytes;
        // One process that cannot be loaded is logged and skipped; the rest of the package is
        // still handled.
        if (!loadFromMarkup(parts.at(i), process)) {
            APP_CRITICAL(kRetrieverEthernetAPResultUnit, QStringLiteral("APResult %1 persistence error").arg(number));
            continue;
        }
        if (!binaryForm(process, bytes)) {
            APP_CRITICAL(kRetrieverEthernetAPResultUnit, QStringLiteral("APResult %1 can't serialize").arg(number));
            continue;
        }
        // A process whose look-up failed is pushed all the same: the storage thread looks it up again in its own
        // transaction and stores it only when missing, so that no process is dropped for a failed look-up.
        bool stored = false;
        if (checkStored && !isStored(process, stored))
            stored = false;
        if (stored) {
            APP_DEBUG(kRetrieverEthernetAPResultUnit,
                      QStringLiteral("APResult already exists in database %1").arg(process.getUiId()));
            continue;
        }
        pushStorage(STORAGE_AP_RESULT, bytes);
    }
    APP_DEBUG(kRetrieverEthernetAPResultUnit, QStringLiteral("package size : %1").arg(parts.size()));
    // Reports the processes found in the answer, not those handed to storage; an answer without a
    // whole process reports 0.
    m_packages.received(parts.size());
}

void RetrieverEthernetAPResult::ethernetError(int, int iErrorId, int iFrameId)
{
    // Errors of other frames are ignored. One of these four ends the whole retrieval: no further
    // package is requested, progress goes to 100 percent, and processes already handed to the
    // storage thread are not taken back.
    if (iFrameId != 271 && iFrameId != 272 && iFrameId != 275 && iFrameId != 276)
        return;
    APP_WARNING(kRetrieverEthernetAPResultUnit, QStringLiteral("Error : %1").arg(iErrorId));
    APP_WARNING(kRetrieverEthernetAPResultUnit,
                QStringLiteral("No AP result retrieve for TU %1").arg(m_storageObject.iTuId));
    emit sg_Percentage(TRANSFER_ACTION_AP_RESULTS, 100.0f);
    pushRetrieveFinished(TRANSFER_ACTION_AP_RESULTS);
}

#include "moc_RetrieverEthernetAPResult.cpp"
