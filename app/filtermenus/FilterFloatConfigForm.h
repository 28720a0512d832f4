// FilterFloatConfigForm: the form of the numeric interval configuration widget (a group bar over MIN and MAX
// spin boxes with their unit labels and the apply-on choice between steps and tools), built in code; setupUi
// builds it on a widget and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigFrame.h"

class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class QVBoxLayout;
class QWidget;

class FilterFloatConfigForm : public FilterConfigFrame {
public:
    QGridLayout* gridLayout = nullptr;
    QLabel* lblMin = nullptr;
    QDoubleSpinBox* dspBxMin = nullptr;
    QLabel* lblUnitMin = nullptr;
    QLabel* lblMax = nullptr;
    QDoubleSpinBox* dspBxMax = nullptr;
    QLabel* lblUnitMax = nullptr;
    QGroupBox* gbxApply = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QRadioButton* rbtnStep = nullptr;
    QRadioButton* rBtnTool = nullptr;

    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);
};

namespace Ui {
using FilterFloatConfig = FilterFloatConfigForm;
}
