#include "filtermenus/FilterConfigIdentifierForm.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSizePolicy>
#include <QWidget>

void FilterConfigIdentifierForm::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("FilterConfigIdentifier"));
    widget->resize(366, 74);
    widget->setMaximumHeight(74);
    build(widget, {"verticalLayout_2", 0, 0}, {"verticalLayout", 1, 1}, false);

    horizontalLayout = new QHBoxLayout(wdgContainer);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    lblIdentContain = new QLabel(wdgContainer);
    lblIdentContain->setObjectName(QStringLiteral("lblIdentContain"));
    QSizePolicy labelPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    labelPolicy.setHeightForWidth(lblIdentContain->sizePolicy().hasHeightForWidth());
    lblIdentContain->setSizePolicy(labelPolicy);
    horizontalLayout->addWidget(lblIdentContain);
    lEdtStrContained = new QLineEdit(wdgContainer);
    lEdtStrContained->setObjectName(QStringLiteral("lEdtStrContained"));
    QSizePolicy editPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    editPolicy.setHeightForWidth(lEdtStrContained->sizePolicy().hasHeightForWidth());
    lEdtStrContained->setSizePolicy(editPolicy);
    lEdtStrContained->setMaximumHeight(25);
    horizontalLayout->addWidget(lEdtStrContained);

    retranslateUi(widget);
}

void FilterConfigIdentifierForm::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(QCoreApplication::translate("FilterConfigIdentifier", "Form"));
    retranslate("FilterConfigIdentifier");
    lblIdentContain->setText(QCoreApplication::translate("FilterConfigIdentifier", "DCT_MOT_CONTAINS"));
    lblIdentContain->setProperty(
        "lblType", QVariant(QCoreApplication::translate("FilterConfigIdentifier", "minitransparentLabel")));
}
