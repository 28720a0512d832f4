#include "resultwindows/ResultTighteningWindow.h"

ResultTighteningWindow::ResultTighteningWindow(int type, ControllersTree* tree, QWidget* parent) : ResultsWindow(type, tree, parent) {}

void ResultTighteningWindow::setProfilePanelEnabled(const bool& bEnabled)
{
    if (getWindowType() != 1)
        ResultsWindow::setProfilePanelEnabled(bEnabled);
}
