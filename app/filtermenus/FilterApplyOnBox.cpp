/*
 * Builds the box with its two radio buttons and hands the pieces back through the reference
 * parameters, whose old values are overwritten. Parent owns the box and the box owns the rest;
 * texts are left to the caller.
 */
#include "filtermenus/FilterApplyOnBox.h"

#include "widgets/SharedIcons.h"

#include <QGroupBox>
#include <QIcon>
#include <QRadioButton>
#include <QVBoxLayout>

QGroupBox* FilterApplyOnBox::build(QWidget* parent, const char* layoutName, QVBoxLayout*& layout, QRadioButton*& step,
                                   QRadioButton*& tool)
{
    QGroupBox* box = new QGroupBox(parent);
    box->setObjectName(QStringLiteral("gbxApply"));
    layout = new QVBoxLayout(box);
    layout->setObjectName(QLatin1String(layoutName));
    step = new QRadioButton(box);
    step->setObjectName(QStringLiteral("rbtnStep"));
    step->setIcon(SharedIcons::icon(QStringLiteral(":/img/icones/step.png")));
    // Both buttons share the box as parent, so Qt keeps them exclusive: checking the tool later
    // unchecks the step.
    step->setChecked(true);
    layout->addWidget(step);
    tool = new QRadioButton(box);
    tool->setObjectName(QStringLiteral("rBtnTool"));
    tool->setIcon(SharedIcons::icon(QStringLiteral(":/img/icones/spindle.png")));
    layout->addWidget(tool);
    return box;
}
