#include "filtermenus/FilterConfigDateAndTimeForm.h"
#include "widgets/DateEditKeyboard.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QLabel>
#include <QSizePolicy>
#include <QWidget>

void FilterConfigDateAndTimeForm::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("FilterConfigDateAndTime"));
    widget->resize(362, 117);
    QSizePolicy widgetPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    widgetPolicy.setHeightForWidth(widget->sizePolicy().hasHeightForWidth());
    widget->setSizePolicy(widgetPolicy);
    widget->setMaximumSize(16777215, 118);
    build(widget, {"verticalLayout_2", 0, 0}, {"verticalLayout", 1, 1}, true);

    formLayout = new QFormLayout(wdgContainer);
    formLayout->setObjectName(QStringLiteral("formLayout"));
    formLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    label_3 = new QLabel(wdgContainer);
    label_3->setObjectName(QStringLiteral("label_3"));
    formLayout->setWidget(0, QFormLayout::LabelRole, label_3);
    dtEdtStart = new QDateTimeEdit(wdgContainer);
    dtEdtStart->setObjectName(QStringLiteral("dtEdtStart"));
    dtEdtStart->setCalendarPopup(true);
    DateEditKeyboard::install(dtEdtStart);
    formLayout->setWidget(0, QFormLayout::FieldRole, dtEdtStart);
    label_4 = new QLabel(wdgContainer);
    label_4->setObjectName(QStringLiteral("label_4"));
    formLayout->setWidget(1, QFormLayout::LabelRole, label_4);
    dtEdtEnd = new QDateTimeEdit(wdgContainer);
    dtEdtEnd->setObjectName(QStringLiteral("dtEdtEnd"));
    dtEdtEnd->setCalendarPopup(true);
    DateEditKeyboard::install(dtEdtEnd);
    formLayout->setWidget(1, QFormLayout::FieldRole, dtEdtEnd);

    retranslateUi(widget);
}

void FilterConfigDateAndTimeForm::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(QCoreApplication::translate("FilterConfigDateAndTime", "Form"));
    retranslate("FilterConfigDateAndTime");
    label_3->setText(QCoreApplication::translate("FilterConfigDateAndTime", "DCT_MOT_START"));
    label_4->setText(QCoreApplication::translate("FilterConfigDateAndTime", "DCT_MOT_END"));
}
