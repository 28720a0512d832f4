#include "widgets/MainWindowHold.h"

#include "widgets/AppContext.h"
#include "widgets/KeyboardReturn.h"

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QWidget>
#include <QWindow>

namespace {
// The dialogs that hold the main window, the one that took it last at the end: it is enabled again when the last
// lets go.
QList<QPointer<QWidget>> s_dialogs;
// The widget of the main window that had its keyboard when the first dialog took it: disabled, the main window
// forgets it, and would give the keyboard to its first widget afterwards.
QPointer<QWidget> s_keyboardBefore;

// The main window's own modal dialogs (its boxes and questions, the progress of its jobs) stay usable while it is
// held: a disabled window disables the windows it owns, and such a dialog, open or shown later, would take no key
// nor click while it stays modal over the holding dialog too.
void keepModalDialogsEnabled(QWidget* main)
{
    for (QDialog* owned : main->findChildren<QDialog*>())
        if (owned->isWindow() && owned->isModal() && !owned->testAttribute(Qt::WA_ForceDisabled))
            owned->setEnabled(true);
}

} // namespace

void MainWindowHold::take(QWidget* dialog)
{
    QWidget* main = AppContext::mainWindow();
    if (!dialog || !main || main == dialog)
        return;
    if (!m_pHeldWindow) {
        m_pHeldWindow = main;
        if (s_dialogs.isEmpty() && main->isEnabled())
            s_keyboardBefore = main->focusWidget();
        main->setEnabled(false);
        keepModalDialogsEnabled(main);
    }
    m_pDialog = dialog;
    s_dialogs.removeAll(m_pDialog);
    s_dialogs.append(m_pDialog);
    if (dialog->windowHandle() && main->windowHandle())
        dialog->windowHandle()->setTransientParent(main->windowHandle());
}

void MainWindowHold::release()
{
    const bool hadKeyboard = m_pDialog && m_pDialog->isActiveWindow();
    s_dialogs.removeAll(m_pDialog);
    s_dialogs.removeAll(QPointer<QWidget>());
    m_pDialog.clear();
    if (!m_pHeldWindow)
        return;
    if (s_dialogs.isEmpty()) {
        QWidget* main = m_pHeldWindow;
        main->setEnabled(true);
        // The keyboard goes back where the user left it, in the main window, which the dialog that had it hands
        // it to (rather than leave it to the window manager and to the order of the main window's widgets), the
        // way every box gives it back.
        QWidget* before = s_keyboardBefore;
        if (!before || before->window() != main || !before->isEnabled() || !before->isVisible())
            before = nullptr;
        s_keyboardBefore.clear();
        if (hadKeyboard)
            KeyboardReturn::handBack(main, before);
        else if (before)
            before->setFocus(Qt::ActiveWindowFocusReason);
    }
    m_pHeldWindow.clear();
}

QWidget* MainWindowHold::holdingDialog()
{
    for (int i = s_dialogs.size() - 1; i >= 0; --i)
        if (s_dialogs.at(i) && s_dialogs.at(i)->isVisible())
            return s_dialogs.at(i);
    return nullptr;
}

bool MainWindowHold::activateHoldingDialog()
{
    QWidget* dialog = holdingDialog();
    if (!dialog)
        return false;
    dialog->raise();
    // Not yet on screen (the window manager has not shown it yet): the window manager gives it the keyboard as it
    // shows it. Asked now, the request would wait for the window to come on screen, and would take the keyboard
    // to it even when the dialog is hidden again before that.
    if (dialog->windowHandle() && dialog->windowHandle()->isExposed())
        dialog->activateWindow();
    return true;
}
