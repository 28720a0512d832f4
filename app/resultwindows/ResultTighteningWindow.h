// ResultTighteningWindow: the tightening-results window (type 0) and the assembly-process-results
// window (type 1). It shows the controllers tree beside its
// profile, filter and result pages.
// GUI thread only.
#pragma once

#include "resultwindows/ResultsWindow.h"

class ResultTighteningWindow : public ResultsWindow {
    Q_OBJECT

public:
    ResultTighteningWindow(int type, ControllersTree* tree, QWidget* parent);

    // The assembly-process window has no profile page to enable.
    void setProfilePanelEnabled(const bool& bEnabled) override;
};
