// FilterDateForm: the form of the date filter menu (interval type, start and end dates, Apply and Cancel),
// built in code; setupUi builds it on the menu and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

class QComboBox;
class QDateTimeEdit;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QWidget;

class FilterDateForm {
public:
    QFormLayout* formLayout = nullptr;
    QLabel* label = nullptr;
    QComboBox* cboIntervalType = nullptr;
    QLabel* lblStart = nullptr;
    QDateTimeEdit* dtEdtStart = nullptr;
    QLabel* lblEnd = nullptr;
    QDateTimeEdit* dtEdtEnd = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QPushButton* pBtnApply = nullptr;
    QPushButton* pBtnReset = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;

    void setupUi(QWidget* menu);
    void retranslateUi(QWidget* menu);
};

namespace Ui {
using FilterDate = FilterDateForm;
}
