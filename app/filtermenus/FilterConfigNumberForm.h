// FilterConfigNumberForm: the form of the number filter configuration (a number, list or range entry in a
// collapsible group), built in code; setupUi builds it on the widget and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigFrame.h"

class HelpButton;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QWidget;

class FilterConfigNumberForm : public FilterConfigFrame {
public:
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* lblResults = nullptr;
    QLineEdit* lEdtResults = nullptr;
    HelpButton* pBtnHelp = nullptr;

    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);
};

namespace Ui {
using FilterConfigNumber = FilterConfigNumberForm;
}
