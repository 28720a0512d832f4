#include "discovery/TransferDialogLink.h"

#include "discovery/LoadInfoDialog.h"
#include "discovery/LoaderWindow.h"
#include "transfer/AnalyzerTransferManager.h"

void TransferDialogLink::install()
{
    // A stop asked from the progress dialog is told in the run's summary by the manager whose run it stopped.
    AnalyzerTransferManager::setDialogs(LoaderWindow::getInstance(), LoadInfoDialog::getInstance());
}

void TransferDialogLink::uninstall()
{
    AnalyzerTransferManager::setDialogs(nullptr, nullptr);
}
