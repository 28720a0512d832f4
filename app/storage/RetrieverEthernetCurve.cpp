/*
 * Works through two nested queues, the tools outside and the curves of one tool inside, with one
 * request under way at a time. A tool's list answer is filtered against the collected GUIDs and
 * the database, and the curves left over are asked for in turn until nextTool() moves on. A tool
 * leaves m_tools once its list is answered or refused, so each queued curve carries its own tool
 * number. The markup received last is parked in a single slot, which the answers, the errors and
 * init() empty before they change the shared m_storageObject.
 */
#include "storage/RetrieverEthernetCurve.h"

#include "database/Datas.h"
#include "database/SqlStatements.h"
#include "database/StatementRun.h"
#include "database/StoredForms.h"
#include "protocol/CurveListsReadingReplyData.h"
#include "protocol/CurveReadingReplyData.h"
#include "results/Curve.h"
#include "storage/CurveKeys.h"
#include "storage/RetrieverMarkup.h"
#include "transferbase/ControllerRetrieveParameterData.h"
#include "transferbase/RetrieveConfiguration.h"
#include "transferbase/TransferContext.h"

#include <QSet>
#include <QSqlQuery>

#include <memory>

namespace {
const char* const kRetrieverEthernetCurveUnit = "RetrieverEthernetCurve";
// How many curves one statement looks for in the database.
constexpr int kStoredCurvesBatch = 100;

// The placeholder names of curve i of a look-up.
struct Placeholders {
    // The curve's position in the batch. It is bound as a number and read back from the first
    // column of a row, so a row found names its curve without its GUID being compared again.
    QString index;
    QString first;
    QString second;
};

const QVector<Placeholders>& placeholders()
{
    // Built once, at the first call, and shared by all later look-ups. Curve 7, for example, gets
    // ":index7", ":guid1_7" and ":guid2_7". The names end at kStoredCurvesBatch, so a batch may
    // never be larger than that.
    static const QVector<Placeholders> names = [] {
        QVector<Placeholders> all;
        for (int i = 0; i < kStoredCurvesBatch; ++i)
            all.push_back({QStringLiteral(":index%1").arg(i), QStringLiteral(":guid1_%1").arg(i),
                           QStringLiteral(":guid2_%1").arg(i)});
        return all;
    }();
    return names;
}
} // namespace

RetrieverEthernetCurve::RetrieverEthernetCurve(CommunicationStack* communicationStack, TransferContext* context,
                                               StorageStack* storageStack, QObject* parent)
    : ItemRetriever(communicationStack, context, storageStack, parent)
{
}

RetrieverEthernetCurve::~RetrieverEthernetCurve() = default;

void RetrieverEthernetCurve::init(const int& iControllerId, const int& iTU, const RetrieveConfiguration* configuration,
                                  const ControllerRetrieveParameterData* parameters)
{
    // A curve still parked belongs to the unit before. It has to be pushed before the base class
    // takes the new controller and unit, or it would be queued under the wrong one.
    finishDeferredWork();
    ItemRetriever::init(iControllerId, iTU, configuration, parameters);
    m_pParameterData = parameters;
    m_iCurveIndex = 0;
    m_storageObject.eType = STORAGE_CURVE_TARGET;
    m_tools.clear();
    m_curves.clear();
    if (m_pParameterData) {
        // Only the tool numbers are copied. fillCurves() reads the GUIDs from the parameters
        // later, so these must stay alive and unchanged while the curves are read.
        m_tools = m_pParameterData->curvesToRead.keys();
        APP_DEBUG(kRetrieverEthernetCurveUnit, QStringLiteral("Tool number : %1").arg(m_tools.size()));
    }
    m_storageObject.baData.clear();
    // This class does not delete the query created with true; the one that storedCurves() creates
    // with false is its own to delete.
    m_pExistQuery = Datas::getInstance()->createQuery(true);
    if (m_pExistQuery)
        m_pExistQuery->prepare(sqlSelectStoredCurves(kStoredCurvesBatch));
}

