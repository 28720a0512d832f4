// ResultCurveWindow: the curve window (type 2): the controllers tree, the view profiles and the filters in the
// left dock, the curve result panel in the right dock. It never offers the export of selected rows.
// GUI thread only.
#pragma once

#include "resultwindows/ResultsWindow.h"

#include <memory>

class ResultCurveWindowForm;

class ResultCurveWindow : public ResultsWindow {
    Q_OBJECT

public:
    ResultCurveWindow(ControllersTree* tree, QWidget* parent);
    ~ResultCurveWindow() override;

    ResultCurveWindowForm* form() const { return ui.get(); }

    void exportCSV() override;
    void killLoadingThread() override;
    void resetResultPage() override;
    bool isCSVExportPossible() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void connectSignals();
    void retranslateResultsDock();

    std::unique_ptr<ResultCurveWindowForm> ui;
};
