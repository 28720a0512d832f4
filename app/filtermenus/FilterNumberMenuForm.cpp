/*
 * Builds the number menu as a grid: label, entry and help button in the first row, the Apply and
 * Cancel buttons in the second. All texts are set in retranslateUi, which can run again on a
 * language change without rebuilding any widget.
 */
#include "filtermenus/FilterNumberMenuForm.h"
#include "filtermenus/FilterApplyRow.h"

#include "widgets/HelpButton.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QWidget>

void FilterNumberMenuForm::setupUi(QWidget* menu)
{
    if (menu->objectName().isEmpty())
        menu->setObjectName(QStringLiteral("FilterNumberMenu"));
    menu->resize(270, 61);

    gridLayout = new QGridLayout(menu);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(3, 3, 3, 3);

    lblResults = new QLabel(menu);
    lblResults->setObjectName(QStringLiteral("lblResults"));
    gridLayout->addWidget(lblResults, 0, 0);

    lEdtResults = new QLineEdit(menu);
    lEdtResults->setObjectName(QStringLiteral("lEdtResults"));
    gridLayout->addWidget(lEdtResults, 0, 1);

    pBtnHelp = new HelpButton(menu);
    pBtnHelp->setObjectName(QStringLiteral("pBtnHelp"));
    // The fixed policy and the equal minimum and maximum keep the button at 20 by 20, so spare
    // width goes to the rest of the row.
    QSizePolicy helpPolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    helpPolicy.setHeightForWidth(pBtnHelp->sizePolicy().hasHeightForWidth());
    pBtnHelp->setSizePolicy(helpPolicy);
    pBtnHelp->setMinimumSize(20, 20);
    pBtnHelp->setMaximumSize(20, 20);
    gridLayout->addWidget(pBtnHelp, 0, 2);

    // The shared builder sets the two button pointers and the spacer; retranslateUi uses the
    // buttons, so this must run before it.
    horizontalLayout = FilterApplyRow::build(menu, "horizontalLayout", pBtnApply, pBtnReset, horizontalSpacer);
    // Spans all three columns, so the buttons do not widen the column of the label or the help
    // button.
    gridLayout->addLayout(horizontalLayout, 1, 0, 1, 3);

    retranslateUi(menu);
}

void FilterNumberMenuForm::retranslateUi(QWidget* menu)
{
    menu->setWindowTitle(QCoreApplication::translate("FilterNumberMenu", "Form"));
    lblResults->setText(QCoreApplication::translate("FilterNumberMenu", "DCT_MOT_VALUE"));
    lblResults->setProperty("lblType", QCoreApplication::translate("FilterNumberMenu", "minitransparentLabel"));
    pBtnHelp->setText(QStringLiteral("?"));
    // The help reference is itself looked up as a translation, so it is set again with the texts.
    pBtnHelp->setSPDFPath(QCoreApplication::translate("FilterNumberMenu", "refFILTER"));
    pBtnApply->setText(QCoreApplication::translate("FilterNumberMenu", "DCT_MOT_APPLY"));
    pBtnReset->setText(QCoreApplication::translate("FilterNumberMenu", "DCT_MOT_CANCEL"));
}