void RetrieverEthernetCurve::start()
{
    // Only the branch that has a tool to ask returns early. The others fall through to the
    // finished notice, so the step ends even when it cannot begin.
    if (m_pStorageStack == nullptr) {
        APP_CRITICAL(kRetrieverEthernetCurveUnit, QStringLiteral("Stack shared is null"));
    } else if (m_pParameterData == nullptr) {
        APP_CRITICAL(kRetrieverEthernetCurveUnit, QStringLiteral("shared controller info is NULL"));
    } else if (m_pConfiguration == nullptr) {
        APP_CRITICAL(kRetrieverEthernetCurveUnit, QStringLiteral("retrieve configuration is NULL"));
    } else if (!m_tools.isEmpty()) {
        emit sg_Percentage(TRANSFER_ACTION_CURVES, 0.0f);
        pushRequest(REQUEST_CURVE_LIST, m_storageObject.iTuId, m_tools.first());
        return;
    } else {
        APP_DEBUG(kRetrieverEthernetCurveUnit, QStringLiteral("No curve to retrieve"));
        emit sg_Percentage(TRANSFER_ACTION_CURVES, 100.0f);
    }
    pushRetrieveFinished(TRANSFER_ACTION_CURVES);
}

void RetrieverEthernetCurve::ethernetAnswer(CurveListsReadingReplyData* pData)
{
    APP_DEBUG(kRetrieverEthernetCurveUnit, QStringLiteral("ethernetAnswer curve list"));
    // The last curve of the tool before may still be parked, as nextCurve() asks for this list
    // without converting it. It is queued before the new count and the new curves.
    finishDeferredWork();
    if (pData == nullptr || (m_pSharedContext && m_pSharedContext->isCanceled())) {
        APP_CRITICAL(kRetrieverEthernetCurveUnit, QStringLiteral("Data is NULL"));
        pushRetrieveFinished(TRANSFER_ACTION_CURVES);
        return;
    }
    if (m_tools.isEmpty() || m_pConfiguration == nullptr)
        return; // no curve list of this retriever is waiting for an answer
    // Both lists of the answer go into one queue. fillCurves() takes the tool from the head of
    // m_tools, so the tool is removed only after the second call.
    m_curves.clear();
    fillCurves(pData->getLCurveListA());
    fillCurves(pData->getLCurveListB());
    m_tools.removeFirst();
    if (m_curves.isEmpty()) {
        // No curve of this tool is left to read, so no count is pushed and the next list is asked
        // for directly.
        if (m_tools.isEmpty()) {
            APP_DEBUG(kRetrieverEthernetCurveUnit, QStringLiteral("Retrieve finish"));
            pushRetrieveFinished(TRANSFER_ACTION_CURVES);
        } else {
            APP_DEBUG(kRetrieverEthernetCurveUnit, QStringLiteral("Get curve list for next tool"));
            pushRequest(REQUEST_CURVE_LIST, m_storageObject.iTuId, m_tools.first());
        }
        return;
    }
    // The count covers this tool alone and is queued ahead of the curves it announces.
    pushCount(STORAGE_CURVE_TARGET, m_curves.size());
    m_storageObject.eType = STORAGE_CURVE;
    m_iCurveIndex = 0;
    requestCurve();
}

