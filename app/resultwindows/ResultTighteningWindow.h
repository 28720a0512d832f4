// ResultTighteningWindow: the tightening-results window (type 0) and the assembly-process-results window
// (type 1): the controllers tree, the view profiles and the filters in the left dock, the results panel in the
// right dock. The assembly-process window starts with its profile choice off and its results panel on the
// assembly-process view.
// GUI thread only.
#pragma once

#include "resultwindows/ResultsWindow.h"

#include <memory>

class ResultTighteningWindowForm;

class ResultTighteningWindow : public ResultsWindow {
    Q_OBJECT

public:
    ResultTighteningWindow(int windowType, ControllersTree* tree, QWidget* parent);
    ~ResultTighteningWindow() override;

    ResultTighteningWindowForm* form() const { return ui.get(); }

    // The assembly-process window keeps its profile page as it is.
    void setProfilePanelEnabled(const bool& bEnabled) override;
    void exportCSV() override;
    void killLoadingThread() override;
    void resetResultPage() override;
    bool isCSVExportPossible() const override;

public slots:
    void onCSVResultScanExport();

protected:
    void changeEvent(QEvent* event) override;

private:
    void connectSignals();
    void retranslateResultsDock();

    std::unique_ptr<ResultTighteningWindowForm> ui;
};
