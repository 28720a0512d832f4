#include "discovery/TransferDialogLink.h"

#include "discovery/LoadInfoDialog.h"
#include "discovery/LoaderWindow.h"
#include "transfer/AnalyzerTransferManager.h"

void TransferDialogLink::install()
{
    AnalyzerTransferManager::setDialogs(LoaderWindow::getInstance(), LoadInfoDialog::getInstance());
}

void TransferDialogLink::uninstall()
{
    AnalyzerTransferManager::setDialogs(nullptr, nullptr);
}
