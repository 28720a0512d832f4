/*
 * Filters on a stop source chosen in a combo, and on whether it is looked for in steps or in
 * tools. The combo sets config.value and the two radio buttons set config.applyType; each change
 * emits the whole configuration. setConfiguration fills the controls from a stored profile with
 * loading raised, so that nothing is echoed.
 */
#include "filtermenus/FilterConfigStopSrc.h"

#include "filtermenus/FilterConfigStopSrcForm.h"
#include "filtermenus/FilterStopSrc.h"
#include "filtermenus/GroupBar.h"
#include "filtermenus/StoredNumber.h"
#include "utils/Utils.h"

#include <QComboBox>
#include <QEvent>
#include <QRadioButton>

FilterConfigStopSrc::FilterConfigStopSrc(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterConfigInterface(eColumn, parent), ui(new FilterConfigStopSrcForm)
{
    ui->setupUi(this);
    // Filled before the connection below, so index changes during filling do not reach
    // onIndexChange.
    FilterStopSrc::fillStopSources(ui->cBoStropSrc);

    // Unlike clicked, this signal also fires when code changes the index, so the loading test in
    // onIndexChange is essential.
    connect(ui->cBoStropSrc, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FilterConfigStopSrc::onIndexChange);
    connect(ui->groupBar, &GroupBar::checked, this, &FilterConfigStopSrc::onApply);
    connect(ui->rbtnStep, &QRadioButton::clicked, this, &FilterConfigStopSrc::onStepChecked);
    connect(ui->rBtnTool, &QRadioButton::clicked, this, &FilterConfigStopSrc::onToolChecked);
    ui->groupBar->setChecked(true);
    ui->groupBar->setOpen(true);
    connect(ui->groupBar, &GroupBar::opened, ui->wdgContainer, &QWidget::setVisible);

    config.valuesType = ARG_INTEGER_CODE;
    config.applyType = FILTER_APPLY_STEP;
}

FilterConfigStopSrc::~FilterConfigStopSrc()
{
    delete ui;
}

void FilterConfigStopSrc::onIndexChange(int index)
{
    if (loading)
        return;
    // The position in the list is the stored code, so reordering the entries would change the
    // meaning of saved profiles.
    config.value = index;
    emit sg_filterValueChanged(config, eColumn);
}

void FilterConfigStopSrc::onApply(bool bApply)
{
    ui->groupBar->canOpen(bApply);
    if (!loading)
        emit applied(bApply, eColumn);
}

void FilterConfigStopSrc::onStepChecked(bool)
{
    if (loading)
        return;
    // Only the target changes; the chosen stop source is sent along unchanged.
    config.applyType = FILTER_APPLY_STEP;
    emit sg_filterValueChanged(config, eColumn);
}

void FilterConfigStopSrc::onToolChecked(bool)
{
    if (loading)
        return;
    config.applyType = FILTER_APPLY_TOOL;
    emit sg_filterValueChanged(config, eColumn);
}

void FilterConfigStopSrc::setConfiguration(const struct_FilterConfiguration& configuration)
{
    config.value = configuration.value;
    config.applyType = configuration.applyType;
    // Raised before setCurrentIndex, which would otherwise report the loaded value as a change by
    // the user.
    loading = true;
    int code = -1;
    // Valid codes run from 0 to kStopSourceCount - 1. A negative, too large or unreadable value
    // becomes -1, which shows no entry, while config.value keeps what was stored.
    if (!StoredNumber::wholeNumber(configuration.value, code) || code < 0 || code >= FilterStopSrc::kStopSourceCount)
        code = -1;
    ui->cBoStropSrc->setCurrentIndex(code);
    // Any other apply type leaves the radio buttons as they were.
    if (configuration.applyType == FILTER_APPLY_STEP)
        ui->rbtnStep->setChecked(true);
    else if (configuration.applyType == FILTER_APPLY_TOOL)
        ui->rBtnTool->setChecked(true);
    loading = false;
}

void FilterConfigStopSrc::setTitle(QString title)
{
    ui->groupBar->setTitle(title);
}

void FilterConfigStopSrc::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form does not translate the combo entries, so they are renamed here one by one.
        // Renaming in place keeps the current index, whereas refilling the list would lose it.
        ui->retranslateUi(this);
        for (int index = 0; index < ui->cBoStropSrc->count(); ++index)
            ui->cBoStropSrc->setItemText(index, Utils::getSStopSource(index));
    }
}

#include "moc_FilterConfigStopSrc.cpp"
