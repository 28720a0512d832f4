#include "filtermenus/FilterConfigDateForm.h"
#include "widgets/DateEditKeyboard.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QSizePolicy>
#include <QWidget>

void FilterConfigDateForm::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("FilterConfigDate"));
    widget->resize(400, 140);
    widget->setMaximumHeight(140);
    build(widget, {"verticalLayout_2", 0, 0}, {"verticalLayout", 1, 1}, true);

    formLayout = new QFormLayout(wdgContainer);
    formLayout->setObjectName(QStringLiteral("formLayout"));
    label_7 = new QLabel(wdgContainer);
    label_7->setObjectName(QStringLiteral("label_7"));
    formLayout->setWidget(0, QFormLayout::LabelRole, label_7);
    cboIntervalType = new QComboBox(wdgContainer);
    cboIntervalType->setObjectName(QStringLiteral("cboIntervalType"));
    cboIntervalType->setMinimumSize(0, 25);
    cboIntervalType->setMaximumSize(16777215, 25);
    formLayout->setWidget(0, QFormLayout::FieldRole, cboIntervalType);

    label_3 = new QLabel(wdgContainer);
    label_3->setObjectName(QStringLiteral("label_3"));
    formLayout->setWidget(1, QFormLayout::LabelRole, label_3);
    dEdtStart = new QDateEdit(wdgContainer);
    dEdtStart->setObjectName(QStringLiteral("dEdtStart"));
    dEdtStart->setMinimumSize(0, 25);
    dEdtStart->setMaximumSize(16777215, 25);
    dEdtStart->setCalendarPopup(true);
    DateEditKeyboard::install(dEdtStart);
    formLayout->setWidget(1, QFormLayout::FieldRole, dEdtStart);

    label_4 = new QLabel(wdgContainer);
    label_4->setObjectName(QStringLiteral("label_4"));
    formLayout->setWidget(2, QFormLayout::LabelRole, label_4);
    dEdtEnd = new QDateEdit(wdgContainer);
    dEdtEnd->setObjectName(QStringLiteral("dEdtEnd"));
    QSizePolicy endPolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    endPolicy.setHeightForWidth(dEdtEnd->sizePolicy().hasHeightForWidth());
    dEdtEnd->setSizePolicy(endPolicy);
    dEdtEnd->setMinimumSize(0, 25);
    dEdtEnd->setMaximumSize(16777215, 25);
    dEdtEnd->setCalendarPopup(true);
    DateEditKeyboard::install(dEdtEnd);
    formLayout->setWidget(2, QFormLayout::FieldRole, dEdtEnd);

    retranslateUi(widget);
}

void FilterConfigDateForm::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(QCoreApplication::translate("FilterConfigDate", "Form"));
    retranslate("FilterConfigDate");
    label_7->setText(QCoreApplication::translate("FilterConfigDate", "DCT_MOT_CONFIGURATION"));
    label_3->setText(QCoreApplication::translate("FilterConfigDate", "DCT_MOT_START"));
    label_4->setText(QCoreApplication::translate("FilterConfigDate", "DCT_MOT_END"));
}
