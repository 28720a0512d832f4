/*
 * Keeps the user's choice of result kinds as one bit mask in config.value. A click on a box goes
 * through its slot to setBit, which changes one bit and emits sg_filterValueChanged, while the
 * check of the group bar goes to onApply, which emits applied. setConfiguration works the other
 * way, from a stored value to the boxes, and raises loading meanwhile so that showing a profile
 * does not report a change.
 */
#include "filtermenus/FilterConfigResultType.h"

#include "filtermenus/FilterConfigResultTypeForm.h"
#include "filtermenus/GroupBar.h"
#include "filtermenus/StoredNumber.h"

#include <QCheckBox>
#include <QEvent>

namespace {
// Each kind has a bit of its own, so every combination has a distinct sum. Stored masks depend on
// these values.
constexpr int kFilterConfigResultTypeTightening = 8;
constexpr int kFilterConfigResultTypeLoosening = 4;
constexpr int kFilterConfigResultTypeBatchIncr = 2;
constexpr int kFilterConfigResultTypeBatchDecr = 1;
} // namespace

FilterConfigResultType::FilterConfigResultType(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterConfigInterface(eColumn, parent), ui(new FilterConfigResultTypeForm)
{
    ui->setupUi(this);
    // Set before the connections below, so the initial state does not run onApply.
    ui->groupBar->setChecked(true);
    ui->groupBar->setOpen(true);
    connect(ui->groupBar, &GroupBar::opened, ui->wdgContainer, &QWidget::setVisible);
    connect(ui->groupBar, &GroupBar::checked, this, &FilterConfigResultType::onApply);
    // clicked comes from the user and not from setChecked, so filling the boxes by code does not
    // reach these slots.
    connect(ui->cBxBatchDecr, &QCheckBox::clicked, this, &FilterConfigResultType::onCheckBatchDecr);
    connect(ui->cBxBatchIncr, &QCheckBox::clicked, this, &FilterConfigResultType::onCheckBatchIncr);
    connect(ui->cBxLoosening, &QCheckBox::clicked, this, &FilterConfigResultType::onCheckLoosening);
    connect(ui->cBxTightening, &QCheckBox::clicked, this, &FilterConfigResultType::onCheckTightening);
    config.applyType = FILTER_APPLY_RESULT;
    config.valuesType = ARG_FLAG_MASK;
    // 8 + 4 + 2 + 1: every kind is kept, matching the four boxes that the form checks.
    config.value = 15;
}

FilterConfigResultType::~FilterConfigResultType()
{
    delete ui;
}

// Changes one bit and leaves the others: with 15, clearing loosening (4) gives 11, and setting it
// again gives 15.
void FilterConfigResultType::setBit(int bit, bool bCheck)
{
    if (loading)
        return;
    int mask = 0;
    // A value that is not a whole number counts as an empty mask, so the first click starts from
    // 0.
    if (!StoredNumber::wholeNumber(config.value, mask))
        mask = 0;
    mask = bCheck ? (mask | bit) : (mask & ~bit);
    config.value = mask;
    emit sg_filterValueChanged(config, eColumn);
}

void FilterConfigResultType::onCheckBatchDecr(bool bCheck)
{
    setBit(kFilterConfigResultTypeBatchDecr, bCheck);
}

void FilterConfigResultType::onCheckBatchIncr(bool bCheck)
{
    setBit(kFilterConfigResultTypeBatchIncr, bCheck);
}

void FilterConfigResultType::onCheckLoosening(bool bCheck)
{
    setBit(kFilterConfigResultTypeLoosening, bCheck);
}

void FilterConfigResultType::onCheckTightening(bool bCheck)
{
    setBit(kFilterConfigResultTypeTightening, bCheck);
}

void FilterConfigResultType::onApply(bool bApply)
{
    // The bar follows the check even while loading; only the signal is held back.
    ui->groupBar->canOpen(bApply);
    if (!loading)
        emit applied(bApply, eColumn);
}

void FilterConfigResultType::setConfiguration(const struct_FilterConfiguration& configuration)
{
    // The value is kept as received, even when it cannot be read as a mask; the boxes are then all
    // clear. valuesType stays as the constructor set it.
    config.value = configuration.value;
    config.applyType = configuration.applyType;
    loading = true;
    int mask = 0;
    if (!StoredNumber::wholeNumber(configuration.value, mask))
        mask = 0;
    // A stored 10 is 8 + 2, so tightening and batch increment are checked and the other two are
    // cleared.
    ui->cBxTightening->setChecked(mask & kFilterConfigResultTypeTightening);
    ui->cBxLoosening->setChecked(mask & kFilterConfigResultTypeLoosening);
    ui->cBxBatchIncr->setChecked(mask & kFilterConfigResultTypeBatchIncr);
    ui->cBxBatchDecr->setChecked(mask & kFilterConfigResultTypeBatchDecr);
    loading = false;
}

void FilterConfigResultType::setTitle(QString title)
{
    ui->groupBar->setTitle(title);
}

void FilterConfigResultType::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

#include "moc_FilterConfigResultType.cpp"
