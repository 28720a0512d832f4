// Tests that run the configuration window or the meta transfer manager end by deleting the process-wide transfer
// objects and their dialogs, so the next test starts without them.
#pragma once

#include "discovery/LoadInfoDialog.h"
#include "discovery/LoaderWindow.h"
#include "discovery/MetaTransferManager.h"
#include "discovery/TransferDialogLink.h"
#include "transfer/TransferManagerKelvo3DB.h"

namespace apptest {

inline void deleteTransferSingletons()
{
    MetaTransferManager::deleteInstance();
    TransferManagerKelvo3DB::deleteInstance();
    TransferDialogLink::uninstall();
    LoaderWindow::deleteInstance();
    LoadInfoDialog::deleteInstance();
}

} // namespace apptest
