// ProfilePanelForm: the form of the view profile panel, built in code: the profile row (add, list, delete), the
// name row, and in a scroll area the general group (the two attribute check-box views), the step choice, the
// information columns and the monitoring columns. setupUi builds it on a panel and retranslateUi sets its
// texts again.
// GUI thread only.
#pragma once

#include <QList>

class APView;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class QWidget;
class TightView;

class ProfilePanelForm {
public:
    QVBoxLayout* verticalLayout_3 = nullptr;
    QWidget* widget = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* pBtnAddNewProfile = nullptr;
    QComboBox* cBoSelectProfile = nullptr;
    QPushButton* pBtnDeleteProfile = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* lblProfileName = nullptr;
    QLineEdit* lEdtProfile = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* gBxGeneral = nullptr;
    QStackedWidget* stckWdgNormalView = nullptr;
    TightView* pageTighteningView = nullptr;
    APView* pageAPView = nullptr;
    QGroupBox* gBxSteps = nullptr;
    QRadioButton* rBtnAllSteps = nullptr;
    QRadioButton* rBtnLastStep = nullptr;
    QGroupBox* gBxInfo = nullptr;
    QGroupBox* gBxMonitoring = nullptr;
    QCheckBox* chBxTorqueOffset = nullptr;
    QCheckBox* chBxNoMonitoring = nullptr;
    QCheckBox* chBxAllMonitoring = nullptr;
    // The check boxes of the information group, top to bottom.
    QList<QCheckBox*> infoBoxes;
    // The 20 monitoring boxes, in the order of the profile's monitoring flags (not the order shown).
    QList<QCheckBox*> monitoringBoxes;

    void setupUi(QWidget* panel);
    void retranslateUi(QWidget* panel);
};

namespace Ui {
using ProfilePanel = ProfilePanelForm;
}
