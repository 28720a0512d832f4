// CurveWindowForm: the form of the curve window, built in code: the eight actions of the curve tools, the
// central area (the tool number line above a splitter of the chart viewer's stacked pages and the side panel
// wdgSlope) and the two toolbars. setupUi builds it on the window; retranslateUi sets its texts again (context
// "CurveWindow").
// GUI thread only.
#pragma once

class ChartViewer;
class QAction;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMainWindow;
class QSplitter;
class QStackedWidget;
class QToolBar;
class QWidget;

class CurveWindowForm {
public:
    void setupUi(QMainWindow* curveWindow);
    void retranslateUi(QMainWindow* curveWindow);

    QAction* actionPreview = nullptr;
    QAction* actionPrintCurve = nullptr;
    QAction* actionZoom = nullptr;
    QAction* actionCurveSlope = nullptr;
    QAction* actionClear = nullptr;
    QAction* actionZoomRAZ = nullptr;
    QAction* actionExportToCSV = nullptr;
    QAction* actionPointInfo = nullptr;
    QWidget* curvecentralwidget = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* lblSpindle = nullptr;
    QLineEdit* lEdtSpindle = nullptr;
    QSplitter* splitter = nullptr;
    QStackedWidget* stckWdg = nullptr;
    QWidget* pageCurve = nullptr;
    QGridLayout* gridLayout_5 = nullptr;
    ChartViewer* chartViewer = nullptr;
    QWidget* pageError = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QLabel* lblError = nullptr;
    QWidget* wdgSlope = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QToolBar* curvetoolBar = nullptr;
    QToolBar* NbCurvesToolbar = nullptr;
};
