/*
 * Puts two radio buttons, OK above not OK, into the collapsible frame inherited from
 * FilterConfigFrame. The frame is built first, since the buttons are created on its wdgContainer,
 * and the texts are set last.
 */
#include "filtermenus/FilterConfigStatusForm.h"

#include "widgets/SharedIcons.h"

#include <QCoreApplication>
#include <QIcon>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

void FilterConfigStatusForm::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("FilterConfigStatus"));
    widget->resize(400, 97);
    build(widget, {"verticalLayout_3", 0, 0}, {"verticalLayout", -1, -1}, false);

    verticalLayout_2 = new QVBoxLayout(wdgContainer);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    rBtnOK = new QRadioButton(wdgContainer);
    rBtnOK->setObjectName(QStringLiteral("rBtnOK"));
    // Default icons; FilterConfigStatus replaces both for the step and tool status columns.
    rBtnOK->setIcon(SharedIcons::icon(QStringLiteral(":/img/icones/ok.png")));
    verticalLayout_2->addWidget(rBtnOK);
    // Sharing the parent wdgContainer is what makes the two buttons exclude each other.
    rBtnNOK = new QRadioButton(wdgContainer);
    rBtnNOK->setObjectName(QStringLiteral("rBtnNOK"));
    rBtnNOK->setIcon(SharedIcons::icon(QStringLiteral(":/img/icones/nok.png")));
    // The initial choice must agree with the initial value -1 in FilterConfigStatus.
    rBtnNOK->setChecked(true);
    verticalLayout_2->addWidget(rBtnNOK);

    retranslateUi(widget);
}

void FilterConfigStatusForm::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(QCoreApplication::translate("FilterConfigStatus", "Form"));
    retranslate("FilterConfigStatus");
    rBtnOK->setText(QCoreApplication::translate("FilterConfigStatus", "DCT_MOT_TIGHTENING_OK"));
    rBtnNOK->setText(QCoreApplication::translate("FilterConfigStatus", "DCT_MOT_TIGHTENING_NOT_OK"));
}
