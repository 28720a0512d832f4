// UpdateDialogForm: the widget tree of the number-of-results question, built in code: the label and the spin
// box, a spacer, then OK and Cancel. setupUi builds it on the dialog; retranslateUi sets its texts and style
// markers again (context "UpdateDialog").
// GUI thread only.
#pragma once

#include "controllerstree/DialogButtonRow.h"

class QLabel;
class QSpinBox;

class UpdateDialogForm {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* lblResultNumber = nullptr;
    QSpinBox* spBxNumberToLoad = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QPushButton* pBtnOK = nullptr;
    QPushButton* pBtnCancel = nullptr;
};
