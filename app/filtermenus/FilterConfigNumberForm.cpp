#include "filtermenus/FilterConfigNumberForm.h"

#include "widgets/HelpButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSizePolicy>
#include <QWidget>

void FilterConfigNumberForm::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("FilterConfigNumber"));
    widget->resize(400, 78);
    QSizePolicy widgetPolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    widgetPolicy.setHeightForWidth(widget->sizePolicy().hasHeightForWidth());
    widget->setSizePolicy(widgetPolicy);
    widget->setMaximumSize(16777215, 78);
    build(widget, {"verticalLayout", 0, 0}, {"verticalLayout_2", 1, 1}, true);

    horizontalLayout = new QHBoxLayout(wdgContainer);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(1);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    lblResults = new QLabel(wdgContainer);
    lblResults->setObjectName(QStringLiteral("lblResults"));
    horizontalLayout->addWidget(lblResults);
    lEdtResults = new QLineEdit(wdgContainer);
    lEdtResults->setObjectName(QStringLiteral("lEdtResults"));
    lEdtResults->setMinimumSize(0, 25);
    horizontalLayout->addWidget(lEdtResults);
    pBtnHelp = new HelpButton(wdgContainer);
    pBtnHelp->setObjectName(QStringLiteral("pBtnHelp"));
    QSizePolicy helpPolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    helpPolicy.setHeightForWidth(pBtnHelp->sizePolicy().hasHeightForWidth());
    pBtnHelp->setSizePolicy(helpPolicy);
    pBtnHelp->setMinimumSize(25, 25);
    pBtnHelp->setMaximumSize(25, 25);
    horizontalLayout->addWidget(pBtnHelp);

    retranslateUi(widget);
}

void FilterConfigNumberForm::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(QCoreApplication::translate("FilterConfigNumber", "Form"));
    retranslate("FilterConfigNumber");
    lblResults->setText(QCoreApplication::translate("FilterConfigNumber", "DCT_MOT_VALUE"));
    lblResults->setProperty("lblType",
                            QVariant(QCoreApplication::translate("FilterConfigNumber", "minitransparentLabel")));
    pBtnHelp->setText(QStringLiteral("?"));
    pBtnHelp->setSPDFPath(QCoreApplication::translate("FilterConfigNumber", "FILTER"));
}