void RetrieverEthernetCurve::fillCurves(const OMList<OMString>& guids)
{
    // The tool is not read from the answer: it is the one asked last, still at the head of
    // m_tools. The list must therefore not be empty here.
    const int tool = m_tools.first();
    const QStringList list = m_pParameterData->curvesToRead.value(tool);
    const QSet<QString> collected(list.begin(), list.end());
    QStringList listed;
    for (const OMString& guid : guids) {
        // The length is passed along, so the text does not depend on a closing zero. The
        // comparison below is exact, letter case included.
        const QString text = QString::fromUtf8(guid.GetBuffer(), static_cast<int>(guid.size()));
        if (collected.contains(text))
            listed << text;
    }
    // The collected curves include those of results stored by an earlier run, so a curve is looked for in the
    // database in every mode: each curve is read once. A curve whose test fails is read all the same (logged): a
    // curve the table holds already is refused there, a curve skipped would be lost.
    for (int from = 0; from < listed.size(); from += kStoredCurvesBatch) {
        // Asked again before each batch, since a look-up may wait for the file. The curves kept so
        // far stay queued, and the next answer ends the step.
        if (m_pSharedContext && m_pSharedContext->isCanceled())
            return;
        // With 250 curves listed the batches hold 100, 100 and 50. The first two use the prepared
        // statement, the last one gets its own.
        const QStringList batch = listed.mid(from, kStoredCurvesBatch);
        const QVector<bool> stored = storedCurves(batch);
        for (int i = 0; i < batch.size(); ++i) {
            if (!stored.at(i))
                m_curves.append(qMakePair(tool, batch.at(i)));
        }
    }
}

QVector<bool> RetrieverEthernetCurve::storedCurves(const QStringList& batch)
{
    // Starts as "none stored", so each early return below makes the caller read the whole batch.
    QVector<bool> stored(batch.size(), false);
    std::unique_ptr<QSqlQuery> rest;
    QSqlQuery* query = m_pExistQuery;
    // The statement has one set of placeholders for each curve, so a shorter batch needs a
    // statement of its own length.
    if (batch.size() != kStoredCurvesBatch) {
        rest.reset(Datas::getInstance()->createQuery(false));
        query = rest.get();
        if (query)
            query->prepare(sqlSelectStoredCurves(batch.size()));
    }
    if (query == nullptr) {
        StatementRun::logText(STATEMENT_LOG(Loggable::CRITICAL, kRetrieverEthernetCurveUnit),
                              QStringLiteral("SQL Error : no results database"));
        return stored;
    }
    for (int i = 0; i < batch.size(); ++i) {
        quint64 first = 0;
        quint64 second = 0;
        splitGUID(batch.at(i), first, second);
        const Placeholders& names = placeholders().at(i);
        query->bindValue(names.index, i);
        query->bindValue(names.first, QVariant(static_cast<qulonglong>(first)));
        query->bindValue(names.second, QVariant(static_cast<qulonglong>(second)));
    }
    if (!execWaitingForTheFile(*query)) {
        StatementRun::logFailure(*query, STATEMENT_LOG(Loggable::CRITICAL, kRetrieverEthernetCurveUnit));
        return stored;
    }
    while (query->next()) {
        const int index = query->value(0).toInt();
        // Only rows found set a flag; a curve without a row keeps false. The range check keeps an
        // unexpected index from writing outside the vector.
        if (index >= 0 && index < stored.size())
            stored[index] = true;
    }
    // Ends the reading but keeps the statement prepared, so the next full batch can bind and run
    // it again.
    query->finish();
    return stored;
}

void RetrieverEthernetCurve::requestCurve()
{
    // The index must lie inside m_curves: at() does not allow anything else. The callers make sure
    // of it.
    const QPair<int, QString>& curve = m_curves.at(m_iCurveIndex);
    pushRequest(REQUEST_CURVE, m_storageObject.iTuId, curve.first, curve.second);
}

void RetrieverEthernetCurve::ethernetAnswer(CurveReadingReplyData* pData)
{
    finishDeferredWork();
    if (pData == nullptr || (m_pSharedContext && m_pSharedContext->isCanceled())) {
        APP_CRITICAL(kRetrieverEthernetCurveUnit, QStringLiteral("Data is NULL"));
        pushRetrieveFinished(TRANSFER_ACTION_CURVES);
        return;
    }
    if (m_iCurveIndex >= m_curves.size())
        return; // no curve of this retriever is waiting for an answer
    // The answer's markup is only kept here. nextCurve() sends the next request first, and the
    // conversion follows in finishDeferredWork().
    m_pendingCurve = pData->getSCurve();
    m_bCurvePending = true;
    nextCurve();
}

