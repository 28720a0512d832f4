// ResultViewPagesForm: the page arrangement the result table and tree views share, built in code: a stacked
// widget with the loading page (message above a busy bar) and the result page (the filter row above the view's
// body, and the view's own vertical scroll bar at the right). A derived form builds its pages with buildPages,
// makes its body on pageResult, hands it to finishPages, gives its texts with retranslatePages and ends with
// showResultPage.
// GUI thread only.
#pragma once

class QAbstractItemView;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QScrollBar;
class QStackedWidget;
class QTableWidget;
class QVBoxLayout;
class QWidget;

class ResultViewPagesForm {
public:
    enum Page : int { PageWait = 0, PageResult = 1 };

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
    QScrollBar* verticalScrollBar = nullptr;

protected:
    // Names and sizes the view (keeping a name it already has), builds the loading page and the result page up to
    // the filter row; the body comes next, made on pageResult.
    void buildPages(QWidget* view, const char* viewName, int width, int height);
    // Puts the body under the filter row and adds the scroll bar and both pages to the view.
    void finishPages(QAbstractItemView* body);
    // The window title and loading message in the translation context, and the style properties.
    void retranslatePages(QWidget* view, const char* context);
    // Connects the view's slots by name and shows the result page: the last step of setupUi.
    void showResultPage(QWidget* view);
};
