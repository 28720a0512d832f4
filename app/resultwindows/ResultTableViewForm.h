// ResultTableViewForm: the widget tree of the result table views, built in code like the result tree view's: a
// stacked widget with the loading page (message above a busy bar) and the result page (the one-row header and
// filter table above the body table, and the view's own vertical scroll bar at the right). setupUi builds it on
// the view and leaves the result page shown; retranslateUi sets its texts and style properties again (context
// "ResultTableView").
// GUI thread only.
#pragma once

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QScrollBar;
class QStackedWidget;
class QTableWidget;
class QVBoxLayout;
class QWidget;
class TableRowSelection;

class ResultTableViewForm {
public:
    enum Page : int { PageWait = 0, PageResult = 1 };

    void setupUi(QWidget* view);
    void retranslateUi(QWidget* view);

    QVBoxLayout* verticalLayout = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* pageWait = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* lblMSG = nullptr;
    QProgressBar* progressBar = nullptr;
    QWidget* pageResult = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QVBoxLayout* vLay = nullptr;
    QTableWidget* tWdgFilter = nullptr;
    TableRowSelection* tVResults = nullptr;
    QScrollBar* verticalScrollBar = nullptr;
};
