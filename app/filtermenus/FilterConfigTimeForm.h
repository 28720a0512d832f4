// FilterConfigTimeForm: the form of the time-of-day configuration widget (a group bar over a start and an end
// time edit), built in code; setupUi builds it on a widget and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigFrame.h"

class QFormLayout;
class QLabel;
class QTimeEdit;
class QWidget;

class FilterConfigTimeForm : public FilterConfigFrame {
public:
    QFormLayout* formLayout = nullptr;
    QLabel* label_5 = nullptr;
    QTimeEdit* tEdtStart = nullptr;
    QLabel* label_6 = nullptr;
    QTimeEdit* tEdtEnd = nullptr;

    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);
};

namespace Ui {
using FilterConfigTime = FilterConfigTimeForm;
}
