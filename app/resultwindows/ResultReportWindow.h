// ResultReportWindow: the report window (type 4): the controllers tree and the filter profiles in the left dock,
// the report in the right dock. It has no view profiles, no CSV export and no result selection.
// GUI thread only.
#pragma once

#include "resultwindows/ResultsWindow.h"

#include <memory>

class ResultReportWindowForm;

class ResultReportWindow : public ResultsWindow {
    Q_OBJECT

public:
    ResultReportWindow(ControllersTree* tree, QWidget* parent);
    ~ResultReportWindow() override;

    ResultReportWindowForm* form() const { return ui.get(); }

    void exportCSV() override {}
    bool isCSVExportPossible() const override { return false; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateResultsDock();

    std::unique_ptr<ResultReportWindowForm> ui;
};
