// FilterStopSrcForm: the form of the stop-source filter menu, built in code: the stop-source combo box, the
// apply-on choice (step or tool) and the Apply and Cancel buttons. setupUi builds it on a menu and
// retranslateUi sets its texts again (the combo box's items are the menu's).
// Loop thread only.
#pragma once

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

class FilterStopSrcForm {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QComboBox* comboStropSrc = nullptr;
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
using FilterStopSrc = FilterStopSrcForm;
}
