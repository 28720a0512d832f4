// CreationDialogForm: the widget tree of the name dialog, built in code: the name field, a spacer, then OK and
// Cancel. setupUi builds it on the dialog; retranslateUi sets its texts again (context "CreationDialog").
// GUI thread only.
#pragma once

class QDialog;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

class CreationDialogForm {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QVBoxLayout* verticalLayout = nullptr;
    QLineEdit* lEdtName = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* pBtnOk = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QPushButton* pBtnCancel = nullptr;
};
