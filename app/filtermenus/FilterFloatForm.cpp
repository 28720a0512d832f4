/*
 * Lays out the interval menu as a four-row grid: minimum, maximum, apply-on box, and the row with
 * the two buttons. setupUi creates the widgets as children of the menu, takes the two lower rows
 * from shared builders and calls retranslateUi last, since that method needs the label, box and
 * button pointers to be set. The form itself connects no signal and converts no unit.
 */
#include "filtermenus/FilterFloatForm.h"
#include "filtermenus/FilterApplyOnBox.h"
#include "filtermenus/FilterApplyRow.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

void FilterFloatForm::setupUi(QWidget* menu)
{
    // A name the caller has already given the menu is kept.
    if (menu->objectName().isEmpty())
        menu->setObjectName(QStringLiteral("FilterFloat"));
    menu->resize(252, 173);

    gridLayout = new QGridLayout(menu);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(3, 3, 3, 3);

    lblMin = new QLabel(menu);
    lblMin->setObjectName(QStringLiteral("lblMin"));
    gridLayout->addWidget(lblMin, 0, 0, 1, 1);

    dspBxMin = new QDoubleSpinBox(menu);
    dspBxMin->setObjectName(QStringLiteral("dspBxMin"));
    // Same limits for both bounds, counted in the display unit. The number of decimals is left at
    // Qt's default of two, so 1.256 shows as 1.26.
    dspBxMin->setMinimum(-9999);
    dspBxMin->setMaximum(9999);
    gridLayout->addWidget(dspBxMin, 0, 1, 1, 1);

    lblUnitMin = new QLabel(menu);
    lblUnitMin->setObjectName(QStringLiteral("lblUnitMin"));
    gridLayout->addWidget(lblUnitMin, 0, 2, 1, 1);

    lblMax = new QLabel(menu);
    lblMax->setObjectName(QStringLiteral("lblMax"));
    gridLayout->addWidget(lblMax, 1, 0, 1, 1);

    dspBxMax = new QDoubleSpinBox(menu);
    dspBxMax->setObjectName(QStringLiteral("dspBxMax"));
    dspBxMax->setMinimum(-9999);
    dspBxMax->setMaximum(9999);
    gridLayout->addWidget(dspBxMax, 1, 1, 1, 1);

    lblUnitMax = new QLabel(menu);
    lblUnitMax->setObjectName(QStringLiteral("lblUnitMax"));
    gridLayout->addWidget(lblUnitMax, 1, 2, 1, 1);

    // Spans the three columns used above for caption, spin box and unit. The builder also sets
    // verticalLayout_2 and the two radio button pointers.
    gbxApply = FilterApplyOnBox::build(menu, "verticalLayout_2", verticalLayout_2, rbtnStep, rBtnTool);
    gridLayout->addWidget(gbxApply, 2, 0, 1, 3);

    // Sets the pointers of both buttons and of the spacer; the row comes back as a layout, hence
    // addLayout and not addWidget.
    horizontalLayout = FilterApplyRow::build(menu, "horizontalLayout", pBtnApply, pBtnReset, horizontalSpacer);
    gridLayout->addLayout(horizontalLayout, 3, 0, 1, 3);

    retranslateUi(menu);
}

void FilterFloatForm::retranslateUi(QWidget* menu)
{
    menu->setWindowTitle(QCoreApplication::translate("FilterFloat", "Form"));
    lblMin->setText(QCoreApplication::translate("FilterFloat", "DCT_MOT_MIN"));
    // Placeholder only: retranslating overwrites the unit shown in both labels, so the unit text
    // must be set again afterwards.
    lblUnitMin->setText(QCoreApplication::translate("FilterFloat", "TextLabel"));
    lblMax->setText(QCoreApplication::translate("FilterFloat", "DCT_MOT_MAX"));
    lblUnitMax->setText(QCoreApplication::translate("FilterFloat", "TextLabel"));
    gbxApply->setTitle(QCoreApplication::translate("FilterFloat", "DCT_MOT_APPLY_ON"));
    rbtnStep->setText(QCoreApplication::translate("FilterFloat", "DCT_MOT_STEP"));
    rBtnTool->setText(QCoreApplication::translate("FilterFloat", "DCT_MOT_TOOL"));
    pBtnApply->setText(QCoreApplication::translate("FilterFloat", "DCT_MOT_APPLY"));
    pBtnReset->setText(QCoreApplication::translate("FilterFloat", "DCT_MOT_CANCEL"));
}
