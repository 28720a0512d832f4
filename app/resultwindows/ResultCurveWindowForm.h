// ResultCurveWindowForm: the curve window's widget tree: the controllers, profile and filter pages in
// the left dock, the curve result panel in the right dock.
#pragma once

#include "resultwindows/ResultWindowForm.h"

class CurveResultPanel;

class ResultCurveWindowForm : public ResultWindowForm {
public:
    CurveResultPanel* pageResults = nullptr;

    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);

private:
    static Texts texts(bool translated);
};
