// FilterControllerTypeForm: the form of the controller type filter menu, built in code: nine radio buttons
// (all, then one per kind of controller) top to bottom, sharing their parent so that one is checked at a
// time. setupUi builds it on a menu and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

class QRadioButton;
class QVBoxLayout;
class QWidget;

class FilterControllerTypeForm {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QRadioButton* rBtnAll = nullptr;
    QRadioButton* rBtnFonction = nullptr;
    QRadioButton* rBtnVision = nullptr;
    QRadioButton* rBtnTwin = nullptr;
    QRadioButton* rBtnWorkgroup = nullptr;
    QRadioButton* rBtnNode = nullptr;
    QRadioButton* rBtnStation = nullptr;
    QRadioButton* rBtnLunetAdvanced = nullptr;
    QRadioButton* rBtnLunetCStandalone = nullptr;

    void setupUi(QWidget* menu);
    void retranslateUi(QWidget* menu);
    // The eight type buttons in the order of FilterControllerType::choices().
    QRadioButton* typeButton(int index) const;
};

namespace Ui {
using FilterControllerType = FilterControllerTypeForm;
}
