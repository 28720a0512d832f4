// ResultTableViewForm: the widget tree of the result table views, built in code on the pages the result tree view
// shares (ResultViewPagesForm): the one-row header and filter table above the body table. setupUi builds it on
// the view and leaves the result page shown; retranslateUi sets its texts and style properties again (context
// "ResultTableView").
// GUI thread only.
#pragma once

#include "resultwindows/ResultViewPagesForm.h"

class TableRowSelection;

class ResultTableViewForm : public ResultViewPagesForm {
public:
    void setupUi(QWidget* view);
    void retranslateUi(QWidget* view);

    TableRowSelection* tVResults = nullptr;
};
