// FilterConfigDateForm: the form of the date filter configuration (interval type, start and end date in a
// collapsible group), built in code; setupUi builds it on the widget and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigFrame.h"

class QComboBox;
class QDateEdit;
class QFormLayout;
class QLabel;
class QWidget;

class FilterConfigDateForm : public FilterConfigFrame {
public:
    QFormLayout* formLayout = nullptr;
    QLabel* label_7 = nullptr;
    QComboBox* cboIntervalType = nullptr;
    QLabel* label_3 = nullptr;
    QDateEdit* dEdtStart = nullptr;
    QLabel* label_4 = nullptr;
    QDateEdit* dEdtEnd = nullptr;

    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);
};

namespace Ui {
using FilterConfigDate = FilterConfigDateForm;
}
