// FilterConfigIdentifierForm: the form of the text filter configuration ("contains" and a line edit in a
// collapsible group), built in code; setupUi builds it on the widget and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigFrame.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QWidget;

class FilterConfigIdentifierForm : public FilterConfigFrame {
public:
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* lblIdentContain = nullptr;
    QLineEdit* lEdtStrContained = nullptr;

    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);
};

namespace Ui {
using FilterConfigIdentifier = FilterConfigIdentifierForm;
}
