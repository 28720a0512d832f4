// FilterIdentifierWidgetForm: the form of the identifier filter widget (a "contains" label, the text field, Apply
// and Cancel), built in code; setupUi builds it on the widget and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QWidget;

class FilterIdentifierWidgetForm {
public:
    QGridLayout* gridLayout = nullptr;
    QLabel* lblIdentContain = nullptr;
    QLineEdit* lEdtStrContained = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* pBtnApply = nullptr;
    QPushButton* pBtnReset = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QSpacerItem* verticalSpacer = nullptr;

    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);
};

namespace Ui {
using FilterIdentifierWidget = FilterIdentifierWidgetForm;
}