void RetrieverEthernetCurve::finishDeferredWork()
{
    if (!m_bCurvePending)
        return;
    // The flag tells whether a curve waits, not the text, so an empty markup is tried too. It is
    // lowered first, and a second call then does nothing. A curve that fails to convert is logged
    // and left out; the requests go on without it.
    m_bCurvePending = false;
    m_storageObject.baData.clear();
    Curve curve;
    Enum_SerializationType type = SERIALIZATION_MARKUP;
    QByteArray bytes;
    if (!curve.unserialize(m_pendingCurve, type))
        APP_CRITICAL(kRetrieverEthernetCurveUnit, QStringLiteral("Curve can't be unserialized"));
    else if (!binaryForm(curve, bytes))
        APP_CRITICAL(kRetrieverEthernetCurveUnit, QStringLiteral("Curve can't be serialized"));
    else {
        // The storage thread takes the curve's keys from here rather than load its binary form again.
        m_storageObject.curveKeys = CurveKeys::of(curve);
        pushStorage(STORAGE_CURVE, bytes);
        // The keys travel in the shared storage object. They are emptied after the push, so that a
        // later count or missing curve does not carry them.
        m_storageObject.curveKeys = CurveKeys();
    }
    m_pendingCurve.clear();
}

void RetrieverEthernetCurve::nextCurve()
{
    ++m_iCurveIndex;
    // Progress counts within the current tool and starts again with the next one. With 8 curves,
    // the third one done gives 3 * 12.5 = 37.5.
    m_fPercentage = static_cast<float>(m_iCurveIndex * (100.0 / m_curves.size()));
    emit sg_Percentage(TRANSFER_ACTION_CURVES, m_fPercentage);
    if (m_iCurveIndex < m_curves.size())
        requestCurve();
    else
        nextTool();
}

void RetrieverEthernetCurve::nextTool()
{
    if (m_tools.isEmpty()) {
        // No request follows: the last curve is queued before the end of the step.
        finishDeferredWork();
        pushRetrieveFinished(TRANSFER_ACTION_CURVES);
    } else {
        pushRequest(REQUEST_CURVE_LIST, m_storageObject.iTuId, m_tools.first());
    }
}

void RetrieverEthernetCurve::ethernetError(int, int iErrorId, int iFrameId)
{
    // The parked curve is pushed first, so that the missing notice pushed below cannot overtake
    // it.
    finishDeferredWork();
    if (iFrameId == 217 || iFrameId == 218) {
        if (m_tools.isEmpty())
            return;
        APP_WARNING(kRetrieverEthernetCurveUnit, QStringLiteral("Can't get curve list for TU : %1and tool:%2")
                                                     .arg(m_storageObject.iTuId)
                                                     .arg(m_tools.first()));
        // The failed tool is given up and not asked again; the tools after it are still read.
        m_tools.removeFirst();
        nextTool();
        return;
    }
    if (iFrameId != 219 && iFrameId != 220)
        return;
    if (m_iCurveIndex >= m_curves.size())
        return;
    if (iErrorId == 23) {
        APP_WARNING(kRetrieverEthernetCurveUnit,
                    QStringLiteral("Curve %1not found in controller").arg(m_curves.at(m_iCurveIndex).second));
        pushStorage(STORAGE_CURVE_NOT_FOUND, QByteArray());
        // Sets the kind back to curves after the missing one, for the pushes that follow.
        m_storageObject.eType = STORAGE_CURVE;
        nextCurve();
        return;
    }
    if (iErrorId == 16)
        APP_WARNING(kRetrieverEthernetCurveUnit, QStringLiteral("Tool not connected "));
    else
        APP_WARNING(kRetrieverEthernetCurveUnit, QStringLiteral("Unknown error %1").arg(iErrorId));
    // Any other error gives up the rest of this tool's curves: if the fourth of ten fails, the
    // fourth to the tenth are left. With the list empty and the index 0, a late curve answer or
    // error is ignored by the index checks.
    m_curves.clear();
    m_iCurveIndex = 0;
    nextTool();
}

#include "moc_RetrieverEthernetCurve.cpp"
