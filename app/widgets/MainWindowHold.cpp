#include "widgets/MainWindowHold.h"

#include "widgets/AppContext.h"

#include <QWidget>
#include <QWindow>

namespace {
// How many dialogs hold the main window now: it is enabled again when the last lets go.
int s_holds = 0;
} // namespace

void MainWindowHold::take(QWidget* dialog)
{
    QWidget* main = AppContext::mainWindow();
    if (!dialog || !main || main == dialog)
        return;
    if (!m_pHeldWindow) {
        m_pHeldWindow = main;
        ++s_holds;
        main->setEnabled(false);
    }
    if (dialog->windowHandle() && main->windowHandle())
        dialog->windowHandle()->setTransientParent(main->windowHandle());
}

void MainWindowHold::release()
{
    if (!m_pHeldWindow)
        return;
    if (--s_holds <= 0) {
        s_holds = 0;
        m_pHeldWindow->setEnabled(true);
    }
    m_pHeldWindow.clear();
}
