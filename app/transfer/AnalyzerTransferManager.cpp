#include "transfer/AnalyzerTransferManager.h"

#include "storage/ItemRetriever.h"
#include "transfer/Transfer.h"
#include "transferbase/TransferMetaTypes.h"
#include "utils/ThreadJoin.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

namespace {
const char* const kAnalyzerTransferManagerUnit = "AnalyzerTransferManager";

QPointer<QObject> s_loaderWindow;
QPointer<QObject> s_loadInfoDialog;

// Progress signals of the storage thread and the progress dialog's slots they drive.
struct Route {
    const char* signal;
    const char* slot;
};
const Route kProgressRoutes[] = {
    {SIGNAL(sg_setResultRetrievedCount(int)), SLOT(setResultRetrievedCount(int))},
    {SIGNAL(sg_displayCurrentRetrieve_Aux(QString)), SLOT(displayLoadInfoRetrieve(QString))},
    {SIGNAL(sg_waitForConnection(QString)), SLOT(setConnectionInfo(QString))},
    {SIGNAL(sg_setNextController()), SLOT(setControllerProgress())},
    {SIGNAL(sg_retrieveTarget(int)), SLOT(setResultsToLoad(int))},
    {SIGNAL(sg_resultRetrieveCount(int)), SLOT(setResultsLoaded(int))},
    {SIGNAL(sg_setControllerName(QString)), SLOT(displayController(QString))},
    {SIGNAL(sg_setTighteningUnitCount(int)), SLOT(setTightUnitsNumber(int))},
    {SIGNAL(sg_setNextTighteningUnit(bool)), SLOT(setTUProgress(bool))},
    {SIGNAL(sg_displayCurrentRetrieve(QString)), SLOT(displayLoadInfo(QString))},
};
} // namespace

void AnalyzerTransferManager::setDialogs(QObject* loaderWindow, QObject* loadInfoDialog)
{
    s_loaderWindow = loaderWindow;
    s_loadInfoDialog = loadInfoDialog;
}

QObject* AnalyzerTransferManager::loaderWindow()
{
    return s_loaderWindow.data();
}

QObject* AnalyzerTransferManager::loadInfoDialog()
{
    return s_loadInfoDialog.data();
}

AnalyzerTransferManager::AnalyzerTransferManager(QObject* parent) : QObject(parent)
{
    registerTransferMetaTypes();
    m_workerThread.setObjectName(QStringLiteral("TransferWorker"));
    m_storageThread.setObjectName(QStringLiteral("StorageThread"));
    ThreadJoin::markEnd(m_workerThread);

    connectStorageDialogs();

    connect(&m_context, &TransferContext::sg_retrieveFinished, this, &AnalyzerTransferManager::onRetrieveFinished);
}

AnalyzerTransferManager::~AnalyzerTransferManager()
{
    // A run still going would otherwise keep both threads waiting on their queues.
    if (m_bRunning)
        m_context.setCanceled(true);
    m_workerThread.quit();
    ThreadJoin::join(m_workerThread);
    ThreadJoin::join(m_storageThread);
    for (ItemRetriever*& retriever : m_retrievers) {
        delete retriever;
        retriever = nullptr;
    }
    delete m_pTransfer;
    m_pTransfer = nullptr;
}

ItemRetriever* AnalyzerTransferManager::retriever(ETransferAction action) const
{
    const int slot = static_cast<int>(action);
    return slot >= 0 && slot < TRANSFER_ACTION_SLOTS ? m_retrievers[slot] : nullptr;
}

void AnalyzerTransferManager::setControllerLocation(const QStringList& location)
{
    if (m_pTransfer)
        m_pTransfer->setControllerLocation(location);
}

void AnalyzerTransferManager::installTransfer(Transfer* transfer)
{
    m_pTransfer = transfer;
    m_storageThread.setStorageStack(&m_storageStack);
    m_storageThread.setTransferContext(&m_context);
    connectRetrievers();
    moveToWorkerThread();
}

void AnalyzerTransferManager::moveToWorkerThread()
{
    if (!m_pTransfer)
        return;
    m_pTransfer->moveToThread(&m_workerThread);
    m_communicationStack.moveToThread(&m_workerThread);
    for (ItemRetriever* retriever : m_retrievers) {
        if (retriever)
            retriever->moveToThread(&m_workerThread);
    }
    connect(&m_workerThread, &QThread::started, m_pTransfer, &Transfer::doTransfer);
    // Direct: the worker ends as soon as the walk does, so that a new run never finds it still running.
    connect(m_pTransfer, &Transfer::sg_transferFinished, &m_workerThread, &QThread::quit, Qt::DirectConnection);
}

void AnalyzerTransferManager::connectStorageDialogs()
{
    // Unique: made at construction and again by initConnections, since a manager made before the dialogs were
    // handed over (the start-up's old-database manager) would otherwise store its runs without a summary.
    const auto unique = [](Qt::ConnectionType type) {
        return static_cast<Qt::ConnectionType>(type | Qt::UniqueConnection);
    };
    link(&m_storageThread, SIGNAL(sg_controllerType(int)), loaderWindow(), SLOT(setCurrentController(int)),
         unique(Qt::AutoConnection));
    link(&m_storageThread, SIGNAL(sg_controllerWorkgroup()), loaderWindow(), SLOT(setCurrentControllerWrk()),
         unique(Qt::AutoConnection));
    // The storage thread hands its summaries and error lists to the information dialog itself, in the order it
    // sends them (the dialog keeps them under its own lock); the warning reaches it queued.
    link(&m_storageThread, SIGNAL(sg_addUnitInfo(sLoadInfo)), loadInfoDialog(), SLOT(addInfo(sLoadInfo)),
         unique(Qt::DirectConnection));
    link(&m_storageThread, SIGNAL(sg_setErrors(QList<ContextError>, QList<ContextError>)), loadInfoDialog(),
         SLOT(addErrors(QList<ContextError>, QList<ContextError>)), unique(Qt::DirectConnection));
    link(&m_storageThread, SIGNAL(sg_warningCurveAndResultCountAreNotTheSame(QString)), loadInfoDialog(),
         SLOT(setWarning(QString)), unique(Qt::QueuedConnection));
    // Told from the transfer worker or the storage thread, while one of them waits for the results file.
    link(&m_context, SIGNAL(sg_resultsFileHeld(bool)), loaderWindow(), SLOT(setResultsFileHeld(bool)),
         unique(Qt::QueuedConnection));
}

