// FilterIdentifierMenuForm: the form of the identifier filter menu (a "contains" label, the text field, Apply
// and Cancel), built in code; setupUi builds it on the menu and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QWidget;

class FilterIdentifierMenuForm {
public:
    QGridLayout* gridLayout = nullptr;
    QLabel* lblIdentContain = nullptr;
    QLineEdit* lEdtStrContained = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* pBtnApply = nullptr;
    QPushButton* pBtnReset = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;

    void setupUi(QWidget* menu);
    void retranslateUi(QWidget* menu);
};

namespace Ui {
using FilterIdentifierMenu = FilterIdentifierMenuForm;
}
