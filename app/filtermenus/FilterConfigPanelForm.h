// FilterConfigPanelForm: the form of the filter configuration panel (profile list with its new and delete
// buttons, the profile name, the list of columns to add, the scroll area of the configuration widgets and the
// apply button), built in code; setupUi builds it on a panel and retranslateUi sets its texts again.
// Loop thread only.
#pragma once

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

class FilterConfigPanelForm {
public:
    QVBoxLayout* verticalLayout_20 = nullptr;
    QWidget* wdgContainer = nullptr;
    QVBoxLayout* verticalLayout_14 = nullptr;
    QHBoxLayout* horizontalLayout_5 = nullptr;
    QPushButton* pBtnNew = nullptr;
    QComboBox* cBoProfile = nullptr;
    QPushButton* pBtnDeleteFilter = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLineEdit* lEdtProfile = nullptr;
    QHBoxLayout* horizontalLayout_6 = nullptr;
    QLabel* lblAddFilter = nullptr;
    QComboBox* cBoFilters = nullptr;
    QScrollArea* scAreaFilter = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QVBoxLayout* vLayFilters = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QPushButton* pBtnApplyButton = nullptr;

    void setupUi(QWidget* panel);
    void retranslateUi(QWidget* panel);
};

namespace Ui {
using FilterConfigPanel = FilterConfigPanelForm;
}
