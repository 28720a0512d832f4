// GroupBarForm: the form of the collapsible group bar (open/close button, check box, title), built in code;
// setupUi builds it on a bar and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

class GroupBarForm {
public:
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* pBtnOpenClose = nullptr;
    QCheckBox* chBxActive = nullptr;
    QLabel* lblTitle = nullptr;

    void setupUi(QWidget* bar);
    void retranslateUi(QWidget* bar);
};

namespace Ui {
using GroupBar = GroupBarForm;
}
