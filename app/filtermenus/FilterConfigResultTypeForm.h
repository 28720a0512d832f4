// FilterConfigResultTypeForm: the form of the result-type filter configuration (four kinds of result in a
// collapsible group), built in code; setupUi builds it on the widget and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigFrame.h"

class QCheckBox;
class QVBoxLayout;
class QWidget;

class FilterConfigResultTypeForm : public FilterConfigFrame {
public:
    QVBoxLayout* verticalLayout_2 = nullptr;
    QCheckBox* cBxTightening = nullptr;
    QCheckBox* cBxLoosening = nullptr;
    QCheckBox* cBxBatchIncr = nullptr;
    QCheckBox* cBxBatchDecr = nullptr;

    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);
};

namespace Ui {
using FilterConfigResultType = FilterConfigResultTypeForm;
}
