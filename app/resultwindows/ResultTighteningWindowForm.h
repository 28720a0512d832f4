// ResultTighteningWindowForm: the tightening window's widget tree: the controllers, profile and filter pages in
// the left dock, the results panel in the right dock.
#pragma once

#include "resultwindows/ResultWindowForm.h"

class ResultsPanel;

class ResultTighteningWindowForm : public ResultWindowForm {
public:
    ResultsPanel* pageResults = nullptr;

    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);

private:
    static Texts texts(bool translated);
};
