// ResultReportWindowForm: the report window's widget tree: the controllers and filter pages in the left dock; the
// results area on the right, two docks tabbed together: the report page and the results statistics page.
#pragma once

#include "resultwindows/ResultWindowForm.h"

class ControllersResultsStatsPage;
class ReportPanel;

class ResultReportWindowForm : public ResultWindowForm {
public:
    ReportPanel* pageResults = nullptr;
    // The second tab of the results area.
    QDockWidget* dWdgStatistics = nullptr;
    ControllersResultsStatsPage* pageStatistics = nullptr;

    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);

private:
    static Texts texts(bool translated);
};
