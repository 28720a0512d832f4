#include "widgets/MainWindowHold.h"

#include "widgets/AppContext.h"

#include <QList>
#include <QWidget>
#include <QWindow>

namespace {
// The dialogs that hold the main window, the one that took it last at the end: it is enabled again when the last
// lets go.
QList<QPointer<QWidget>> s_dialogs;
} // namespace

void MainWindowHold::take(QWidget* dialog)
{
    QWidget* main = AppContext::mainWindow();
    if (!dialog || !main || main == dialog)
        return;
    if (!m_pHeldWindow) {
        m_pHeldWindow = main;
        main->setEnabled(false);
    }
    m_pDialog = dialog;
    s_dialogs.removeAll(m_pDialog);
    s_dialogs.append(m_pDialog);
    if (dialog->windowHandle() && main->windowHandle())
        dialog->windowHandle()->setTransientParent(main->windowHandle());
}

void MainWindowHold::release()
{
    s_dialogs.removeAll(m_pDialog);
    s_dialogs.removeAll(QPointer<QWidget>());
    m_pDialog.clear();
    if (!m_pHeldWindow)
        return;
    if (s_dialogs.isEmpty())
        m_pHeldWindow->setEnabled(true);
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
    dialog->activateWindow();
    return true;
}
