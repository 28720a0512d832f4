// FilterConfigAPStatusForm: the form of the assembly-process state filter configuration (six states in a
// collapsible group), built in code; setupUi builds it on the widget and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigFrame.h"

class QRadioButton;
class QVBoxLayout;
class QWidget;

class FilterConfigAPStatusForm : public FilterConfigFrame {
public:
    QVBoxLayout* verticalLayout_2 = nullptr;
    QRadioButton* rBtnCompleted = nullptr;
    QRadioButton* rBtnFailed = nullptr;
    QRadioButton* rBtnPaused = nullptr;
    QRadioButton* rBtnRunning = nullptr;
    QRadioButton* rBtnAborted = nullptr;
    QRadioButton* rBtnNotRunning = nullptr;

    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);
};

namespace Ui {
using FilterConfigAPStatus = FilterConfigAPStatusForm;
}
