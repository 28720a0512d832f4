#include "filtermenus/ProfilePanelForm.h"

#include "filtermenus/APView.h"
#include "filtermenus/TightView.h"
#include "widgets/SharedIcons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

struct ProfilePanelBoxText {
    const char* name;
    const char* key;
};

// The information boxes, top to bottom; the identifier boxes get their texts from the panel.
const ProfilePanelBoxText kProfilePanelInfoBoxes[] = {
    {"chBxFactory", "DCT_MOT_FACTORY"},
    {"chBxAssemblyLine", "DCT_MOT_ASSEMBLY_LINE"},
    {"chBxStation", "DCT_MOT_WORKING_AREA"},
    {"chBxController", "DCT_MOT_SYSTEM"},
    {"chBxControllerSerial", "DCT_MOT_SYSTEM_SERIAL_NUMBER"},
    {"chBxControllerMAC", "DCT_MOT_MAC_ADDRESS"},
    {"chBxControllerIP", "DCT_MOT_IP_ADDRESS"},
    {"chBxTighteningUnit", "DCT_MOT_TIGHTENING_UNIT"},
    {"chBxSpindle", "DCT_MOT_TOOL"},
    {"chBxPset", "DCT_MOT_PSET"},
    {"chBxAP", "DCT_MOT_ASSEMBLY_PROCESS"},
    {"chBxResultID", "DCT_MOT_RESULTS"},
    {"chBxResultDate", "DCT_MOT_DATE"},
    {"chBxResultTime", "DCT_MOT_HOUR_TIME"},
    {"chBxResultDateTime", "DCT_MOT_DATE_TIME"},
    {"chBxResultStatus", "DCT_MOT_RESULTS_STATUS"},
    {"chBxStepStatus", "DCT_MOT_STEP_STATUS"},
    {"chBxStepID", "DCT_MOT_STEP"},
    {"chBxtightCode_1", nullptr},
    {"chBxtightCode_2", nullptr},
    {"chBxtightCode_3", nullptr},
    {"chBxtightCode_4", nullptr},
    {"chBxtightCode_5", nullptr},
    {"chBxtightCode_6", nullptr},
    {"chBxtightCode_7", nullptr},
    {"chBxtightCode_8", nullptr},
    {"chBxtightCode_9", nullptr},
    {"chBxtightCode_10", nullptr},
    {"chBxStopSrc", "DCT_MOT_STOP_SOURCE"},
    {"cBxTolerance", "DCT_MOT_SHOW_TOLERANCE"},
};

struct ProfilePanelMonitoringBox {
    const char* name;
    const char* key;
    int flag; // index among the profile's monitoring flags
};

// The monitoring boxes, top to bottom.
const ProfilePanelMonitoringBox kProfilePanelMonitoringBoxes[] = {
    {"chBxMonitoringTorque", "DCT_MOT_TORQUE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS", 0},
    {"chBxNoMonitoringAngle", "DCT_MOT_ANGLE_LEFTPARENTHESIS_CONTROL_RIGHTPARENTHESIS", 1},
    {"chBxMonitoringTorqueAdditional", "DCT_MOT_TORQUE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS", 2},
    {"chBxNoMonitoringAngleAdditional", "DCT_MOT_ANGLE_LEFTPARENTHESIS_MONITORING_RIGHTPARENTHESIS", 3},
    {"chBxNoMonitoringControllingTransducer", "DCT_MOT_CONTROLLING_TRANSDUCER", 4},
    {"chBxNoMonitoringCurrent", "DCT_MOT_CURRENT", 5},
    {"chBxNoMonitoringTime", "DCT_MOT_TIME", 15},
    {"chBxNoMonitoringOverallAngle", "DCT_MOT_OVERALL_ANGLE", 12},
    {"chBxNoMonitoringRundownAngle", "DCT_MOT_RUNDOWN_ANGLE", 14},
    {"chBxNoMonitoringOverallTime", "DCT_MOT_OVERALL_TIME", 13},
    {"chBxNoMonitoringTorque2VS1", "DCT_MOT_TORQUE_2VS1", 9},
    {"chBxNoMonitoringTorqueMAXWIN1", "DCT_MOT_TORQUE_MAXWIN1", 10},
    {"chBxNoMonitoringTorqueMAXWIN2", "DCT_MOT_TORQUE_MAXWIN2", 11},
    {"chBxNoMonitoringTorqueRate", "DCT_MOT_TORQUE_RATE", 16},
    {"chBxNoMonitoringAngleOffset", "DCT_MOT_ZERO_T_ANGLE", 17},
    {"chBxNoMonitoringA0TorqueRate", "DCT_MOT_A0_TORQUE_RATE", 18},
    {"chBxNoMonitoringAngle2VS1", "DCT_MOT_ANGLE_2VS1", 6},
    {"chBxNoMonitoringAngle2Part1", "DCT_MOT_ANGLE_2PART1", 7},
    {"chBxNoMonitoringAngle2Part2", "DCT_MOT_ANGLE_2PART2", 8},
    {"chBxNoMonitoringPulses", "DCT_MOT_PULSES", 19},
};

