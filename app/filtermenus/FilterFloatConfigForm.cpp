/*
 * Builds the interval editor inside the container of the shared group bar frame and gives it its
 * texts. setupUi creates the frame first, then a grid with one row per bound and the apply-on box
 * below, and ends with retranslateUi, which can also be called alone later. The pointers it leaves
 * in the form are what FilterFloatConfig connects to and fills.
 */
#include "filtermenus/FilterFloatConfigForm.h"
#include "filtermenus/FilterApplyOnBox.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

void FilterFloatConfigForm::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("FilterFloatConfig"));
    widget->resize(304, 194);

    // Has to come first: the widgets below take wdgContainer, which the frame supplies, as their
    // parent.
    build(widget, {"verticalLayout", 0, 0}, {"verticalLayout_2", 1, 1}, true);

    gridLayout = new QGridLayout(wdgContainer);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    lblMin = new QLabel(wdgContainer);
    lblMin->setObjectName(QStringLiteral("lblMin"));
    gridLayout->addWidget(lblMin, 0, 0, 1, 1);
    dspBxMin = new QDoubleSpinBox(wdgContainer);
    dspBxMin->setObjectName(QStringLiteral("dspBxMin"));
    // The limits apply to the displayed number, whatever the unit: a converted bound of 12000
    // would show as 9999.
    dspBxMin->setMinimum(-9999);
    dspBxMin->setMaximum(9999);
    gridLayout->addWidget(dspBxMin, 0, 1, 1, 1);
    lblUnitMin = new QLabel(wdgContainer);
    lblUnitMin->setObjectName(QStringLiteral("lblUnitMin"));
    gridLayout->addWidget(lblUnitMin, 0, 2, 1, 1);

    lblMax = new QLabel(wdgContainer);
    lblMax->setObjectName(QStringLiteral("lblMax"));
    gridLayout->addWidget(lblMax, 1, 0, 1, 1);
    dspBxMax = new QDoubleSpinBox(wdgContainer);
    dspBxMax->setObjectName(QStringLiteral("dspBxMax"));
    dspBxMax->setMinimum(-9999);
    dspBxMax->setMaximum(9999);
    gridLayout->addWidget(dspBxMax, 1, 1, 1, 1);
    lblUnitMax = new QLabel(wdgContainer);
    lblUnitMax->setObjectName(QStringLiteral("lblUnitMax"));
    gridLayout->addWidget(lblUnitMax, 1, 2, 1, 1);

    // Hands back the layout and both radio buttons through the form's members; retranslateUi uses
    // the buttons, so this precedes it.
    gbxApply = FilterApplyOnBox::build(wdgContainer, "verticalLayout_3", verticalLayout_3, rbtnStep, rBtnTool);
    gridLayout->addWidget(gbxApply, 2, 0, 1, 3);

    retranslateUi(widget);
}

// The DCT_MOT_ texts are lookup keys; translate returns the key itself when no translation is
// installed for it.
void FilterFloatConfigForm::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(QCoreApplication::translate("FilterFloatConfig", "Form"));
    retranslate("FilterFloatConfig");
    lblMin->setText(QCoreApplication::translate("FilterFloatConfig", "DCT_MOT_MIN"));
    // A placeholder in both unit labels: the owner has to call updateUnitLabel after each
    // retranslation.
    lblUnitMin->setText(QCoreApplication::translate("FilterFloatConfig", "TextLabel"));
    lblMax->setText(QCoreApplication::translate("FilterFloatConfig", "DCT_MOT_MAX"));
    lblUnitMax->setText(QCoreApplication::translate("FilterFloatConfig", "TextLabel"));
    gbxApply->setTitle(QCoreApplication::translate("FilterFloatConfig", "DCT_MOT_APPLY_ON"));
    rbtnStep->setText(QCoreApplication::translate("FilterFloatConfig", "DCT_MOT_STEP"));
    rBtnTool->setText(QCoreApplication::translate("FilterFloatConfig", "DCT_MOT_TOOL"));
}
