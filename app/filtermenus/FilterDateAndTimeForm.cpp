/*
 * Lays out the menu in three rows (start, end, buttons) and leaves the visible texts to
 * retranslateUi, which runs once at the end of setupUi and again on a language change. The widgets
 * have the menu as their parent, so Qt deletes them with it and the form needs no cleanup of its
 * own.
 */
#include "filtermenus/FilterDateAndTimeForm.h"
#include "filtermenus/FilterApplyRow.h"
#include "widgets/DateEditKeyboard.h"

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

void FilterDateAndTimeForm::setupUi(QWidget* menu)
{
    // A name the menu already has is kept.
    if (menu->objectName().isEmpty())
        menu->setObjectName(QStringLiteral("FilterDateAndTime"));
    menu->resize(271, 96);

    formLayout = new QFormLayout(menu);
    formLayout->setObjectName(QStringLiteral("formLayout"));

    lblStart = new QLabel(menu);
    lblStart->setObjectName(QStringLiteral("lblStart"));
    formLayout->setWidget(0, QFormLayout::LabelRole, lblStart);

    dtEdtStart = new QDateTimeEdit(menu);
    dtEdtStart->setObjectName(QStringLiteral("dtEdtStart"));
    dtEdtStart->setCalendarPopup(true);
    DateEditKeyboard::install(dtEdtStart);
    formLayout->setWidget(0, QFormLayout::FieldRole, dtEdtStart);

    lblEnd = new QLabel(menu);
    lblEnd->setObjectName(QStringLiteral("lblEnd"));
    formLayout->setWidget(1, QFormLayout::LabelRole, lblEnd);

    dtEdtEnd = new QDateTimeEdit(menu);
    dtEdtEnd->setObjectName(QStringLiteral("dtEdtEnd"));
    dtEdtEnd->setCalendarPopup(true);
    DateEditKeyboard::install(dtEdtEnd);
    formLayout->setWidget(1, QFormLayout::FieldRole, dtEdtEnd);

    // Has to come before retranslateUi, which writes the texts of both buttons through these
    // pointers.
    horizontalLayout_2 = FilterApplyRow::build(menu, "horizontalLayout_2", pBtnApply, pBtnReset, horizontalSpacer);

    formLayout->setLayout(2, QFormLayout::SpanningRole, horizontalLayout_2);

    retranslateUi(menu);

    // Qt finds the children by object name here, so the names must be set by now.
    QMetaObject::connectSlotsByName(menu);
}

void FilterDateAndTimeForm::retranslateUi(QWidget* menu)
{
    menu->setWindowTitle(QCoreApplication::translate("FilterDateAndTime", "Form"));
    // The source texts are keys: translate gives back the key itself when no loaded translation
    // has it under this context.
    lblStart->setText(QCoreApplication::translate("FilterDateAndTime", "DCT_MOT_START"));
    const QString labelType = QCoreApplication::translate("FilterDateAndTime", "minitransparentLabel");
    lblStart->setProperty("lblType", QVariant(labelType));
    lblEnd->setText(QCoreApplication::translate("FilterDateAndTime", "DCT_MOT_END"));
    lblEnd->setProperty("lblType", QVariant(labelType));
    pBtnApply->setText(QCoreApplication::translate("FilterDateAndTime", "DCT_MOT_APPLY"));
    pBtnReset->setText(QCoreApplication::translate("FilterDateAndTime", "DCT_MOT_CANCEL"));
}
