// FilterNumberMenuForm: the form of the number filter menu (the number entry, a hidden help button, Apply and
// Cancel), built in code; setupUi builds it on the menu and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

class HelpButton;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QWidget;

class FilterNumberMenuForm {
public:
    QGridLayout* gridLayout = nullptr;
    QLabel* lblResults = nullptr;
    QLineEdit* lEdtResults = nullptr;
    HelpButton* pBtnHelp = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* pBtnApply = nullptr;
    QPushButton* pBtnReset = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;

    void setupUi(QWidget* menu);
    void retranslateUi(QWidget* menu);
};

namespace Ui {
using FilterNumberMenu = FilterNumberMenuForm;
}
