// FilterConfigStatusForm: the form of the status filter configuration (OK / not OK in a collapsible group),
// built in code; setupUi builds it on the widget and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigFrame.h"

class QRadioButton;
class QVBoxLayout;
class QWidget;

class FilterConfigStatusForm : public FilterConfigFrame {
public:
    QVBoxLayout* verticalLayout_2 = nullptr;
    QRadioButton* rBtnOK = nullptr;
    QRadioButton* rBtnNOK = nullptr;

    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);
};

namespace Ui {
using FilterConfigStatus = FilterConfigStatusForm;
}
