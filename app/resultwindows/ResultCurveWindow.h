// ResultCurveWindow: the curve window (type 2). It shows the controllers tree beside its
// profile, filter and result pages.
// GUI thread only.
#pragma once

#include "resultwindows/ResultsWindow.h"

class ResultCurveWindow : public ResultsWindow {
    Q_OBJECT

public:
    ResultCurveWindow(ControllersTree* tree, QWidget* parent);
};
