// ControllersResultsStatsPageForm: the widget tree of the statistics page, built in code: a splitter holding the
// tab widget of the results tab (the two pie charts with their legends, the date and time boxes, a progress bar)
// and the PSet tab (the scrolled histogram background with a progress bar under it, its legend, the PSet-number,
// date and time boxes); the progress bars, from 0 to 100 with their percentage, are hidden. setupUi builds it on the
// page and leaves tab 0 current; retranslateUi sets every text again (context "ControllersResultsStatsPage"),
// refills both interval combos and gives the date editors the form's display format "dd/MM/yyyy". The words of the
// empty pies and the notes under the bars tell how the page's counts stand: the page sets them.
// GUI thread only.
#pragma once

class HelpButton;
class Histogram;
class HistogramBackground;
class LegendLabel;
class PieChart;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QTimeEdit;
class QVBoxLayout;
class QWidget;

class ControllersResultsStatsPageForm {
public:
    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);

    QVBoxLayout* verticalLayout_6 = nullptr;
    QSplitter* splitter = nullptr;
    QTabWidget* tabWdgResultsStats = nullptr;
    // Results tab.
    QWidget* tabResultsStats = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QVBoxLayout* verticalLayout_7 = nullptr;
    QLabel* label = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    PieChart* pieChartResultsByController = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    LegendLabel* legendlblOK = nullptr;
    LegendLabel* legendlblNOK = nullptr;
    LegendLabel* legendlblLoosening = nullptr;
    LegendLabel* LegendlblBatchIncr = nullptr;
    LegendLabel* LegendlblBatchDecr = nullptr;
    QLabel* label_2 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    PieChart* pieChartPercentResultsByController = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    LegendLabel* legendlblPercentOK = nullptr;
    LegendLabel* legendlblPercentNOK = nullptr;
    QVBoxLayout* verticalLayout_5 = nullptr;
    QGroupBox* groupBox_3 = nullptr;
    QFormLayout* formLayout_4 = nullptr;
    QLabel* label_4 = nullptr;
    QComboBox* cboIntervalTypePie = nullptr;
    QLabel* lblStart_3 = nullptr;
    QDateTimeEdit* dtEdtStartPie = nullptr;
    QLabel* lblEnd_3 = nullptr;
    QDateTimeEdit* dtEdtEndPie = nullptr;
    QCheckBox* cBxApplyDatePie = nullptr;
    QGroupBox* groupBox_4 = nullptr;
    QFormLayout* formLayout_5 = nullptr;
    QLabel* lblStart_4 = nullptr;
    QTimeEdit* tEdtStartPie = nullptr;
    QLabel* lblEnd_4 = nullptr;
    QTimeEdit* tEdtEndPie = nullptr;
    QCheckBox* cBxApplyTimePie = nullptr;
    // The share of the results tab's refresh counted, shown while it runs.
    QProgressBar* progressBarResults = nullptr;
    QLabel* lblHeldResults = nullptr;
    // PSet tab.
    QWidget* tabPsetStats = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    // The histograms' scroll area, and under it the bar and the note of the tab.
    QVBoxLayout* psetChartsLayout = nullptr;
    QScrollArea* scrollArea = nullptr;
    HistogramBackground* histogramsContents = nullptr;
    QHBoxLayout* histogramLayout = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    LegendLabel* legendlblPsetNOK = nullptr;
    LegendLabel* legendlblPsetOK = nullptr;
    QGroupBox* gBxPsetNumFilter = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout_5 = nullptr;
    QLabel* lblPset = nullptr;
    QLineEdit* ledtNumbersList = nullptr;
    HelpButton* pBtnHelp = nullptr;
    QCheckBox* cBxFilterApplyNumber = nullptr;
    QGroupBox* groupBox = nullptr;
    QFormLayout* formLayout_2 = nullptr;
    QLabel* label_3 = nullptr;
    QComboBox* cboIntervalType = nullptr;
    QLabel* lblStart = nullptr;
    QDateTimeEdit* dtEdtStart = nullptr;
    QLabel* lblEnd = nullptr;
    QDateTimeEdit* dtEdtEnd = nullptr;
    QCheckBox* cBxApplyDate = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QFormLayout* formLayout_3 = nullptr;
    QLabel* lblStart_2 = nullptr;
    QTimeEdit* tEdtStart = nullptr;
    QLabel* lblEnd_2 = nullptr;
    QTimeEdit* tEdtEnd = nullptr;
    QCheckBox* cBxApplyTime = nullptr;
    // The share of the PSet tab's refresh counted, shown while it runs.
    QProgressBar* progressBarPsets = nullptr;
    QLabel* lblHeldPsets = nullptr;
};
