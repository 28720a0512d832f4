/*
 * Turns a choice between two radio buttons into the code 1 or -1 in config.value and reports it
 * with sg_filterValueChanged. The column given at construction decides the icons and whether the
 * filter applies to results, steps or tools. setConfiguration shows a stored code with loading
 * raised, which silences the slots, and onApply passes on the check of the group bar.
 */
#include "filtermenus/FilterConfigStatus.h"

#include "filtermenus/FilterConfigStatusForm.h"
#include "filtermenus/GroupBar.h"
#include "filtermenus/StoredNumber.h"
#include "widgets/SharedIcons.h"

#include <QEvent>
#include <QIcon>
#include <QRadioButton>

FilterConfigStatus::FilterConfigStatus(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterConfigInterface(eColumn, parent), ui(new FilterConfigStatusForm)
{
    ui->setupUi(this);
    // Done before the connections, so this first state does not call onApply.
    ui->groupBar->setChecked(true);
    ui->groupBar->setOpen(true);
    connect(ui->groupBar, &GroupBar::opened, ui->wdgContainer, &QWidget::setVisible);
    connect(ui->groupBar, &GroupBar::checked, this, &FilterConfigStatus::onApply);
    connect(ui->rBtnOK, &QRadioButton::clicked, this, &FilterConfigStatus::onShowOK);
    connect(ui->rBtnNOK, &QRadioButton::clicked, this, &FilterConfigStatus::onShowNOK);

    // Agrees with the form, where the not OK button starts checked.
    config.value = -1;
    config.valuesType = ARG_INTEGER_CODE;
    config.applyType = FILTER_APPLY_RESULT;
    // Other columns keep the icons from the form and apply to results.
    if (eColumn == PROFILE_COL_STEP_STATUS) {
        ui->rBtnOK->setIcon(SharedIcons::icon(QStringLiteral(":/img/icones/stepOk.png")));
        ui->rBtnNOK->setIcon(SharedIcons::icon(QStringLiteral(":/img/icones/step.png")));
        config.applyType = FILTER_APPLY_STEP;
    } else if (eColumn == PROFILE_COL_TOOL_STATUS) {
        ui->rBtnOK->setIcon(SharedIcons::icon(QStringLiteral(":/img/icones/spindleOk.png")));
        ui->rBtnNOK->setIcon(SharedIcons::icon(QStringLiteral(":/img/icones/spindle.png")));
        config.applyType = FILTER_APPLY_TOOL;
    }
}

FilterConfigStatus::~FilterConfigStatus()
{
    delete ui;
}

void FilterConfigStatus::setConfiguration(const struct_FilterConfiguration& configuration)
{
    loading = true;
    config.value = configuration.value;
    // The stored apply type replaces the one that the constructor derived from the column.
    config.applyType = configuration.applyType;
    int code = 0;
    const bool known = StoredNumber::wholeNumber(configuration.value, code);
    // A stored -1 checks not OK and 1 checks OK. Any other value, such as 0 or unreadable text,
    // leaves both buttons clear, while config.value keeps it until the user clicks.
    if (known && code == -1) {
        ui->rBtnNOK->setChecked(true);
    } else if (known && code == 1) {
        ui->rBtnOK->setChecked(true);
    } else {
        // Two exclusive buttons of one parent cannot both be cleared while exclusive.
        ui->rBtnOK->setAutoExclusive(false);
        ui->rBtnNOK->setAutoExclusive(false);
        ui->rBtnOK->setChecked(false);
        ui->rBtnNOK->setChecked(false);
        // Exclusivity returns only after both are clear; without it the user could check both
        // buttons at once.
        ui->rBtnOK->setAutoExclusive(true);
        ui->rBtnNOK->setAutoExclusive(true);
    }
    loading = false;
}

void FilterConfigStatus::setTitle(QString title)
{
    ui->groupBar->setTitle(title);
}

void FilterConfigStatus::onShowOK()
{
    if (loading)
        return;
    // A radio button also emits clicked when it is already checked, so the same value can be
    // reported twice in a row.
    config.value = 1;
    emit sg_filterValueChanged(config, eColumn);
}

void FilterConfigStatus::onShowNOK()
{
    if (loading)
        return;
    config.value = -1;
    emit sg_filterValueChanged(config, eColumn);
}

void FilterConfigStatus::onApply(bool bApply)
{
    // Runs while loading too, so the bar matches its check; only the signal is withheld.
    ui->groupBar->canOpen(bApply);
    if (!loading)
        emit applied(bApply, eColumn);
}

void FilterConfigStatus::changeEvent(QEvent* event)
{
    // The texts are set again in place, so the checked button and config stay as they are.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

#include "moc_FilterConfigStatus.cpp"
