/*
 * Keeps a set of ticked trends as one bit mask in config.value and reports it with the step or
 * tool choice. A click on a box goes through its slot to onShowTrend, which changes one bit and
 * emits the whole configuration; setConfiguration goes the other way and spreads a stored mask
 * over the boxes. The loading flag marks that second path, so that filling the widgets is not
 * reported as a user change.
 */
#include "filtermenus/FilterConfigTrend.h"

#include "filtermenus/FilterConfigTrendForm.h"
#include "filtermenus/GroupBar.h"

#include <QCheckBox>
#include <QEvent>
#include <QRadioButton>
#include <QtGlobal>

FilterConfigTrend::FilterConfigTrend(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterConfigInterface(eColumn, parent), ui(new FilterConfigTrendForm)
{
    ui->setupUi(this);
    ui->groupBar->setChecked(true);
    ui->groupBar->setOpen(true);
    connect(ui->groupBar, &GroupBar::opened, ui->wdgContainer, &QWidget::setVisible);
    connect(ui->groupBar, &GroupBar::checked, this, &FilterConfigTrend::onApply);

    // The boxes are ticked before they are connected, and the mask set below must agree with them:
    // 16 + 8 + 4 + 2 + 1 = 31.
    for (QCheckBox* box : {ui->cbxOK, ui->cbxLow, ui->cbxHigh, ui->cbxAbort, ui->cbxUndef})
        box->setChecked(true);
    config.value = static_cast<int>(kAllTrends);

    // clicked is not emitted by setChecked(), so ticking boxes from code does not run these slots.
    connect(ui->cbxUndef, &QCheckBox::clicked, this, &FilterConfigTrend::onShowUndef);
    connect(ui->cbxLow, &QCheckBox::clicked, this, &FilterConfigTrend::onShowLow);
    connect(ui->cbxOK, &QCheckBox::clicked, this, &FilterConfigTrend::onShowOK);
    connect(ui->cbxHigh, &QCheckBox::clicked, this, &FilterConfigTrend::onShowHigh);
    connect(ui->cbxAbort, &QCheckBox::clicked, this, &FilterConfigTrend::onShowAbort);
    connect(ui->rbtnStep, &QRadioButton::clicked, this, &FilterConfigTrend::onStepChecked);
    connect(ui->rBtnTool, &QRadioButton::clicked, this, &FilterConfigTrend::onToolChecked);

    config.applyType = FILTER_APPLY_STEP;
    config.valuesType = ARG_FLAG_MASK;
}

FilterConfigTrend::~FilterConfigTrend()
{
    delete ui;
}

void FilterConfigTrend::onShowUndef(bool bValue)
{
    onShowTrend(kBitUndef, bValue);
}

void FilterConfigTrend::onShowOK(bool bValue)
{
    onShowTrend(kBitOK, bValue);
}

void FilterConfigTrend::onShowLow(bool bValue)
{
    onShowTrend(kBitLow, bValue);
}

void FilterConfigTrend::onShowHigh(bool bValue)
{
    onShowTrend(kBitHigh, bValue);
}

void FilterConfigTrend::onShowAbort(bool bValue)
{
    onShowTrend(kBitAbort, bValue);
}

// The mask is reported before the bar is looked at, so unticking the last box still sends a mask
// without that trend.
void FilterConfigTrend::onShowTrend(int bit, bool bValue)
{
    if (!loading)
        setTrendBit(bit, bValue);
    if (!bValue)
        uncheckBarWhenEmpty();
}

// Changes one bit and keeps the others: with mask 31, unticking low gives 31 & ~4 = 27, and
// ticking it again gives 27 | 4 = 31.
void FilterConfigTrend::setTrendBit(int bit, bool bSet)
{
    // A stored mask may come back as a text of a number ("23" or "23.0").
    int mask = qRound(config.value.toDouble());
    if (bSet)
        mask |= bit;
    else
        mask &= ~bit;
    config.value = mask;
    emit sg_filterValueChanged(config, eColumn);
}

// Reads the boxes rather than the mask, and leaves at the first ticked one.
void FilterConfigTrend::uncheckBarWhenEmpty()
{
    for (const QCheckBox* box : {ui->cbxOK, ui->cbxLow, ui->cbxHigh, ui->cbxAbort, ui->cbxUndef})
        if (box->isChecked())
            return;
    if (ui->groupBar->isChecked())
        ui->groupBar->setChecked(false);
}

void FilterConfigTrend::onApply(bool bApply)
{
    // The bar follows the state even while loading; only the signal is held back.
    ui->groupBar->canOpen(bApply);
    if (!loading)
        emit applied(bApply, eColumn);
}

void FilterConfigTrend::onStepChecked(bool bApply)
{
    // A radio button that is being switched off has nothing to report; the one switched on carries
    // the choice.
    if (!bApply || loading)
        return;
    config.applyType = FILTER_APPLY_STEP;
    emit sg_filterValueChanged(config, eColumn);
}

void FilterConfigTrend::onToolChecked(bool bApply)
{
    if (!bApply || loading)
        return;
    config.applyType = FILTER_APPLY_TOOL;
    emit sg_filterValueChanged(config, eColumn);
}

// Takes over the value and the apply-on choice but keeps valuesType. A stored 23 (16 + 4 + 2 + 1)
// ticks every box but OK; a value that is no number reads as 0 and ticks none.
void FilterConfigTrend::setConfiguration(const struct_FilterConfiguration& configuration)
{
    config.value = configuration.value;
    loading = true;
    config.applyType = configuration.applyType;
    const int mask = qRound(config.value.toDouble());
    ui->cbxUndef->setChecked(mask & kBitUndef);
    ui->cbxOK->setChecked(mask & kBitOK);
    ui->cbxLow->setChecked(mask & kBitLow);
    ui->cbxHigh->setChecked(mask & kBitHigh);
    ui->cbxAbort->setChecked(mask & kBitAbort);
    // Any other apply type leaves both radio buttons as they were.
    if (config.applyType == FILTER_APPLY_STEP)
        ui->rbtnStep->setChecked(true);
    else if (config.applyType == FILTER_APPLY_TOOL)
        ui->rBtnTool->setChecked(true);
    loading = false;
}

void FilterConfigTrend::setTitle(QString title)
{
    ui->groupBar->setTitle(title);
}

void FilterConfigTrend::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    FilterConfigInterface::changeEvent(event);
}

#include "moc_FilterConfigTrend.cpp"
