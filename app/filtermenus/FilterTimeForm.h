// FilterTimeForm: the form of the time filter menu (start and end times of day, Apply and Cancel), built in
// code; setupUi builds it on the menu and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

class QFormLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QTimeEdit;
class QWidget;

class FilterTimeForm {
public:
    QFormLayout* formLayout = nullptr;
    QLabel* lblStart = nullptr;
    QTimeEdit* tEdtStart = nullptr;
    QLabel* lblEnd = nullptr;
    QTimeEdit* tEdtEnd = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* pBtnApply = nullptr;
    QPushButton* pBtnReset = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;

    void setupUi(QWidget* menu);
    void retranslateUi(QWidget* menu);
};

namespace Ui {
using FilterTime = FilterTimeForm;
}
