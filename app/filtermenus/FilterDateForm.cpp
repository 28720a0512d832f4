/*
 * Lays out the menu in four rows (interval type, start, end, buttons), sets the texts through
 * retranslateUi and gives both editors a first display format. Only the texts are set again on a
 * later retranslateUi, so a display format chosen after setupUi survives a language change. The
 * widgets belong to the menu through Qt's parent link; the form just points at them.
 */
#include "filtermenus/FilterDateForm.h"
#include "filtermenus/FilterApplyRow.h"
#include "widgets/DateEditKeyboard.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QWidget>

void FilterDateForm::setupUi(QWidget* menu)
{
    if (menu->objectName().isEmpty())
        menu->setObjectName(QStringLiteral("FilterDate"));
    menu->resize(257, 114);

    formLayout = new QFormLayout(menu);
    formLayout->setObjectName(QStringLiteral("formLayout"));
    // Lets the combo box and the editors widen with the menu instead of staying at their size
    // hints on platforms whose style would keep them there.
    formLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    formLayout->setContentsMargins(3, 3, 3, 3);

    label = new QLabel(menu);
    label->setObjectName(QStringLiteral("label"));
    formLayout->setWidget(0, QFormLayout::LabelRole, label);

    // Left without entries, and retranslateUi does not touch them either: filling and translating
    // the list is up to the menu.
    cboIntervalType = new QComboBox(menu);
    cboIntervalType->setObjectName(QStringLiteral("cboIntervalType"));
    formLayout->setWidget(0, QFormLayout::FieldRole, cboIntervalType);

    lblStart = new QLabel(menu);
    lblStart->setObjectName(QStringLiteral("lblStart"));
    formLayout->setWidget(1, QFormLayout::LabelRole, lblStart);

    // A date-time editor, though the format set below shows only the date: it still holds a time
    // of day, which code reading its dateTime() would get.
    dtEdtStart = new QDateTimeEdit(menu);
    dtEdtStart->setObjectName(QStringLiteral("dtEdtStart"));
    dtEdtStart->setCalendarPopup(true);
    DateEditKeyboard::install(dtEdtStart);
    formLayout->setWidget(1, QFormLayout::FieldRole, dtEdtStart);

    lblEnd = new QLabel(menu);
    lblEnd->setObjectName(QStringLiteral("lblEnd"));
    formLayout->setWidget(2, QFormLayout::LabelRole, lblEnd);

    dtEdtEnd = new QDateTimeEdit(menu);
    dtEdtEnd->setObjectName(QStringLiteral("dtEdtEnd"));
    dtEdtEnd->setCalendarPopup(true);
    DateEditKeyboard::install(dtEdtEnd);
    formLayout->setWidget(2, QFormLayout::FieldRole, dtEdtEnd);

    // Creates the two buttons that retranslateUi writes to, so it cannot move below that call.
    horizontalLayout_2 = FilterApplyRow::build(menu, "horizontalLayout_2", pBtnApply, pBtnReset, horizontalSpacer);

    formLayout->setLayout(3, QFormLayout::SpanningRole, horizontalLayout_2);

    retranslateUi(menu);
    // The display format the designer gives; the menu puts the settings' date format in its place.
    dtEdtStart->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // With this format 5 March 2024 shows as 05/03/2024.
    dtEdtEnd->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));

    QMetaObject::connectSlotsByName(menu);
}

void FilterDateForm::retranslateUi(QWidget* menu)
{
    menu->setWindowTitle(QCoreApplication::translate("FilterDate", "Form"));
    label->setText(QCoreApplication::translate("FilterDate", "DCT_MOT_CONFIGURATION"));
    lblStart->setText(QCoreApplication::translate("FilterDate", "DCT_MOT_START"));
    // The property value passes through translate as well, so a translation of this key would
    // change the value that lblType carries.
    lblStart->setProperty("lblType", QVariant(QCoreApplication::translate("FilterDate", "minitransparentLabel")));
    lblEnd->setText(QCoreApplication::translate("FilterDate", "DCT_MOT_END"));
    lblEnd->setProperty("lblType", QVariant(QCoreApplication::translate("FilterDate", "minitransparentLabel")));
    pBtnApply->setText(QCoreApplication::translate("FilterDate", "DCT_MOT_APPLY"));
    pBtnReset->setText(QCoreApplication::translate("FilterDate", "DCT_MOT_CANCEL"));
}
