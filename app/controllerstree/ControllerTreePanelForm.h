// ControllerTreePanelForm: the widget tree of the controllers tree panel, built in code: the filter band
// (tWdgControllerFilter, one cell for the controllers filter menu), the note of an edit that waits for the results
// file (lblHeldFile, hidden until then), the tree view (trVControllers), the tool bar
// and the panel's actions with their icons and tool-bar places. setupUi builds it on the window; retranslateUi
// sets its texts, tooltips, shortcuts and style properties again (context "ControllerTreePanel").
// GUI thread only.
#pragma once

class QAction;
class QLabel;
class QMainWindow;
class QTableWidget;
class QToolBar;
class QVBoxLayout;
class QWidget;
class RightClickTreeView;

class ControllerTreePanelForm {
public:
    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);

    QAction* actionAddFactory = nullptr;
    QAction* actionAddAssemblyLine = nullptr;
    QAction* actionAddWorkingArea = nullptr;
    QAction* actionScan = nullptr;
    QAction* actionAddController = nullptr;
    QAction* actionAddTamsel = nullptr;
    QAction* actionInformation = nullptr;
    QAction* actionDelete = nullptr;
    QAction* actionAlphabeticalSort = nullptr;
    QAction* actionUpdate = nullptr;
    QAction* actionControllerFromKelvo3DB = nullptr;
    QAction* actionEdit = nullptr;
    QAction* actionExpandAll = nullptr;
    QAction* actionCollapseAll = nullptr;
    QAction* actionExpand = nullptr;
    QAction* actionCollapse = nullptr;
    QAction* actionUpdateLast = nullptr;
    QAction* actionImportController = nullptr;
    QAction* actionExportController = nullptr;
    QAction* actionExportPSetToResultScan = nullptr;

    QWidget* centralwidget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QTableWidget* tWdgControllerFilter = nullptr;
    QLabel* lblHeldFile = nullptr;
    RightClickTreeView* trVControllers = nullptr;
    QToolBar* toolBar = nullptr;
};
