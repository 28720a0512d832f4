/*
 * Connects the take-over of an old results database with its four retrievers, the progress dialog
 * and the window that waits for the end. The constructor makes the retrievers and then the
 * transfer, and connectRetrievers gives each retriever the transfer's signal of its kind. A run
 * begins with openDataBase and then start, and ends in onRetrieveFinished, which reports the
 * loaded database.
 */
#include "transfer/TransferManagerOldDatabase.h"

#include "database/Datas.h"
#include "storage/RetrieverOldDBAPResult.h"
#include "storage/RetrieverOldDBCurve.h"
#include "storage/RetrieverOldDBPset.h"
#include "storage/RetrieverOldDBTighteningResult.h"
#include "transfer/TransferOldDB.h"

TransferManagerOldDatabase::TransferManagerOldDatabase(QObject* parent) : AnalyzerTransferManager(parent)
{
    // The retrievers come first, since the transfer is built with their table.
    createRetrievers();
    installTransfer(new TransferOldDB(&m_communicationStack, &m_context, &m_storageStack, m_retrievers));
}

TransferOldDB* TransferManagerOldDatabase::oldDatabaseTransfer() const
{
    return static_cast<TransferOldDB*>(m_pTransfer);
}

void TransferManagerOldDatabase::createRetrievers()
{
    m_retrievers[TRANSFER_ACTION_TIGHTENING_RESULTS] = new RetrieverOldDBTighteningResult(&m_communicationStack,
                                                                                          &m_context, &m_storageStack);
    m_retrievers[TRANSFER_ACTION_PSETS] = new RetrieverOldDBPset(&m_communicationStack, &m_context, &m_storageStack);
    m_retrievers[TRANSFER_ACTION_AP_RESULTS] = new RetrieverOldDBAPResult(&m_communicationStack, &m_context,
                                                                          &m_storageStack);
    m_retrievers[TRANSFER_ACTION_CURVES] = new RetrieverOldDBCurve(&m_communicationStack, &m_context, &m_storageStack);
}

void TransferManagerOldDatabase::connectRetrievers()
{
    // The static casts below depend on the classes that createRetrievers puts in these slots, so
    // both methods have to change together.
    TransferOldDB* transfer = oldDatabaseTransfer();
    connect(transfer, &TransferOldDB::sg_resultRetrieve,
            static_cast<RetrieverOldDBTighteningResult*>(m_retrievers[TRANSFER_ACTION_TIGHTENING_RESULTS]),
            &RetrieverOldDBTighteningResult::onUpdateFromUnder1006);
    connect(transfer, &TransferOldDB::sg_psetRetrieve,
            static_cast<RetrieverOldDBPset*>(m_retrievers[TRANSFER_ACTION_PSETS]),
            &RetrieverOldDBPset::onUpdateFromUnder1006);
    connect(transfer, &TransferOldDB::sg_APRetrieve,
            static_cast<RetrieverOldDBAPResult*>(m_retrievers[TRANSFER_ACTION_AP_RESULTS]),
            &RetrieverOldDBAPResult::onUpdateFromUnder1006);
    connect(transfer, &TransferOldDB::sg_curveRetrieve,
            static_cast<RetrieverOldDBCurve*>(m_retrievers[TRANSFER_ACTION_CURVES]),
            &RetrieverOldDBCurve::onUpdateFromUnder1006);
}

bool TransferManagerOldDatabase::isReady()
{
    // The transfer alone is not enough: the storage thread has to be ready before a run can store
    // anything.
    return m_pTransfer && m_pTransfer->isReady() && m_storageThread.isReady();
}

void TransferManagerOldDatabase::initConnections()
{
    // The base's connections come first, then those of the file import dialogs.
    AnalyzerTransferManager::initConnections();
    connectFileImportDialogs();
}

bool TransferManagerOldDatabase::isUpdatable(const QString& path) const
{
    return m_pTransfer ? oldDatabaseTransfer()->isUpdatable(path) : false;
}

bool TransferManagerOldDatabase::openDataBase(const QString& path)
{
    return m_pTransfer ? oldDatabaseTransfer()->openDataBase(path) : false;
}

void TransferManagerOldDatabase::start(bool /*importFromZip*/)
{
    // The dialog takes its database form before the run starts, and the base gets false whatever
    // the caller passed.
    callDialog(loaderWindow(), "setUpdateFromDB");
    callDialog(loaderWindow(), "setLoadType", 1);
    AnalyzerTransferManager::start(false);
}

void TransferManagerOldDatabase::onCancel()
{
    // One announcement per run, however often the user stops, and none for a run a failure ended first (its summary
    // tells the failure): the stop itself tells whether it ended the run.
    if (stopRun())
        emit sg_cancelStarted();
}

void TransferManagerOldDatabase::onRetrieveFinished()
{
    // The signal comes last: a window that reacts to it finds the base's work done and the
    // progress dialog hidden.
    AnalyzerTransferManager::onRetrieveFinished();
    callDialog(loaderWindow(), "hide");
    emit sg_userDBLoaded(true, Datas::getInstance()->getDatabaseLocation());
}

#include "moc_TransferManagerOldDatabase.cpp"
