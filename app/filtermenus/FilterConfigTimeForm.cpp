/*
 * Builds the start and end time form on a given widget: the inherited build() sets up the
 * surrounding frame, then two label and edit rows go into wdgContainer, and the texts are set once
 * all the labels exist. No time, format or signal is set here; FilterConfigTime does that after
 * setupUi returns.
 */
#include "filtermenus/FilterConfigTimeForm.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QTimeEdit>
#include <QWidget>

void FilterConfigTimeForm::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("FilterConfigTime"));
    widget->resize(400, 109);

    build(widget, {"verticalLayout_2", 0, 0}, {"verticalLayout", 1, 1}, true);

    // Giving the container as parent installs the layout on it, so the rows show and hide with
    // wdgContainer.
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

    retranslateUi(widget);
}

// Touches only texts. The display format of the edits comes from the settings, so a language
// change leaves it and the entered times alone.
void FilterConfigTimeForm::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(QCoreApplication::translate("FilterConfigTime", "Form"));
    retranslate("FilterConfigTime");
    label_5->setText(QCoreApplication::translate("FilterConfigTime", "DCT_MOT_START"));
    label_6->setText(QCoreApplication::translate("FilterConfigTime", "DCT_MOT_END"));
}
