// ResultsPanelForm: the widget tree of the results panel, built in code: the two stacked result views in the
// central widget and, in the bottom dock, the spindle results table over the spindle and PSet panels beside the
// curve thumbnail (or its "not available" page). setupUi builds it on the panel with both stacks on page 0;
// retranslateUi sets the form's texts and style properties again (context "ResultsPanel").
// GUI thread only.
#pragma once

class ChartViewer;
class FilteredAPResultsTable;
class PsetPanel;
class QDockWidget;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMainWindow;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QVBoxLayout;
class QWidget;
class ResultTreeView;
class SpindlePanel;
class SpindleResultsTableWidget;

class ResultsPanelForm {
public:
    void setupUi(QMainWindow* panel);
    void retranslateUi(QMainWindow* panel);

    QWidget* centerWdg = nullptr;
    QGridLayout* gridLayout = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    FilteredAPResultsTable* apResultTable = nullptr;
    ResultTreeView* profileViewTree = nullptr;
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
