// ResultsPanelDetailsForm: the widget tree of the results panel's details dock, built in code: the spindle results
// table over the spindle and PSet panels beside the curve thumbnail (or its "not available" page). setupUi adds
// the dock to the panel's bottom area with the curve page shown; retranslateUi sets the dock's texts and style
// properties again (context "ResultsPanel").
// GUI thread only.
#pragma once

class ChartViewer;
class PsetPanel;
class QDockWidget;
class QHBoxLayout;
class QLabel;
class QMainWindow;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QVBoxLayout;
class QWidget;
class SpindlePanel;
class SpindleResultsTableWidget;

class ResultsPanelDetailsForm {
public:
    void setupUi(QMainWindow* panel);
    void retranslateUi();

    QDockWidget* dckWdgSpindlesResults = nullptr;
    QWidget* dckWdgContentsSpindlesResults = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QSplitter* splitter = nullptr;
    QWidget* wdgContainer = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    SpindleResultsTableWidget* tWdgSpindles = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QVBoxLayout* verticalLayout_6 = nullptr;
    SpindlePanel* widgSpindelPanel = nullptr;
    PsetPanel* wdgPsetPanel = nullptr;
    QStackedWidget* stckWdgCurve = nullptr;
    QWidget* pageCurve = nullptr;
    QVBoxLayout* curveLayout = nullptr;
    QLabel* lblCurvePreview = nullptr;
    QLabel* lblRange = nullptr;
    ChartViewer* cVThumbnail = nullptr;
    QWidget* pageNotAvailable = nullptr;
    QVBoxLayout* notAvailableLayout = nullptr;
    QLabel* lblNotAvailable = nullptr;
};
