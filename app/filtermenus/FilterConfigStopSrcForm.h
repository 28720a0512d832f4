// FilterConfigStopSrcForm: the form of the stop-source filter configuration (a list of stop sources and the
// choice of step or tool in a collapsible group), built in code; setupUi builds it on the widget and
// retranslateUi sets its texts again.
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigFrame.h"

class QComboBox;
class QGroupBox;
class QRadioButton;
class QVBoxLayout;
class QWidget;

class FilterConfigStopSrcForm : public FilterConfigFrame {
public:
    QVBoxLayout* verticalLayout_2 = nullptr;
    QComboBox* cBoStropSrc = nullptr;
    QGroupBox* gbxApply = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QRadioButton* rbtnStep = nullptr;
    QRadioButton* rBtnTool = nullptr;

    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);
};

namespace Ui {
using FilterConfigStopSrc = FilterConfigStopSrcForm;
}
