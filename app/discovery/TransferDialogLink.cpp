#include "discovery/TransferDialogLink.h"

#include "discovery/LoadInfoDialog.h"
#include "discovery/LoaderWindow.h"
#include "transfer/AnalyzerTransferManager.h"

void TransferDialogLink::install()
{
    LoaderWindow* loader = LoaderWindow::getInstance();
    LoadInfoDialog* information = LoadInfoDialog::getInstance();
    // A stop asked from the progress dialog is told in the run's summary.
    QObject::connect(loader, &LoaderWindow::sg_stopLoading, information, &LoadInfoDialog::onRunStopped,
                     Qt::UniqueConnection);
    AnalyzerTransferManager::setDialogs(loader, information);
}

void TransferDialogLink::uninstall()
{
    AnalyzerTransferManager::setDialogs(nullptr, nullptr);
}
