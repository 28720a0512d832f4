// filterAPStatusForm: the form of the assembly-process state filter menu, built in code: seven radio buttons
// (all, completed, failed, paused, running, aborted, not running), top to bottom. setupUi builds it on a menu
// and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

class QRadioButton;
class QVBoxLayout;
class QWidget;

class filterAPStatusForm {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QRadioButton* rBtnAll = nullptr;
    QRadioButton* rBtnCompleted = nullptr;
    QRadioButton* rBtnFailed = nullptr;
    QRadioButton* rBtnPaused = nullptr;
    QRadioButton* rBtnRunning = nullptr;
    QRadioButton* rBtnAborted = nullptr;
    QRadioButton* rBtnNotRunning = nullptr;

    void setupUi(QWidget* menu);
    void retranslateUi(QWidget* menu);
};

namespace Ui {
using filterAPStatus = filterAPStatusForm;
}
