// ResultReportWindow: the report window (type 4). It shows the controllers tree beside its
// profile, filter and result pages.
// GUI thread only.
#pragma once

#include "resultwindows/ResultsWindow.h"

class ResultReportWindow : public ResultsWindow {
    Q_OBJECT

public:
    ResultReportWindow(ControllersTree* tree, QWidget* parent);
};
