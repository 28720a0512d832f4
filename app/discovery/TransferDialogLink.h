// TransferDialogLink: hands the process's progress dialog and transfer information dialog to the transfer
// managers, which reach them through their slots only (a stop asked from the progress dialog is told to the
// information dialog by the manager whose run it ended). Called once, before the first manager is made.
// GUI thread only.
#pragma once

class TransferDialogLink {
public:
    // Makes both dialogs (when not yet made) and gives them to the managers.
    static void install();
    // The managers made afterwards have no dialogs (before the dialogs are deleted).
    static void uninstall();
};
