// ResultReportWindow: the report window (type 4): the controllers tree and the filter profiles in the left dock;
// the results area on the right with two tabs, the report of the tree's selection and the results statistics of
// the same selection. Applying a filter profile reruns the report with it and marks it active in the filter page.
// It has no view profiles, no CSV export and no result selection: those operations do nothing here.
// GUI thread only.
#pragma once

#include "resultwindows/ResultsWindow.h"

#include <memory>

class ResultReportWindowForm;

class ResultReportWindow : public ResultsWindow {
    Q_OBJECT

public:
    // With a tree, the controllers page copies it; without one, it builds its own from the results database.
    ResultReportWindow(ControllersTree* tree, QWidget* parent);
    ~ResultReportWindow() override;

    ResultReportWindowForm* form() const { return ui.get(); }

    void exportCSV() override {}
    bool isCSVExportPossible() const override { return false; }

public slots:
    // The report has no view profiles, and the tree's selection goes straight to the report and the statistics:
    // a profile by name and a selection handed to the window itself change nothing.
    void loadFilterProfile(QString filter) { Q_UNUSED(filter); }
    void onItemSelected(sSelectionItem itemPath) { Q_UNUSED(itemPath); }

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<ResultReportWindowForm> ui;
};
