// IBerthWarningPresenter: how the docking-station link shows the user a warning (a missing device description
// folder) without widgets of its own: the shell backs it with a message box, tests with a recorder.
// Thread rule: called on the GUI thread.
#pragma once

#include <QString>

class IBerthWarningPresenter {
public:
    IBerthWarningPresenter() = default;
    IBerthWarningPresenter(const IBerthWarningPresenter&) = delete;
    IBerthWarningPresenter& operator=(const IBerthWarningPresenter&) = delete;
    virtual ~IBerthWarningPresenter() = default;

    // A modal warning with one OK button; returns when the user has closed it.
    virtual void showWarning(const QString& sTitle, const QString& sText) = 0;
};
