// MainWindowHold: what a dialog that is a window of its own does to the main window while it is shown, instead of
// being modal: it disables the main window, and it is made transient for it, so that the window manager keeps the
// dialog above the main window whatever brings that one to the front (a box over it closed, an activation). The
// main window's own modal dialogs (a box open over it, the progress of one of its jobs) stay enabled meanwhile.
// The main window stays a window that takes a close request of the window manager or the quit shortcut, which a
// modal dialog transient for it would swallow. The dialog calls take() from its showEvent, before the window
// manager sees it, and release() from its hideEvent. A box over the main window that closes while a dialog holds
// it hands the keyboard back to that dialog (activateHoldingDialog): the window manager would give it to the
// disabled main window, where no key acts. When the last dialog lets go, the keyboard goes back to the widget of
// the main window that had it before (disabled, the main window forgets it), and a dialog that had the keyboard
// hands it to the main window.
// GUI thread only.
#pragma once

#include <QPointer>

class QWidget;

class MainWindowHold {
public:
    MainWindowHold() = default;
    MainWindowHold(const MainWindowHold&) = delete;
    MainWindowHold& operator=(const MainWindowHold&) = delete;
    // A dialog destroyed while shown lets go of the main window too.
    ~MainWindowHold() { release(); }

    // Nothing without a main window (AppContext::mainWindow()) or when the dialog is the main window.
    void take(QWidget* dialog);
    // Enables the main window held, if any, again.
    void release();

    // The shown dialog that took the main window last and holds it still; null when none does.
    static QWidget* holdingDialog();
    // Raises and activates the holding dialog, if any (one not yet on screen is left to the window manager, which
    // gives it the keyboard as it shows it); false when there is none.
    static bool activateHoldingDialog();

private:
    QPointer<QWidget> m_pHeldWindow;
    QPointer<QWidget> m_pDialog;
};
