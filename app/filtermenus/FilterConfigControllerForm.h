// FilterConfigControllerForm: the form of the controller-type filter configuration (eight kinds of controller
// in a collapsible group), built in code; setupUi builds it on the widget and retranslateUi sets its texts.
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigFrame.h"
#include "filtermenus/FilterControllerTypeButtons.h"

class QRadioButton;
class QVBoxLayout;
class QWidget;

class FilterConfigControllerForm : public FilterConfigFrame, public FilterControllerTypeButtons {
public:
    QVBoxLayout* verticalLayout_2 = nullptr;

    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);
};

namespace Ui {
using FilterConfigController = FilterConfigControllerForm;
}
