// DeleteDialogForm: the widget tree of the deletion question, built in code: the question, then a spacer, OK
// and Cancel. setupUi builds it on the dialog; retranslateUi sets its texts and style markers again (context
// "DeleteDialog").
// GUI thread only.
#pragma once

#include "controllerstree/DialogButtonRow.h"

class QLabel;

class DeleteDialogForm {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QVBoxLayout* verticalLayout = nullptr;
    QLabel* lblDescription = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QPushButton* pBtnOK = nullptr;
    QPushButton* pBtnCancel = nullptr;
};
