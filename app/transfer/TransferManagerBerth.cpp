/*
 * Builds a docking-station transfer with its one retriever and forwards the controller-list calls
 * to it. The constructor fills the retriever table, then hands it to the transfer together with
 * the shared stacks and context. connectRetrievers joins the transfer to the progress dialog and
 * the application object, in both directions for the low-battery question. While there is no
 * transfer, the list calls answer false or 0.
 */
#include "transfer/TransferManagerBerth.h"

#include "berth/berthDiscovery.h"
#include "storage/RetrieverBerthTighteningResult.h"
#include "transfer/TransferBerth.h"

TransferManagerBerth::TransferManagerBerth(QObject* parent) : AnalyzerTransferManager(parent)
{
    // The table is filled before the transfer is built, because the transfer receives it here.
    // Inside a constructor the virtual call runs this class's own version.
    createRetrievers();
    installTransfer(new TransferBerth(&m_communicationStack, &m_context, &m_storageStack, m_retrievers));
}

TransferManagerBerth::~TransferManagerBerth() = default;

TransferBerth* TransferManagerBerth::berthTransfer() const
{
    // The cast holds because the constructor installs a TransferBerth.
    return static_cast<TransferBerth*>(m_pTransfer);
}

bool TransferManagerBerth::isReady()
{
    return m_pTransfer && m_pTransfer->isReady();
}

void TransferManagerBerth::createRetrievers()
{
    m_retrievers[TRANSFER_ACTION_TIGHTENING_RESULTS] = new RetrieverBerthTighteningResult(&m_communicationStack,
                                                                                          &m_context, &m_storageStack);
}

void TransferManagerBerth::connectRetrievers()
{
    link(&m_storageThread, SIGNAL(sg_DownloadFromBerth()), loaderWindow(), SLOT(setDownloadFromBerth()));
    connect(m_pTransfer, &Transfer::sg_connectionAck, this, &TransferManagerBerth::sg_connectionAck);
    link(m_pTransfer, SIGNAL(sg_controllerUpdateRequest(QString)),
         applicationWith("onControllerUpdateRequest(QString)"), SLOT(onControllerUpdateRequest(QString)));
    link(m_pTransfer, SIGNAL(sg_lowBattery(berthInfo)), applicationWith("onLowBatteryRequest(berthInfo)"),
         SLOT(onLowBatteryRequest(berthInfo)));
    // The answer's way back is linked only when an application object with the question's slot is
    // found.
    if (QObject* app = applicationWith("onLowBatteryRequest(berthInfo)"))
        link(app, SIGNAL(sg_lowBatteryAnswer(bool)), m_pTransfer, SLOT(onLowBatteryAnswer(bool)));
}

bool TransferManagerBerth::addController(const ControllerInfo& controller)
{
    return m_pTransfer ? m_pTransfer->addController(controller) : false;
}

bool TransferManagerBerth::removeController(const ControllerInfo& controller)
{
    return m_pTransfer ? m_pTransfer->removeController(controller) : false;
}

bool TransferManagerBerth::containsController(const ControllerInfo& controller)
{
    return m_pTransfer ? m_pTransfer->containsController(controller) : false;
}

int TransferManagerBerth::controllerCount()
{
    return m_pTransfer ? m_pTransfer->controllerCount() : 0;
}

void TransferManagerBerth::clearControllerList()
{
    if (m_pTransfer)
        m_pTransfer->clearControllerList();
}

void TransferManagerBerth::setBerthDiscovery(QObject* discovery)
{
    // qobject_cast gives null for an object of another type.
    berthTransfer()->setBerthDiscovery(qobject_cast<berthDiscovery*>(discovery));
}

#include "moc_TransferManagerBerth.cpp"