QString profilePanelText(const char* key)
{
    return QCoreApplication::translate("ProfilePanel", key);
}

QPushButton* profilePanelIconButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHeightForWidth(button->sizePolicy().hasHeightForWidth());
    button->setSizePolicy(policy);
    button->setMinimumSize(25, 25);
    button->setMaximumSize(25, 25);
    button->setIcon(SharedIcons::icon(QLatin1String(icon)));
    button->setIconSize(QSize(23, 23));
    return button;
}

QGroupBox* profilePanelGroup(QWidget* parent, const char* name)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(QLatin1String(name));
    group->setProperty("gbxType", QStringLiteral("gradient"));
    return group;
}

} // namespace

void ProfilePanelForm::setupUi(QWidget* panel)
{
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("ProfilePanel"));
    panel->resize(300, 700);
    panel->setProperty("wdgType", QStringLiteral("panelWidget"));

    verticalLayout_3 = new QVBoxLayout(panel);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);

    widget = new QWidget(panel);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setProperty("wdgType", QStringLiteral("panelWidget"));
    verticalLayout_2 = new QVBoxLayout(widget);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(3, 3, 3, 3);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    pBtnAddNewProfile = profilePanelIconButton(widget, "pBtnAddNewProfile", ":/img/icones/addNewProfile.png");
    horizontalLayout->addWidget(pBtnAddNewProfile);
    cBoSelectProfile = new QComboBox(widget);
    cBoSelectProfile->setObjectName(QStringLiteral("cBoSelectProfile"));
    QSizePolicy listPolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    listPolicy.setHeightForWidth(cBoSelectProfile->sizePolicy().hasHeightForWidth());
    cBoSelectProfile->setSizePolicy(listPolicy);
    cBoSelectProfile->setEditable(false);
    cBoSelectProfile->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    cBoSelectProfile->setMinimumContentsLength(3);
    horizontalLayout->addWidget(cBoSelectProfile);
    pBtnDeleteProfile = profilePanelIconButton(widget, "pBtnDeleteProfile", ":/img/icones/no.png");
    pBtnDeleteProfile->setProperty("pBtnType", QStringLiteral("pBtnFilterMenu"));
    horizontalLayout->addWidget(pBtnDeleteProfile);
    verticalLayout_2->addLayout(horizontalLayout);

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    lblProfileName = new QLabel(widget);
    lblProfileName->setObjectName(QStringLiteral("lblProfileName"));
    horizontalLayout_2->addWidget(lblProfileName);
    lEdtProfile = new QLineEdit(widget);
    lEdtProfile->setObjectName(QStringLiteral("lEdtProfile"));
    lEdtProfile->setMaxLength(40);
    lEdtProfile->setReadOnly(false);
    horizontalLayout_2->addWidget(lEdtProfile);
    verticalLayout_2->addLayout(horizontalLayout_2);

    scrollArea = new QScrollArea(widget);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setProperty("scrollType", QStringLiteral("panelWidget"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setProperty("wdgType", QStringLiteral("dialogWidget"));
    verticalLayout = new QVBoxLayout(scrollAreaWidgetContents);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    gBxGeneral = profilePanelGroup(scrollAreaWidgetContents, "gBxGeneral");
    auto* generalLayout = new QVBoxLayout(gBxGeneral);
    generalLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    stckWdgNormalView = new QStackedWidget(gBxGeneral);
    stckWdgNormalView->setObjectName(QStringLiteral("stckWdgNormalView"));
    stckWdgNormalView->setProperty("wdgType", QStringLiteral("dialogWidget"));
    pageTighteningView = new TightView();
    pageTighteningView->setObjectName(QStringLiteral("pageTighteningView"));
    pageTighteningView->setProperty("wdgType", QStringLiteral("dialogWidget"));
    stckWdgNormalView->addWidget(pageTighteningView);
    pageAPView = new APView();
    pageAPView->setObjectName(QStringLiteral("pageAPView"));
    pageAPView->setProperty("wdgType", QStringLiteral("dialogWidget"));
    stckWdgNormalView->addWidget(pageAPView);
    generalLayout->addWidget(stckWdgNormalView);
    verticalLayout->addWidget(gBxGeneral);

    gBxSteps = profilePanelGroup(scrollAreaWidgetContents, "gBxSteps");
    auto* stepsLayout = new QVBoxLayout(gBxSteps);
    stepsLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    rBtnAllSteps = new QRadioButton(gBxSteps);
    rBtnAllSteps->setObjectName(QStringLiteral("rBtnAllSteps"));
    stepsLayout->addWidget(rBtnAllSteps);
    rBtnLastStep = new QRadioButton(gBxSteps);
    rBtnLastStep->setObjectName(QStringLiteral("rBtnLastStep"));
    rBtnLastStep->setChecked(true);
    stepsLayout->addWidget(rBtnLastStep);
    verticalLayout->addWidget(gBxSteps);

    gBxInfo = profilePanelGroup(scrollAreaWidgetContents, "gBxInfo");
    auto* infoLayout = new QVBoxLayout(gBxInfo);
    infoLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    for (const ProfilePanelBoxText& entry : kProfilePanelInfoBoxes) {
        auto* box = new QCheckBox(gBxInfo);
        box->setObjectName(QLatin1String(entry.name));
        infoLayout->addWidget(box);
        infoBoxes << box;
    }
    verticalLayout->addWidget(gBxInfo);

    gBxMonitoring = profilePanelGroup(scrollAreaWidgetContents, "gBxMonitoring");
    auto* monitoringLayout = new QVBoxLayout(gBxMonitoring);
    monitoringLayout->setObjectName(QStringLiteral("verticalLayout_7"));
    chBxTorqueOffset = new QCheckBox(gBxMonitoring);
    chBxTorqueOffset->setObjectName(QStringLiteral("chBxTorqueOffset"));
    monitoringLayout->addWidget(chBxTorqueOffset);
    chBxNoMonitoring = new QCheckBox(gBxMonitoring);
    chBxNoMonitoring->setObjectName(QStringLiteral("chBxNoMonitoring"));
    chBxNoMonitoring->setAutoExclusive(false);
    monitoringLayout->addWidget(chBxNoMonitoring);
    chBxAllMonitoring = new QCheckBox(gBxMonitoring);
    chBxAllMonitoring->setObjectName(QStringLiteral("chBxAllMonitoring"));
    chBxAllMonitoring->setAutoExclusive(false);
    monitoringLayout->addWidget(chBxAllMonitoring);
    monitoringBoxes.clear();
    for (int i = 0; i < 20; ++i)
        monitoringBoxes << nullptr;
    for (const ProfilePanelMonitoringBox& entry : kProfilePanelMonitoringBoxes) {
        auto* box = new QCheckBox(gBxMonitoring);
        box->setObjectName(QLatin1String(entry.name));
        monitoringLayout->addWidget(box);
        monitoringBoxes[entry.flag] = box;
    }
    verticalLayout->addWidget(gBxMonitoring);

    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout_2->addWidget(scrollArea);
    verticalLayout_3->addWidget(widget);

    stckWdgNormalView->setCurrentIndex(1);
    retranslateUi(panel);
}

void ProfilePanelForm::retranslateUi(QWidget* panel)
{
    panel->setWindowTitle(profilePanelText("Form"));
    pBtnAddNewProfile->setText(QString());
    pBtnAddNewProfile->setToolTip(profilePanelText("DCT_MOT_PROFILE"));
    pBtnDeleteProfile->setText(QString());
    pBtnDeleteProfile->setToolTip(profilePanelText("DCT_MOT_DELETE"));
    lblProfileName->setText(profilePanelText("DCT_MOT_PROFILE_NAME"));
    gBxGeneral->setTitle(profilePanelText("DCT_MOT_GENERAL"));
    gBxSteps->setTitle(profilePanelText("DCT_MOT_STEPS"));
    rBtnAllSteps->setText(profilePanelText("DCT_MOT_ALL_STEPS"));
    rBtnLastStep->setText(profilePanelText("DCT_MOT_ONLY_LAST_STEP"));
    gBxInfo->setTitle(profilePanelText("DCT_MOT_INFORMATIONS"));
    for (int i = 0; i < infoBoxes.size(); ++i) {
        const char* key = kProfilePanelInfoBoxes[i].key;
        infoBoxes.at(i)->setText(key ? profilePanelText(key) : profilePanelText("CheckBox"));
    }
    gBxMonitoring->setTitle(profilePanelText("DCT_MOT_MONITORING"));
    chBxTorqueOffset->setText(profilePanelText("DCT_MOT_FIELDBUS_PLC_IN_TORQUE_OFFSET"));
    chBxNoMonitoring->setText(profilePanelText("DCT_MOT_NO_MONITORING"));
    chBxAllMonitoring->setText(profilePanelText("DCT_MOT_ALL_MONITORING"));
    for (const ProfilePanelMonitoringBox& entry : kProfilePanelMonitoringBoxes)
        monitoringBoxes.at(entry.flag)->setText(profilePanelText(entry.key));
}
