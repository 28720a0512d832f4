/*
 * Lays out three rows on the menu: start, end and the button row. The widgets are created as
 * children of the menu, which therefore deletes them. setupUi has to run before retranslateUi,
 * which uses the widget pointers unchecked and can be repeated after a language change.
 */
#include "filtermenus/FilterTimeForm.h"
#include "filtermenus/FilterApplyRow.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimeEdit>
#include <QWidget>

void FilterTimeForm::setupUi(QWidget* menu)
{
    // A name already given by the creator is kept.
    if (menu->objectName().isEmpty())
        menu->setObjectName(QStringLiteral("FilterTime"));
    menu->resize(252, 85);

    formLayout = new QFormLayout(menu);
    formLayout->setObjectName(QStringLiteral("formLayout"));
    formLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    formLayout->setContentsMargins(3, 3, 3, 3);

    lblStart = new QLabel(menu);
    lblStart->setObjectName(QStringLiteral("lblStart"));
    formLayout->setWidget(0, QFormLayout::LabelRole, lblStart);

    tEdtStart = new QTimeEdit(menu);
    tEdtStart->setObjectName(QStringLiteral("tEdtStart"));
    formLayout->setWidget(0, QFormLayout::FieldRole, tEdtStart);

    lblEnd = new QLabel(menu);
    lblEnd->setObjectName(QStringLiteral("lblEnd"));
    formLayout->setWidget(1, QFormLayout::LabelRole, lblEnd);

    tEdtEnd = new QTimeEdit(menu);
    tEdtEnd->setObjectName(QStringLiteral("tEdtEnd"));
    formLayout->setWidget(1, QFormLayout::FieldRole, tEdtEnd);

    // Sets the two button pointers, so it has to come before retranslateUi, which writes their
    // texts.
    horizontalLayout = FilterApplyRow::build(menu, "horizontalLayout", pBtnApply, pBtnReset, horizontalSpacer);

    formLayout->setLayout(2, QFormLayout::SpanningRole, horizontalLayout);

    retranslateUi(menu);

    // Qt matches slots named on_<object>_<signal> against object names, so this comes after the
    // children exist and are named.
    QMetaObject::connectSlotsByName(menu);
}

void FilterTimeForm::retranslateUi(QWidget* menu)
{
    menu->setWindowTitle(QCoreApplication::translate("FilterTime", "Form"));
    lblStart->setText(QCoreApplication::translate("FilterTime", "DCT_MOT_START"));
    // A dynamic property, which a style sheet can select on.
    lblStart->setProperty("lblType", QVariant(QCoreApplication::translate("FilterTime", "minitransparentLabel")));
    lblEnd->setText(QCoreApplication::translate("FilterTime", "DCT_MOT_END"));
    lblEnd->setProperty("lblType", QVariant(QCoreApplication::translate("FilterTime", "minitransparentLabel")));
    pBtnApply->setText(QCoreApplication::translate("FilterTime", "DCT_MOT_APPLY"));
    pBtnReset->setText(QCoreApplication::translate("FilterTime", "DCT_MOT_CANCEL"));
}
