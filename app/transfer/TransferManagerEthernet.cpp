/*
 * Builds a network transfer with three retrievers, for tightening results, PSets and curves, and
 * forwards the controller-list calls to it. The constructor fills the retriever table first and
 * then passes it to the transfer with the shared stacks and context. connectRetrievers passes the
 * transfer's connection signal on as the manager's own and links the update request to the
 * application object. While there is no transfer, the list calls answer false or 0.
 */
#include "transfer/TransferManagerEthernet.h"

#include "storage/RetrieverEthernetCurve.h"
#include "storage/RetrieverEthernetPset.h"
#include "storage/RetrieverEthernetTighteningResult.h"
#include "transfer/TransferEthernet.h"

TransferManagerEthernet::TransferManagerEthernet(QObject* parent) : AnalyzerTransferManager(parent)
{
    // The virtual call runs this class's version, as the object is still under construction, and
    // has to come before the transfer that takes the table.
    createRetrievers();
    installTransfer(new TransferEthernet(&m_communicationStack, &m_context, &m_storageStack, m_retrievers, nullptr));
}

TransferManagerEthernet::~TransferManagerEthernet() = default;

TransferEthernet* TransferManagerEthernet::ethernetTransfer() const
{
    // The cast holds because the constructor installs a TransferEthernet.
    return static_cast<TransferEthernet*>(m_pTransfer);
}

bool TransferManagerEthernet::isReady()
{
    return m_pTransfer && m_pTransfer->isReady();
}

void TransferManagerEthernet::createRetrievers()
{
    m_retrievers[TRANSFER_ACTION_TIGHTENING_RESULTS] = new RetrieverEthernetTighteningResult(
        &m_communicationStack, &m_context, &m_storageStack, nullptr);
    m_retrievers[TRANSFER_ACTION_PSETS] = new RetrieverEthernetPset(&m_communicationStack, &m_context, &m_storageStack,
                                                                    nullptr);
    m_retrievers[TRANSFER_ACTION_CURVES] = new RetrieverEthernetCurve(&m_communicationStack, &m_context,
                                                                      &m_storageStack, nullptr);
}

void TransferManagerEthernet::connectRetrievers()
{
    // The storage thread, not the transfer, tells the progress dialog that the download comes from
    // the network.
    link(&m_storageThread, SIGNAL(sg_DownloadFromNetWork()), loaderWindow(), SLOT(setDownloadFromNetWork()));
    connect(m_pTransfer, &Transfer::sg_connectionAck, this, &TransferManagerEthernet::sg_connectionAck);
    link(m_pTransfer, SIGNAL(sg_controllerUpdateRequest(QString)),
         applicationWith("onControllerUpdateRequest(QString)"), SLOT(onControllerUpdateRequest(QString)));
}

bool TransferManagerEthernet::addController(const ControllerInfo& controller)
{
    return m_pTransfer ? m_pTransfer->addController(controller) : false;
}

bool TransferManagerEthernet::removeController(const ControllerInfo& controller)
{
    return m_pTransfer ? m_pTransfer->removeController(controller) : false;
}

bool TransferManagerEthernet::containsController(const ControllerInfo& controller)
{
    return m_pTransfer ? m_pTransfer->containsController(controller) : false;
}

int TransferManagerEthernet::controllerCount()
{
    return m_pTransfer ? m_pTransfer->controllerCount() : 0;
}

void TransferManagerEthernet::clearControllerList()
{
    if (m_pTransfer)
        m_pTransfer->clearControllerList();
}

#include "moc_TransferManagerEthernet.cpp"
