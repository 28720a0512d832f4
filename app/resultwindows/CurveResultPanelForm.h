// CurveResultPanelForm: the widget tree of the curve result panel, built in code: a stack of the
// assembly-process table (page 0) and the result tree (page 1) as the central widget, and below it the curve dock,
// floatable only, whose contents take the curve window into their grid. setupUi builds it on the panel and leaves
// page 0 shown (the panel then shows the result tree); retranslateUi sets the window and dock titles again
// (context "CurveResultPanel").
// GUI thread only.
#pragma once

class FilteredAPResultsTable;
class QDockWidget;
class QGridLayout;
class QMainWindow;
class QStackedWidget;
class QVBoxLayout;
class QWidget;
class ResultTreeView;

class CurveResultPanelForm {
public:
    enum Page : int { PageAssemblyProcess = 0, PageResultTree = 1 };

    void setupUi(QMainWindow* panel);
    void retranslateUi(QMainWindow* panel);

    QWidget* centerWdg = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    FilteredAPResultsTable* apResultTable = nullptr;
    ResultTreeView* profileViewTree = nullptr;
    QDockWidget* dWdgCurve = nullptr;
    QWidget* dWdgCurveContents = nullptr;
    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout_0 = nullptr;
};
