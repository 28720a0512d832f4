// The transfer dialogs of the manager tests: both made and handed to the managers made afterwards, with the
// stand-in application answering yes to the update question; then taken back and deleted once the managers are
// gone.
// GUI thread only.
#pragma once

#include "StandInApplication.h"

#include "discovery/LoadInfoDialog.h"
#include "discovery/LoaderWindow.h"
#include "discovery/TransferDialogLink.h"

namespace transfertest {

inline void installDialogs()
{
    TransferDialogLink::install();
    LoadInfoDialog::getInstance()->clearInfo();
    StandInApplication::instance()->setAnswer(true, true);
    StandInApplication::instance()->clearQuestions();
}

inline void removeDialogs()
{
    TransferDialogLink::uninstall();
    LoaderWindow::deleteInstance();
    LoadInfoDialog::deleteInstance();
    StandInApplication::instance()->setAnswer(true, true);
}

} // namespace transfertest
