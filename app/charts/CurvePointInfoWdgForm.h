// CurvePointInfoWdgForm: the form of the point information panel, built in code: a text browser filling a
// horizontal layout. setupUi builds it on the panel; retranslateUi sets its texts again (context
// "CurvePointInfoWdg").
// GUI thread only.
#pragma once

class QHBoxLayout;
class QTextBrowser;
class QWidget;

class CurvePointInfoWdgForm {
public:
    void setupUi(QWidget* panel);
    void retranslateUi(QWidget* panel);

    QHBoxLayout* horizontalLayout = nullptr;
    QTextBrowser* pCurvePointInfoText = nullptr;
};
