/*
 * Runs one transfer over two managers, one after the other, and reports a single end. Controllers
 * are first sorted into the managers by their source; start() then counts them, opens the wait
 * dialog and starts one manager. That manager's finished signal leads either to the second manager
 * or to endRun(), which closes the dialogs and emits sg_retrieveFinished. The Ethernet count taken
 * in start() is what carries the decision over to the later signal. initConnections() has to run
 * before the first start(), or neither the progress window nor the summary hears of the run.
 */
#include "discovery/MetaTransferManager.h"

#include "discovery/LoadInfoDialog.h"
#include "discovery/LoaderWindow.h"
#include "storage/StorageObject.h"
#include "transfer/Transfer.h"
#include "transfer/TransferManagerEthernet.h"
#include "widgets/LoadingWheel.h"

#include <QApplication>
#include <QMainWindow>

namespace {
const char* const kMetaTransferManagerUnit = "MetaTransferManager";

// Set by getInstance() only; an object made directly through the public constructor is not
// registered here.
MetaTransferManager* s_instance = nullptr;

// The application's main window, the wait dialog's parent; null before there is one.
QWidget* mainWindow()
{
    // Takes the first QMainWindow found, which is enough while the application has just one.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(widget))
            return widget;
    return nullptr;
}
} // namespace

MetaTransferManager* MetaTransferManager::getInstance()
{
    if (!s_instance)
        s_instance = new MetaTransferManager();
    return s_instance;
}

void MetaTransferManager::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

MetaTransferManager::MetaTransferManager(QObject* parent) : QObject(parent)
{
    // Connected here and not in initConnections(), because the docking-station manager is a member
    // and is never replaced; the Ethernet manager gets its connection in setEthernetManager().
    connect(&m_berthManager, &AnalyzerTransferManager::sg_retrieveFinished, this,
            &MetaTransferManager::onBerthRetrieveFinished);
    setEthernetManager(new TransferManagerEthernet());
    QObject* app = QCoreApplication::instance();
    // The slot is looked up by name, so this code need not know the application's class, and an
    // application without the slot causes no connection warning. Being the first connection to the
    // signal, it runs before the summary that initConnections() connects later.
    if (app && app->metaObject()->indexOfSlot("onArchive()") >= 0)
        connect(this, SIGNAL(sg_retrieveFinished()), app, SLOT(onArchive()));
}

// Takes ownership. The earlier manager is deleted, and its connections go with it. Null is
// accepted and leaves the run without an Ethernet part: managerOf() then gives null and
// addController() returns false for such controllers.
void MetaTransferManager::setEthernetManager(AnalyzerTransferManager* ethernetManager)
{
    m_pEthernetManager.reset(ethernetManager);
    if (m_pEthernetManager)
        connect(m_pEthernetManager.get(), &AnalyzerTransferManager::sg_retrieveFinished, this,
                &MetaTransferManager::onEthernetRetrieveFinished);
}

MetaTransferManager::~MetaTransferManager()
{
    // An object other than the process's instance must not clear the pointer to it when it goes.
    if (s_instance == this)
        s_instance = nullptr;
    // The wait dialog is made with the main window as its parent and could outlive this object. If
    // it has gone first, the lambda connected in start() has set the pointer to null and nothing
    // is deleted twice.
    delete m_pWheel;
}

// Call it once per object: the connections are not unique ones, so a second call would make each
// signal reach its slot twice.
void MetaTransferManager::initConnections()
{
    if (m_pEthernetManager)
        m_pEthernetManager->initConnections();
    m_berthManager.initConnections();
    LoaderWindow* loader = LoaderWindow::getInstance();
    connect(loader, &LoaderWindow::sg_stopLoading, this, &MetaTransferManager::onCancel);
    connect(this, &MetaTransferManager::sg_controllerCount, loader, &LoaderWindow::setControllerNumber);
    connect(this, &MetaTransferManager::sg_retrieveFinished, LoadInfoDialog::getInstance(), &LoadInfoDialog::showInfo);
}

AnalyzerTransferManager* MetaTransferManager::managerOf(const ControllerInfo& controller)
{
    switch (controller.m_retrieveConfiguration.iSource) {
    case STORAGE_SOURCE_ETHERNET:
        return m_pEthernetManager.get();
    case STORAGE_SOURCE_BERTH:
        return &m_berthManager;
    default:
        return nullptr;
    }
}

// A missing manager, or one without a transfer, counts as 0 controllers.
int MetaTransferManager::countOf(AnalyzerTransferManager* manager)
{
    return manager && manager->transfer() ? manager->transfer()->controllerCount() : 0;
}

// False for an unknown source, for a manager that is absent or has no transfer, and when the
// transfer itself refuses the controller.
bool MetaTransferManager::addController(const ControllerInfo& controller)
{
    APP_DEBUG(kMetaTransferManagerUnit, QStringLiteral("MetaTransferManager::addController"));
    AnalyzerTransferManager* manager = managerOf(controller);
    return manager && manager->transfer() && manager->transfer()->addController(controller);
}

