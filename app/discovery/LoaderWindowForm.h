// LoaderWindowForm: the form of the transfer progress window, built in code: the source picture, the title and
// the waiting animation; the battery notice; the controller row (type picture, name, bar, count); the controller
// box with the tightening-unit, result and retrieval rows; the log; the stop button. setupUi builds it on the
// dialog; retranslateUi sets its texts again (context "loaderWindow").
// GUI thread only.
#pragma once

class QDialog;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

class LoaderWindowForm {
public:
    // The least width of the controller's name in the window's first row.
    static constexpr int kControllerLabelWidth = 170;
    void setupUi(QDialog* loaderWindow);
    void retranslateUi(QDialog* loaderWindow);

    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* lblIcon = nullptr;
    QLabel* lblTitleConnection = nullptr;
    QLabel* lblMovie = nullptr;
    QLabel* lblBattery = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QLabel* lblControllerType = nullptr;
    QLabel* lblController = nullptr;
    QProgressBar* prgBarControllers = nullptr;
    QLabel* lblControllerCount = nullptr;
    QGroupBox* controllerBox = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* lblTightUnit = nullptr;
    QProgressBar* prgBarTU = nullptr;
    QLabel* lblTUCount = nullptr;
    QLabel* lblAction = nullptr;
    QProgressBar* prgBarResults = nullptr;
    QLabel* lblResultCount = nullptr;
    QLabel* lblRetrieveTitle = nullptr;
    QProgressBar* retrieveProgress = nullptr;
    QLabel* lblRetrieveCount = nullptr;
    QTextEdit* tEdLog = nullptr;
    QHBoxLayout* hLayMain = nullptr;
    QPushButton* pBtStop = nullptr;
};