void AnalyzerTransferManager::initConnections()
{
    connectStorageDialogs();
    connect(&m_context, &TransferContext::sg_transferFinished, this, &AnalyzerTransferManager::sg_transferFinished);
    connect(&m_context, &TransferContext::sg_retrieveFinished, this, &AnalyzerTransferManager::sg_retrieveFinished);
    if (m_pTransfer) {
        callDialog(loaderWindow(), "setLoadType", 0);
        link(m_pTransfer, SIGNAL(sg_connectionAck()), loaderWindow(), SLOT(onShow()));
    }
    for (const Route& route : kProgressRoutes)
        link(&m_storageThread, route.signal, loaderWindow(), route.slot);
}

void AnalyzerTransferManager::resetTransfer()
{
    m_context.setCanceled(false);
    m_context.setRetrievedFinished(false);
    m_context.setUpdateAccepted(false);
    m_context.setTransferFinished(false);
    m_context.clearErrors();
    // Until the transfer reaches a controller of its own, what stops the run (a disk already full when the
    // storage starts) is told of the first one it was to read, not of the last of the previous run or of none.
    const QList<ControllerInfo> controllers = m_pTransfer ? m_pTransfer->controllers() : QList<ControllerInfo>();
    m_context.setCurrentController(controllers.isEmpty() ? QString() : controllers.first().m_controllerName,
                                   controllers.isEmpty() ? QString() : controllers.first().m_address);
    m_communicationStack.clear();
    m_storageStack.clear();
}

void AnalyzerTransferManager::start(bool importFromZip)
{
    APP_DEBUG(kAnalyzerTransferManagerUnit, QStringLiteral("import from zip: %1").arg(importFromZip));
    m_bRunning = true;
    // The threads of the previous run have ended or are about to (the walk and the storage are over).
    ThreadJoin::join(m_workerThread);
    ThreadJoin::join(m_storageThread);
    resetTransfer();
    // Before the threads run: whatever stops the run from now on (a stop asked before the storage thread starts
    // among it) is told in this run's summary.
    if (m_bClearsSummary)
        callDialog(loadInfoDialog(), "clearInfo");
    if (importFromZip)
        m_storageThread.setImportFromZip();
    m_workerThread.start(QThread::InheritPriority);
    m_storageThread.start(QThread::InheritPriority);
}

void AnalyzerTransferManager::onCancel()
{
    stopRun();
}

bool AnalyzerTransferManager::stopRun()
{
    if (!m_bRunning)
        return false;
    APP_DEBUG(kAnalyzerTransferManagerUnit, QStringLiteral("Cancel"));
    // The summary tells the run's first end: a stop that came after a failure had ended it (another program held
    // the results file too long, the disk was full) leaves the failure told.
    if (!m_context.stopFirst())
        return false;
    callDialog(loadInfoDialog(), "onRunStopped");
    return true;
}

void AnalyzerTransferManager::onRetrieveFinished()
{
    m_bRunning = false;
}

bool AnalyzerTransferManager::link(const QObject* sender, const char* signal, const QObject* receiver,
                                   const char* method, Qt::ConnectionType type)
{
    if (!sender || !receiver)
        return false;
    // Skip the code digit that SIGNAL and SLOT put in front of the signature.
    const QByteArray slot = QMetaObject::normalizedSignature(method + 1);
    if (receiver->metaObject()->indexOfMethod(slot.constData()) < 0) {
        APP_WARNING(kAnalyzerTransferManagerUnit,
                    QStringLiteral("%1 has no %2")
                        .arg(QLatin1String(receiver->metaObject()->className()), QLatin1String(slot)));
        return false;
    }
    return QObject::connect(sender, signal, receiver, method, type);
}

QObject* AnalyzerTransferManager::applicationWith(const char* slot)
{
    QObject* app = QCoreApplication::instance();
    if (!app || app->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(slot).constData()) < 0)
        return nullptr;
    return app;
}

void AnalyzerTransferManager::callDialog(QObject* dialog, const char* method)
{
    if (dialog)
        QMetaObject::invokeMethod(dialog, method);
}

void AnalyzerTransferManager::callDialog(QObject* dialog, const char* method, int value)
{
    if (dialog)
        QMetaObject::invokeMethod(dialog, method, Q_ARG(int, value));
}

void AnalyzerTransferManager::connectFileImportDialogs()
{
    link(loaderWindow(), SIGNAL(sg_stopLoading()), this, SLOT(onCancel()));
    if (m_pTransfer)
        link(m_pTransfer, SIGNAL(sg_controllerCount(int)), loaderWindow(), SLOT(setControllerNumber(int)));
    m_bClearsSummary = true;
    link(&m_storageThread, SIGNAL(finished()), loadInfoDialog(), SLOT(showInfo()));
}

#include "moc_AnalyzerTransferManager.cpp"
