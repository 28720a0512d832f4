// ResultReportWindowForm: the report window's widget tree: the controllers and filter pages in the left dock,
// the report page in the right dock (an empty page until the report panel comes).
#pragma once

#include "resultwindows/ResultWindowForm.h"

class ResultReportWindowForm : public ResultWindowForm {
public:
    QWidget* pageResults = nullptr;

    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);

private:
    static Texts texts(bool translated);
};
