// TrendFilterForm: the form of the trend filter menu (one check box per trend, the apply-on choice between
// steps and tools), built in code; setupUi builds it on the menu and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QVBoxLayout;
class QWidget;

class TrendFilterForm {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QCheckBox* cbxOK = nullptr;
    QCheckBox* cbxLow = nullptr;
    QCheckBox* cbxHigh = nullptr;
    QCheckBox* cbxAbort = nullptr;
    QCheckBox* cbxUndef = nullptr;
    QGroupBox* gbxApply = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QRadioButton* rbtnStep = nullptr;
    QRadioButton* rBtnTool = nullptr;

    void setupUi(QWidget* menu);
    void retranslateUi(QWidget* menu);
};

namespace Ui {
using TrendFilter = TrendFilterForm;
}
