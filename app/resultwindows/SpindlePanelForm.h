// SpindlePanelForm: the widget tree of the spindle panel, built in code: in a group box, the status picture and
// the stop source on one line, then the report picture, the legend, the torque table and the angle table in one
// grid row, and on the right the monitoring table of sixteen quantities. setupUi builds it on the panel;
// retranslateUi sets its texts and style properties again (context "SpindlePanel").
// GUI thread only.
#pragma once

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QSplitter;
class QTableWidget;
class QVBoxLayout;
class QWidget;

class SpindlePanelForm {
public:
    void setupUi(QWidget* panel);
    void retranslateUi(QWidget* panel);

    QVBoxLayout* verticalLayout_7 = nullptr;
    QSplitter* splitter = nullptr;
    QGroupBox* gBxInfo = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QLabel* lblstepStatus = nullptr;
    QLineEdit* lEdtStopSrc = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* lblReportStatus = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QTableWidget* tWdgLegend = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QTableWidget* tWdgTorque = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QTableWidget* tWdgAngle = nullptr;
    QTableWidget* tableWdgMonitoring = nullptr;
};
