// FilterConfigControllerForm: the form of the controller-type filter configuration (eight kinds of controller
// in a collapsible group), built in code; setupUi builds it on the widget and retranslateUi sets its texts.
// Loop thread only.
#pragma once

#include "filtermenus/FilterConfigFrame.h"

class QRadioButton;
class QVBoxLayout;
class QWidget;

class FilterConfigControllerForm : public FilterConfigFrame {
public:
    QVBoxLayout* verticalLayout_2 = nullptr;
    QRadioButton* rBtnFonction = nullptr;
    QRadioButton* rBtnVision = nullptr;
    QRadioButton* rBtnTwin = nullptr;
    QRadioButton* rBtnWorkgroup = nullptr;
    QRadioButton* rBtnNode = nullptr;
    QRadioButton* rBtnStation = nullptr;
    QRadioButton* rBtnLunetAdvanced = nullptr;
    QRadioButton* rBtnLunetCStandalone = nullptr;

    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);
    // The eight type buttons in the order of FilterControllerType::choices().
    QRadioButton* typeButton(int index) const;
};

namespace Ui {
using FilterConfigController = FilterConfigControllerForm;
}
