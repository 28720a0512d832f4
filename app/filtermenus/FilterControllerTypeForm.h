// FilterControllerTypeForm: the form of the controller type filter menu, built in code: nine radio buttons
// (all, then one per kind of controller) top to bottom, sharing their parent so that one is checked at a
// time. setupUi builds it on a menu and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

#include "filtermenus/FilterControllerTypeButtons.h"

class QRadioButton;
class QVBoxLayout;
class QWidget;

class FilterControllerTypeForm : public FilterControllerTypeButtons {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QRadioButton* rBtnAll = nullptr;

    void setupUi(QWidget* menu);
    void retranslateUi(QWidget* menu);
};

namespace Ui {
using FilterControllerType = FilterControllerTypeForm;
}
