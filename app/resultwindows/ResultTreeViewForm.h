// ResultTreeViewForm: the widget tree of the result tree view, built in code on the pages the result table views
// share (ResultViewPagesForm): the filter row above the result tree. setupUi builds it on the view and leaves the
// result page shown; retranslateUi sets its texts and style properties again (context "ResultTreeView").
// GUI thread only.
#pragma once

#include "resultwindows/ResultViewPagesForm.h"

class RightClickTreeView;

class ResultTreeViewForm : public ResultViewPagesForm {
public:
    void setupUi(QWidget* view);
    void retranslateUi(QWidget* view);

    RightClickTreeView* tVResults = nullptr;
};
