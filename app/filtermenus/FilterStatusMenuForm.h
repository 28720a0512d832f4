// FilterStatusMenuForm: the form of the status filter menu, built in code: the three radio buttons all, OK and
// not OK, top to bottom. setupUi builds it on a menu and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

class QRadioButton;
class QVBoxLayout;
class QWidget;

class FilterStatusMenuForm {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QRadioButton* rBtnAll = nullptr;
    QRadioButton* rBtnOK = nullptr;
    QRadioButton* rBtnNOK = nullptr;

    void setupUi(QWidget* menu);
    void retranslateUi(QWidget* menu);
};

namespace Ui {
using FilterStatusMenu = FilterStatusMenuForm;
}
