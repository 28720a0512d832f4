// ErrDialogForm: the form of the error dialog, built in code: the error picture and message, then the continue
// and cancel buttons. setupUi builds it on the dialog and sets its texts (context "ErrDialog").
// GUI thread only.
#pragma once

class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

class ErrDialogForm {
public:
    void setupUi(QDialog* errDialog);

    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* lblIcon = nullptr;
    QLabel* lblError = nullptr;
    QHBoxLayout* hLayButtons = nullptr;
    QPushButton* pBtnContinue = nullptr;
    QPushButton* pBtnCancel = nullptr;
};