// The manager is chosen by the source in the record, so it must be the same source as when the
// controller was added.
bool MetaTransferManager::removeController(const ControllerInfo& controller)
{
    APP_DEBUG(kMetaTransferManagerUnit, QStringLiteral("MetaTransferManager::removeController"));
    AnalyzerTransferManager* manager = managerOf(controller);
    return manager && manager->transfer() && manager->transfer()->removeController(controller);
}

// Asks both managers and does not look at the record's source, unlike adding and removing.
bool MetaTransferManager::containsController(const ControllerInfo& controller)
{
    if (m_berthManager.containsController(controller))
        return true;
    return m_pEthernetManager && m_pEthernetManager->transfer()
           && m_pEthernetManager->transfer()->containsController(controller);
}

void MetaTransferManager::setControllerLocation(const QStringList& location)
{
    if (m_pEthernetManager)
        m_pEthernetManager->setControllerLocation(location);
    m_berthManager.setControllerLocation(location);
}

void MetaTransferManager::setBerthDiscovery(QObject* discovery)
{
    m_berthManager.setBerthDiscovery(discovery);
}

void MetaTransferManager::clearEthernetControllerList()
{
    APP_DEBUG(kMetaTransferManagerUnit, QStringLiteral("MetaTransferManager::clearEthernetControllerList"));
    if (m_pEthernetManager && m_pEthernetManager->transfer())
        m_pEthernetManager->transfer()->clearControllerList();
}

void MetaTransferManager::clearBerthControllerList()
{
    APP_DEBUG(kMetaTransferManagerUnit, QStringLiteral("MetaTransferManager::clearBerthControllerList"));
    m_berthManager.clearControllerList();
}

void MetaTransferManager::clearAllController()
{
    APP_DEBUG(kMetaTransferManagerUnit, QStringLiteral("MetaTransferManager::clearAllController"));
    clearEthernetControllerList();
    clearBerthControllerList();
}

LoadingWheel* MetaTransferManager::loadingWheel() const
{
    return m_pWheel;
}

void MetaTransferManager::start()
{
    LoadInfoDialog::getInstance()->clearInfo();
    const int berthCount = countOf(&m_berthManager);
    // Kept for onBerthRetrieveFinished(). With 2 docking-station and 3 Ethernet controllers, 5 is
    // announced, the docking stations start, and the stored 3 later starts the Ethernet part.
    m_iEthernetCount = countOf(m_pEthernetManager.get());
    emit sg_controllerCount(berthCount + m_iEthernetCount);

    // The wait dialog goes away when the first device answers or when the run ends.
    delete m_pWheel;
    // The delete above is immediate, so the old dialog's destroyed signal has set the pointer to
    // null before the new one is stored. With a deferred delete that signal would come later and
    // clear the new pointer.
    m_pWheel = new LoadingWheel(mainWindow(), false);
    m_pWheel->setText(tr("DCT_MOT_CONNECTION"));
    m_pWheel->show();
    connect(m_pWheel, &QObject::destroyed, this, [this] { m_pWheel = nullptr; });
    // These connections end with the dialog that receives them, so they do not pile up from run to
    // run.
    connect(&m_berthManager, &TransferManagerBerth::sg_connectionAck, m_pWheel, &LoadingWheel::ondestroy);
    if (m_pEthernetManager && m_pEthernetManager->transfer())
        connect(m_pEthernetManager->transfer(), &Transfer::sg_connectionAck, m_pWheel, &LoadingWheel::ondestroy);
    connect(this, &MetaTransferManager::sg_retrieveFinished, m_pWheel, &LoadingWheel::ondestroy);

    // Without docking-station controllers the Ethernet manager starts at once. One manager is
    // started even when both counts are 0, because the run ends only through a manager's finished
    // signal.
    if (berthCount > 0 || !m_pEthernetManager)
        m_berthManager.start(false);
    else
        m_pEthernetManager->start(false);
}

// Both managers are told, whichever is running. The run is not ended here; that still waits for a
// finished signal.
void MetaTransferManager::onCancel()
{
    m_berthManager.onCancel();
    if (m_pEthernetManager)
        m_pEthernetManager->onCancel();
}

void MetaTransferManager::onBerthRetrieveFinished()
{
    // A canceled run goes straight to its end, even with Ethernet controllers waiting.
    if (m_iEthernetCount > 0 && m_pEthernetManager && !m_berthManager.context()->isCanceled()) {
        m_pEthernetManager->start(false);
        return;
    }
    endRun();
}

void MetaTransferManager::onEthernetRetrieveFinished()
{
    endRun();
}

void MetaTransferManager::endRun()
{
    // Hidden first, so that the main window is given back before anything connected to the end of
    // the run opens.
    LoaderWindow::getInstance()->hide();
    // The wait dialog of a run that no device answered goes before the end is told: the summary takes its place,
    // never stands beside a dialog that still shows the run connecting.
    if (m_pWheel)
        m_pWheel->ondestroy();
    // Comes last, because the connected slots run within this call and must find both dialogs
    // gone.
    emit sg_retrieveFinished();
}

#include "moc_MetaTransferManager.cpp"
