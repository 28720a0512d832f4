#include "filtermenus/FilterConfigTimeForm.h"

#include "filtermenus/GroupBar.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSizePolicy>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QWidget>

void FilterConfigTimeForm::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("FilterConfigTime"));
    widget->resize(400, 109);

    verticalLayout_2 = new QVBoxLayout(widget);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    groupBox = new QGroupBox(widget);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    verticalLayout = new QVBoxLayout(groupBox);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(1);
    verticalLayout->setContentsMargins(1, 1, 1, 1);

    groupBar = new GroupBar(groupBox);
    groupBar->setObjectName(QStringLiteral("groupBar"));
    QSizePolicy barPolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    barPolicy.setHeightForWidth(groupBar->sizePolicy().hasHeightForWidth());
    groupBar->setSizePolicy(barPolicy);
    groupBar->setMinimumSize(0, 30);
    groupBar->setMaximumSize(16777215, 30);
    verticalLayout->addWidget(groupBar);

    wdgContainer = new QWidget(groupBox);
    wdgContainer->setObjectName(QStringLiteral("wdgContainer"));
    QSizePolicy containerPolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    containerPolicy.setHeightForWidth(wdgContainer->sizePolicy().hasHeightForWidth());
    wdgContainer->setSizePolicy(containerPolicy);
    formLayout = new QFormLayout(wdgContainer);
    formLayout->setObjectName(QStringLiteral("formLayout"));

    label_5 = new QLabel(wdgContainer);
    label_5->setObjectName(QStringLiteral("label_5"));
    formLayout->setWidget(0, QFormLayout::LabelRole, label_5);
    tEdtStart = new QTimeEdit(wdgContainer);
    tEdtStart->setObjectName(QStringLiteral("tEdtStart"));
    tEdtStart->setMinimumSize(0, 25);
    formLayout->setWidget(0, QFormLayout::FieldRole, tEdtStart);

    label_6 = new QLabel(wdgContainer);
    label_6->setObjectName(QStringLiteral("label_6"));
    formLayout->setWidget(1, QFormLayout::LabelRole, label_6);
    tEdtEnd = new QTimeEdit(wdgContainer);
    tEdtEnd->setObjectName(QStringLiteral("tEdtEnd"));
    tEdtEnd->setMinimumSize(0, 25);
    formLayout->setWidget(1, QFormLayout::FieldRole, tEdtEnd);

    verticalLayout->addWidget(wdgContainer);
    verticalLayout_2->addWidget(groupBox);

    retranslateUi(widget);
}

void FilterConfigTimeForm::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(QCoreApplication::translate("FilterConfigTime", "Form"));
    groupBox->setTitle(QString());
    groupBox->setProperty("gbxType", QVariant(QCoreApplication::translate("FilterConfigTime", "gradient")));
    label_5->setText(QCoreApplication::translate("FilterConfigTime", "DCT_MOT_START"));
    label_6->setText(QCoreApplication::translate("FilterConfigTime", "DCT_MOT_END"));
}
