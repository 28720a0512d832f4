/*
 * Runs the import of a database export through one shared manager, from the check of the zip file
 * to the end of the run. The constructor makes four retrievers and the import transfer, and
 * connectRetrievers links each answer signal of the transfer to the retriever of the same kind.
 * The calls that check a file are forwarded to the transfer and may come from a separate thread,
 * which the destructor stops and joins before anything it uses is destroyed.
 */
#include "transfer/TransferManagerKelvo3DB.h"

#include "storage/RetrieverKelvo3DBAPResult.h"
#include "storage/RetrieverKelvo3DBCurve.h"
#include "storage/RetrieverKelvo3DBPset.h"
#include "storage/RetrieverKelvo3DBTighteningResult.h"
#include "transfer/TransferKelvo3DBImport.h"
#include "utils/ThreadJoin.h"

namespace {
const char* const kTransferManagerKelvo3DBUnit = "TransferManagerKelvo3DB";
TransferManagerKelvo3DB* s_instance = nullptr;
} // namespace

TransferManagerKelvo3DB* TransferManagerKelvo3DB::getInstance()
{
    if (!s_instance) {
        // The pointer is set before the connections are made, so a getInstance() reached while
        // they are made returns this object instead of building a second one.
        s_instance = new TransferManagerKelvo3DB(nullptr);
        s_instance->initConnections();
    }
    return s_instance;
}

void TransferManagerKelvo3DB::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

TransferManagerKelvo3DB::TransferManagerKelvo3DB(QObject* parent) : AnalyzerTransferManager(parent)
{
    createRetrievers();
    installTransfer(new TransferKelvo3DBImport(&m_communicationStack, &m_context, &m_storageStack, m_retrievers));
}

TransferManagerKelvo3DB::~TransferManagerKelvo3DB()
{
    // A finished check, or a thread object already deleted (the QPointer is then null), needs
    // neither the request nor the warning.
    if (itsCheck && !itsCheck->isFinished()) {
        APP_WARNING(kTransferManagerKelvo3DBUnit, QStringLiteral("the end waits for the running check of an export"));
        itsCheck->requestInterruption();
    }
    // The join stands in the destructor's body because the members and the base are still whole
    // there: a check inside loadDatabase can still reach the transfer until it returns.
    if (itsCheck)
        ThreadJoin::join(*itsCheck);
    // Covers a manager deleted by other means than deleteInstance(): the next getInstance() then
    // makes a new one instead of returning a dangling pointer.
    if (s_instance == this)
        s_instance = nullptr;
}

void TransferManagerKelvo3DB::setCheckThread(QThread* check)
{
    itsCheck = check;
}

TransferKelvo3DBImport* TransferManagerKelvo3DB::importTransfer() const
{
    return static_cast<TransferKelvo3DBImport*>(m_pTransfer);
}

void TransferManagerKelvo3DB::createRetrievers()
{
    m_retrievers[TRANSFER_ACTION_TIGHTENING_RESULTS] = new RetrieverKelvo3DBTighteningResult(
        &m_communicationStack, &m_context, &m_storageStack);
    m_retrievers[TRANSFER_ACTION_PSETS] = new RetrieverKelvo3DBPset(&m_communicationStack, &m_context, &m_storageStack);
    m_retrievers[TRANSFER_ACTION_AP_RESULTS] = new RetrieverKelvo3DBAPResult(&m_communicationStack, &m_context,
                                                                             &m_storageStack);
    m_retrievers[TRANSFER_ACTION_CURVES] = new RetrieverKelvo3DBCurve(&m_communicationStack, &m_context,
                                                                      &m_storageStack);
}

void TransferManagerKelvo3DB::connectRetrievers()
{
    // The static casts below rely on createRetrievers having put exactly these classes in these
    // slots; a change of class there has to be made here too.
    TransferKelvo3DBImport* transfer = importTransfer();
    connect(transfer, &TransferKelvo3DBImport::sg_TighteningResultAnswer,
            static_cast<RetrieverKelvo3DBTighteningResult*>(m_retrievers[TRANSFER_ACTION_TIGHTENING_RESULTS]),
            &RetrieverKelvo3DBTighteningResult::onGetFromKelvo3DB);
    connect(transfer, &TransferKelvo3DBImport::sg_psetAnswer,
            static_cast<RetrieverKelvo3DBPset*>(m_retrievers[TRANSFER_ACTION_PSETS]),
            &RetrieverKelvo3DBPset::onGetFromKelvo3DB);
    connect(transfer, &TransferKelvo3DBImport::sg_APResultAnswer,
            static_cast<RetrieverKelvo3DBAPResult*>(m_retrievers[TRANSFER_ACTION_AP_RESULTS]),
            &RetrieverKelvo3DBAPResult::onGetFromKelvo3DB);
    connect(transfer, &TransferKelvo3DBImport::sg_CurveAnswer,
            static_cast<RetrieverKelvo3DBCurve*>(m_retrievers[TRANSFER_ACTION_CURVES]),
            &RetrieverKelvo3DBCurve::onGetFromKelvo3DB);
}

bool TransferManagerKelvo3DB::isReady()
{
    // Stricter than the transfer's own answer: the storage thread has to be ready as well.
    return m_pTransfer && m_pTransfer->isReady() && m_storageThread.isReady();
}

void TransferManagerKelvo3DB::initConnections()
{
    AnalyzerTransferManager::initConnections();
    connectFileImportDialogs();
}

void TransferManagerKelvo3DB::start(bool importFromZip)
{
    // The dialog is put in its database form before the base starts the run.
    callDialog(loaderWindow(), "setDownloadFromDB");
    callDialog(loaderWindow(), "setLoadType", 1);
    AnalyzerTransferManager::start(importFromZip);
}

void TransferManagerKelvo3DB::onRetrieveFinished()
{
    // The base ends the run first, and the dialog is hidden only after that.
    AnalyzerTransferManager::onRetrieveFinished();
    callDialog(loaderWindow(), "hide");
}

bool TransferManagerKelvo3DB::loadDatabase(const QString& sZipFile, const std::function<bool()>& stopped)
{
    return m_pTransfer && importTransfer()->loadDatabase(sZipFile, stopped);
}

int TransferManagerKelvo3DB::getParamDatabaseStatus()
{
    return m_pTransfer ? importTransfer()->getParamDatabaseStatus() : 1;
}

int TransferManagerKelvo3DB::getResultDatabaseStatus()
{
    return m_pTransfer ? importTransfer()->getResultDatabaseStatus() : 1;
}

bool TransferManagerKelvo3DB::loadParamControllerInfos()
{
    return m_pTransfer && importTransfer()->loadParamControllerInfos();
}

bool TransferManagerKelvo3DB::loadControllerInfos()
{
    return loadParamControllerInfos();
}

bool TransferManagerKelvo3DB::isSameController()
{
    // Both identity rows are read: the results file's is not read by the check of the parameter file.
    return m_pTransfer && importTransfer()->loadParamControllerInfos() && importTransfer()->loadResultControllerInfos()
           && importTransfer()->isSameController();
}

void TransferManagerKelvo3DB::releaseDatabases()
{
    if (m_pTransfer)
        importTransfer()->releaseDatabases();
}

ControllerInfo TransferManagerKelvo3DB::getControllerInfo(const HeldFileWait::Watch* held, bool* lookUpFailed)
{
    return importTransfer()->getControllerInfo(held, lookUpFailed);
}

#include "moc_TransferManagerKelvo3DB.cpp"
