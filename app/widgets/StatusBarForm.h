// StatusBarForm: the form of the status bar, built in code: a framed strip whose horizontal layout receives the
// areas. setupUi builds it on the widget; retranslateUi sets its texts again (context "StatusBar").
// GUI thread only.
#pragma once

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QWidget;

class StatusBarForm {
public:
    void setupUi(QWidget* statusBar);
    void retranslateUi(QWidget* statusBar);

    QGridLayout* gridLayout = nullptr;
    QFrame* frame = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
};
