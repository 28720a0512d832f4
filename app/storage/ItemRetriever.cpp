#include "storage/ItemRetriever.h"

#include "storage/StorageStack.h"
#include "transferbase/CommunicationStack.h"
#include "transferbase/ErrorObject.h"
#include "transferbase/RequestObject.h"
#include "transferbase/RetrieveConfiguration.h"
#include "transferbase/RetrieveFinishedObject.h"
#include "transferbase/TransferPayload.h"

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
    m_pConfiguration = configuration;
    initControllerInfo(iControllerId, iTU);
}

void ItemRetriever::initControllerInfo(int iControllerId, int iTU)
{
    m_storageObject.iId = iControllerId;
    m_storageObject.iTuId = iTU;
    if (m_pConfiguration)
        m_storageObject.eSource = m_pConfiguration->iSource;
}

void ItemRetriever::pushRequest(int kind, int value, const QVariant& first, const QVariant& second)
{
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

#include "moc_ItemRetriever.cpp"
