// FilterFloatForm: the form of the numeric interval filter menu (MIN and MAX spin boxes with their unit
// labels, the apply-on choice between steps and tools, Apply and Cancel), built in code; setupUi builds it on
// a menu and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

class FilterFloatForm {
public:
    QGridLayout* gridLayout = nullptr;
    QLabel* lblMin = nullptr;
    QDoubleSpinBox* dspBxMin = nullptr;
    QLabel* lblUnitMin = nullptr;
    QLabel* lblMax = nullptr;
    QDoubleSpinBox* dspBxMax = nullptr;
    QLabel* lblUnitMax = nullptr;
    QGroupBox* gbxApply = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QRadioButton* rbtnStep = nullptr;
    QRadioButton* rBtnTool = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* pBtnApply = nullptr;
    QPushButton* pBtnReset = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;

    void setupUi(QWidget* menu);
    void retranslateUi(QWidget* menu);
};

namespace Ui {
using FilterFloat = FilterFloatForm;
}
