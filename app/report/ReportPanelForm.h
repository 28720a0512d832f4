// ReportPanelForm: the widget tree of the report panel, built in code: above, the results box (two legend
// lines with their counts over a two-slice pie, and under it a hidden progress bar) beside the monitoring box (a loading page with its progress bar,
// and the page of the pie with its scrolling legend grid); below, the stop-source box (a loading page, and the
// page of the histogram row over its percentage background). setupUi builds it on the panel, shows the
// monitoring box's display page and the stop-source box's loading page; retranslateUi sets the texts and style
// properties again (context "ReportPanel"). The panel fills the pies, the legend grid and the histogram row.
// GUI thread only.
#pragma once

#include <QPalette>

class HistogramBackground;
class LegendLabel;
class PieChart;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QMainWindow;
class QProgressBar;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

class ReportPanelForm {
public:
    // Pages of the two stacked widgets.
    static constexpr int kLoadingPage = 0;
    static constexpr int kDisplayPage = 1;

    void setupUi(QMainWindow* panel);
    void retranslateUi(QMainWindow* panel);

    // The palettes of the good counts (green) and of the bad counts (red); grey when disabled.
    static QPalette okPalette();
    static QPalette nokPalette();

    QWidget* centralwidget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QGroupBox* gBxResults = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QGridLayout* gridLayout_5 = nullptr;
    LegendLabel* legendlblPercentOK = nullptr;
    QLabel* lblNbOK = nullptr;
    QLabel* lblResultsOK = nullptr;
    LegendLabel* legendlblPercentNOK = nullptr;
    QLabel* lblNbNOK = nullptr;
    QLabel* lblResultsNOK = nullptr;
    PieChart* pieChartPercentResults = nullptr;
    // The share of the results' count done, shown while it runs.
    QProgressBar* progressBarResults = nullptr;
    QLabel* lblHeldResults = nullptr;
    QGroupBox* gBxMonitoring = nullptr;
    QVBoxLayout* verticalLayout_6 = nullptr;
    QStackedWidget* stackedWidgetMonitoring = nullptr;
    QWidget* pageLoad = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QLabel* lblMSGMonitoring = nullptr;
    QProgressBar* progressBarMonitoring = nullptr;
    QWidget* pageDisplay_2 = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    PieChart* pieChartMonitoring = nullptr;
    QScrollArea* scrollLegends = nullptr;
    QWidget* scrollLegendsContents = nullptr;
    QGridLayout* gridLayout = nullptr;
    QGroupBox* gBxStopSrc = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* pageLoading = nullptr;
    QGridLayout* gridLayout_6 = nullptr;
    QLabel* lblMSG = nullptr;
    QProgressBar* progressBar = nullptr;
    QWidget* pageDisplay = nullptr;
    QVBoxLayout* verticalLayout_5 = nullptr;
    QScrollArea* scrollArea = nullptr;
    HistogramBackground* histogramsContents = nullptr;
    QHBoxLayout* histogramLayout = nullptr;
};
