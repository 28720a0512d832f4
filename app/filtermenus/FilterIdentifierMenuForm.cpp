/*
 * Builds the small "contains" menu: a label and a text field on the first row, the two buttons on
 * the second. The pointers filled by setupUi are used by FilterIdentifierMenu for its connections
 * and enabled states, and by retranslateUi, which therefore runs last.
 */
#include "filtermenus/FilterIdentifierMenuForm.h"
#include "filtermenus/FilterApplyRow.h"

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

void FilterIdentifierMenuForm::setupUi(QWidget* menu)
{
    if (menu->objectName().isEmpty())
        menu->setObjectName(QStringLiteral("FilterIdentifierMenu"));
    menu->resize(267, 58);

    gridLayout = new QGridLayout(menu);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(3, 3, 3, 3);

    lblIdentContain = new QLabel(menu);
    lblIdentContain->setObjectName(QStringLiteral("lblIdentContain"));
    QSizePolicy labelPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A newly made policy has the height-for-width flag off, so the label's own flag is carried
    // over before the policy is replaced.
    labelPolicy.setHeightForWidth(lblIdentContain->sizePolicy().hasHeightForWidth());
    lblIdentContain->setSizePolicy(labelPolicy);
    gridLayout->addWidget(lblIdentContain, 0, 0);

    lEdtStrContained = new QLineEdit(menu);
    lEdtStrContained->setObjectName(QStringLiteral("lEdtStrContained"));
    // Caps the width of the field in pixels, not the length of the text.
    lEdtStrContained->setMaximumWidth(150);
    gridLayout->addWidget(lEdtStrContained, 0, 1);

    // Creates both buttons and stores them in the form; the row spans the label and field columns.
    horizontalLayout = FilterApplyRow::build(menu, "horizontalLayout", pBtnApply, pBtnReset, horizontalSpacer);
    gridLayout->addLayout(horizontalLayout, 1, 0, 1, 2);

    retranslateUi(menu);
}

void FilterIdentifierMenuForm::retranslateUi(QWidget* menu)
{
    menu->setWindowTitle(QCoreApplication::translate("FilterIdentifierMenu", "Form"));
    lblIdentContain->setText(QCoreApplication::translate("FilterIdentifierMenu", "DCT_MOT_CONTAINS"));
    // A dynamic property, which a style sheet can select on by name. translate gives back the text
    // itself if it has no translation.
    lblIdentContain->setProperty("lblType",
                                 QCoreApplication::translate("FilterIdentifierMenu", "minitransparentLabel"));
    pBtnApply->setText(QCoreApplication::translate("FilterIdentifierMenu", "DCT_MOT_APPLY"));
    pBtnReset->setText(QCoreApplication::translate("FilterIdentifierMenu", "DCT_MOT_CANCEL"));
}
