// FilterConfigTrendForm: the form of the trend configuration widget (a group bar over one check box per trend
// and the apply-on choice between steps and tools), built in code; setupUi builds it on a widget and
// retranslateUi sets its texts again.
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigFrame.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QVBoxLayout;
class QWidget;

class FilterConfigTrendForm : public FilterConfigFrame {
public:
    QVBoxLayout* verticalLayout_2 = nullptr;
    QCheckBox* cbxOK = nullptr;
    QCheckBox* cbxLow = nullptr;
    QCheckBox* cbxHigh = nullptr;
    QCheckBox* cbxAbort = nullptr;
    QCheckBox* cbxUndef = nullptr;
    QGroupBox* gbxApply = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QRadioButton* rbtnStep = nullptr;
    QRadioButton* rBtnTool = nullptr;

    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);
};

namespace Ui {
using FilterConfigTrend = FilterConfigTrendForm;
}
