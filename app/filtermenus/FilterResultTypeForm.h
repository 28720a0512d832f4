// FilterResultTypeForm: the form of the result type filter menu (one check box per kind of result, all
// ticked when built), built in code; setupUi builds it on the menu and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

class QCheckBox;
class QVBoxLayout;
class QWidget;

class FilterResultTypeForm {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QCheckBox* cBxTightening = nullptr;
    QCheckBox* cBxLoosening = nullptr;
    QCheckBox* cBxBatchIncr = nullptr;
    QCheckBox* cBxBatchDecr = nullptr;

    void setupUi(QWidget* menu);
    void retranslateUi(QWidget* menu);
};

namespace Ui {
using FilterResultType = FilterResultTypeForm;
}
