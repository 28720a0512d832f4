// SpindleResultsTableWidgetForm: the widget tree of the spindle results table, built in code: one table of 13
// columns without rows in a layout without margins. setupUi builds it on the widget; retranslateUi sets the
// column titles of the form (without units) and the style property again (context "SpindleResultsTableWidget").
// GUI thread only.
#pragma once

class QTableWidget;
class QVBoxLayout;
class QWidget;

class SpindleResultsTableWidgetForm {
public:
    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);

    QVBoxLayout* verticalLayout = nullptr;
    QTableWidget* tWdgSpindles = nullptr;
};
