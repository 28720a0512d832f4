// FilterConfigDateAndTimeForm: the form of the date-time filter configuration (a start and an end date-time in
// a collapsible group), built in code; setupUi builds it on the widget and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigFrame.h"

class QDateTimeEdit;
class QFormLayout;
class QLabel;
class QWidget;

class FilterConfigDateAndTimeForm : public FilterConfigFrame {
public:
    QFormLayout* formLayout = nullptr;
    QLabel* label_3 = nullptr;
    QDateTimeEdit* dtEdtStart = nullptr;
    QLabel* label_4 = nullptr;
    QDateTimeEdit* dtEdtEnd = nullptr;

    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);
};

namespace Ui {
using FilterConfigDateAndTime = FilterConfigDateAndTimeForm;
}
