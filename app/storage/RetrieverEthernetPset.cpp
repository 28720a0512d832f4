/*
 * Reads a list of PSets strictly one after another: start() asks for the first key, and each
 * answer or error settles that key and lets next() ask for the following one. The key being asked
 * stays at the head of m_keys until it is settled, so answers are matched by order alone. m_keys
 * shrinks while the parameter map stays whole, and the difference between them gives the progress.
 */
#include "storage/RetrieverEthernetPset.h"

#include "protocol/PSetReadingReplyData.h"
#include "transferbase/ControllerRetrieveParameterData.h"
#include "transferbase/TransferContext.h"

namespace {
const char* const kRetrieverEthernetPsetUnit = "RetrieverEthernetPset";
} // namespace

RetrieverEthernetPset::RetrieverEthernetPset(CommunicationStack* communicationStack, TransferContext* context,
                                             StorageStack* storageStack, QObject* parent)
    : ItemRetriever(communicationStack, context, storageStack, parent)
{
}

RetrieverEthernetPset::~RetrieverEthernetPset() = default;

void RetrieverEthernetPset::init(const int& iControllerId, const int& iTU, const RetrieveConfiguration* configuration,
                                 const ControllerRetrieveParameterData* parameters)
{
    ItemRetriever::init(iControllerId, iTU, configuration, parameters);
    m_pParameterData = parameters;
    // Copies the keys only; the number that belongs to each is looked up in the map when the
    // request is made, so the parameters must outlive the reading.
    if (m_pParameterData)
        m_keys = m_pParameterData->psetsToRead.keys();
}

void RetrieverEthernetPset::start()
{
    if (m_pStorageStack == nullptr) {
        APP_CRITICAL(kRetrieverEthernetPsetUnit, QStringLiteral("Stack shared is null"));
        pushRetrieveFinished(TRANSFER_ACTION_PSETS);
        return;
    }
    if (m_pParameterData == nullptr) {
        APP_CRITICAL(kRetrieverEthernetPsetUnit, QStringLiteral("Controller data is NULL"));
        pushRetrieveFinished(TRANSFER_ACTION_PSETS);
        return;
    }
    if (m_keys.isEmpty()) {
        emit sg_Percentage(TRANSFER_ACTION_PSETS, 100.0f);
        pushRetrieveFinished(TRANSFER_ACTION_PSETS);
        return;
    }
    // The count is queued before any PSet, and the kind is then set for the PSets themselves.
    pushCount(STORAGE_PSET_TARGET, m_keys.size());
    m_storageObject.eType = STORAGE_PSET;
    emit sg_Percentage(TRANSFER_ACTION_PSETS, 0.0f);
    requestFirstKey();
}

void RetrieverEthernetPset::requestFirstKey()
{
    // Needs a key in the list and parameters that are not null; start() checks both before the
    // first call.
    const QString key = m_keys.first();
    pushRequest(REQUEST_PSET, m_storageObject.iTuId, key, m_pParameterData->psetsToRead.value(key, 0));
}

void RetrieverEthernetPset::ethernetAnswer(PSetReadingReplyData* pData)
{
    if (m_pSharedContext && m_pSharedContext->isCanceled())
        return;
    if (pData == nullptr) {
        APP_CRITICAL(kRetrieverEthernetPsetUnit, QStringLiteral("Data is NULL"));
        pushRetrieveFinished(TRANSFER_ACTION_PSETS);
        return;
    }
    if (m_keys.isEmpty())
        return; // no request of this retriever is waiting for an answer
    const RhpString text = pData->getData();
    // The markup is passed on as it came, without being loaded here. The byte array makes its own
    // copy, so it outlives the local text.
    pushStorage(STORAGE_PSET, QByteArray(text.GetBuffer(), static_cast<int>(text.size())));
    next();
}

void RetrieverEthernetPset::ethernetError(int, int iErrorId, int iFrameId)
{
    if (iFrameId != 213 && iFrameId != 214)
        return;
    if (m_keys.isEmpty())
        return;
    // Both branches differ only in what they log: the PSet is pushed as missing either way, and
    // the reading goes on.
    if (iErrorId == 5) {
        const QString key = m_keys.first();
        APP_DEBUG(kRetrieverEthernetPsetUnit,
                  QStringLiteral("Pset %1 %2 not found in controller")
                      .arg(m_pParameterData ? m_pParameterData->psetsToRead.value(key, 0) : 0)
                      .arg(key));
    } else {
        APP_DEBUG(kRetrieverEthernetPsetUnit, QStringLiteral("Error : %1").arg(iErrorId));
    }
    pushStorage(STORAGE_PSET_NOT_FOUND, QByteArray());
    m_storageObject.eType = STORAGE_PSET;
    next();
}

void RetrieverEthernetPset::next()
{
    m_keys.removeFirst();
    const int total = m_pParameterData ? m_pParameterData->psetsToRead.size() : 0;
    // With 4 PSets, the first one done leaves 3 keys, so 100 / 4 * (4 - 3) = 25. An empty total
    // counts as 100 and avoids a division by zero.
    m_fPercentage = total > 0 ? static_cast<float>(100.0 / total * (total - m_keys.size())) : 100.0f;
    emit sg_Percentage(TRANSFER_ACTION_PSETS, m_fPercentage);
    if (m_keys.isEmpty())
        pushRetrieveFinished(TRANSFER_ACTION_PSETS);
    else
        requestFirstKey();
}

#include "moc_RetrieverEthernetPset.cpp"
