// LoadInfoDialogForm: the form of the transfer information dialog, built in code: the pages of the results
// table and of the connection error, then the log-file and OK buttons. setupUi builds it on the dialog (OK
// accepts it); retranslateUi sets its texts again (context "LoadInfo").
// GUI thread only.
#pragma once

class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;
class QVBoxLayout;
class QWidget;

class LoadInfoDialogForm {
public:
    void setupUi(QDialog* loadInfo);
    void retranslateUi(QDialog* loadInfo);

    QVBoxLayout* verticalLayout_2 = nullptr;
    QStackedWidget* stckWdg = nullptr;
    QWidget* pageConnectionResults = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QTableView* tabView = nullptr;
    QWidget* PageConnectionError = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QLabel* lblConnectionError = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* pBtnLog = nullptr;
    QPushButton* pBtnOK = nullptr;
};
