/*
 * Turns clicks on four check boxes into one condition that matches any of the ticked kinds. A
 * click runs its slot, which calls updateChoice; that edits the condition, shows or withdraws the
 * kind's icon and emits the signals that apply or remove the filter. onInit sets the boxes from a
 * stored mask and sends each choice down the same path, while save reads the mask back from the
 * boxes.
 */
#include "filtermenus/FilterResultType.h"

#include "filtermenus/FilterFlagMask.h"
#include "filtermenus/FilterResultTypeForm.h"
#include "filtermenus/StoredNumber.h"

#include <QCheckBox>
#include <QEvent>
#include <QPixmap>

namespace {

// The kinds in the order of the form and of the stored bits (8, 4, 2, 1).
enum ResultTypeChoice {
    // Each value indexes both kResultTypeEntries and the array in box(), so the three orders must
    // change together.
    RESULT_TYPE_TIGHTENING,
    RESULT_TYPE_LOOSENING,
    RESULT_TYPE_BATCH_INCR,
    RESULT_TYPE_BATCH_DECR,
    RESULT_TYPE_CHOICES
};

using ResultTypeEntry = FilterFlagMask::Entry;

const ResultTypeEntry kResultTypeEntries[RESULT_TYPE_CHOICES] = {
    {"tightening", 1, 8, ":/img/icones/tightening_with_arrow.png"},
    {"loosening", 2, 4, ":/img/icones/loosening.png"},
    {"batchincr", 3, 2, ":/img/icones/batchIncrement.png"},
    {"batchdecr", 4, 1, ":/img/icones/batchDecrement.png"},
};

// Bits of a stored mask beyond these name no kind and are ignored.
const int kResultTypeAllBits = 15;

// The order in which the button's icons are shown and withdrawn.
const int kResultTypeIconOrder[RESULT_TYPE_CHOICES] = {RESULT_TYPE_LOOSENING, RESULT_TYPE_TIGHTENING,
                                                       RESULT_TYPE_BATCH_INCR, RESULT_TYPE_BATCH_DECR};

} // namespace

FilterResultType::FilterResultType(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterColumnMenu(eColumn, parent), ui(new FilterResultTypeForm)
{
    ui->setupUi(this);
    filter.match = filterIntEqualsAny;
    // clicked answers a user's click but not setChecked, so onInit and resetFilter can set the
    // boxes without running these slots.
    connect(ui->cBxBatchDecr, &QCheckBox::clicked, this, &FilterResultType::onCheckBatchDecr);
    connect(ui->cBxBatchIncr, &QCheckBox::clicked, this, &FilterResultType::onCheckBatchIncr);
    connect(ui->cBxLoosening, &QCheckBox::clicked, this, &FilterResultType::onCheckLoosening);
    connect(ui->cBxTightening, &QCheckBox::clicked, this, &FilterResultType::onCheckTightening);
}

FilterResultType::~FilterResultType()
{
    // The form is no QObject, so no parent deletes it; its check boxes are children of the menu
    // and go with it.
    delete ui;
}

QCheckBox* FilterResultType::box(int choice) const
{
    QCheckBox* const boxes[RESULT_TYPE_CHOICES] = {ui->cBxTightening, ui->cBxLoosening, ui->cBxBatchIncr,
                                                   ui->cBxBatchDecr};
    return boxes[choice];
}

void FilterResultType::updateChoice(int choice, bool bCheck, bool bEmit)
{
    const ResultTypeEntry& entry = kResultTypeEntries[choice];
    const QString key = QLatin1String(entry.key);
    if (bCheck) {
        FilterFlagMask::add(filter, entry);
        emit showFilterIcon(QPixmap(QLatin1String(entry.icon)), key);
        if (bEmit)
            emit applyFilter(eColumn, filter);
        // Goes out even when bEmit is false: bEmit holds back only applyFilter and removeFilter.
        emit filterApplied(true);
        return;
    }
    emit showFilterIcon(QPixmap(), key);
    FilterFlagMask::remove(filter, entry);
    // With the last kind gone the filter is removed, not applied with an empty list; while other
    // kinds remain, the shortened condition is applied again.
    if (filter.values.isEmpty()) {
        if (bEmit)
            emit removeFilter(eColumn);
        emit filterApplied(false);
    } else if (bEmit) {
        emit applyFilter(eColumn, filter);
    }
}

void FilterResultType::onCheckTightening(bool bCheck)
{
    updateChoice(RESULT_TYPE_TIGHTENING, bCheck, true);
}

void FilterResultType::onCheckLoosening(bool bCheck)
{
    updateChoice(RESULT_TYPE_LOOSENING, bCheck, true);
}

void FilterResultType::onCheckBatchIncr(bool bCheck)
{
    updateChoice(RESULT_TYPE_BATCH_INCR, bCheck, true);
}

void FilterResultType::onCheckBatchDecr(bool bCheck)
{
    updateChoice(RESULT_TYPE_BATCH_DECR, bCheck, true);
}

void FilterResultType::clearIcons()
{
    for (int choice : kResultTypeIconOrder)
        emit showFilterIcon(QPixmap(), QLatin1String(kResultTypeEntries[choice].key));
}

void FilterResultType::resetFilter(bool bNotify)
{
    for (int choice = 0; choice < RESULT_TYPE_CHOICES; ++choice)
        box(choice)->setChecked(false);
    clearIcons();
    filter.values.clear();
    filter.operators.clear();
    filter.connectors.clear();
    emit removeFilter(eColumn);
    if (bNotify)
        emit filterApplied(false);
}

void FilterResultType::showCurrentFilter()
{
    for (int choice : kResultTypeIconOrder) {
        if (box(choice)->isChecked())
            emit showFilterIcon(QPixmap(QLatin1String(kResultTypeEntries[choice].icon)),
                                QLatin1String(kResultTypeEntries[choice].key));
    }
}

void FilterResultType::onInit(const struct_FilterConfiguration& config, bool bEmit)
{
    // Drops unknown bits: a stored 26 becomes 26 & 15 = 10, which ticks tightening (8) and batch
    // increment (2).
    const int mask = StoredNumber::fromValue(config.value) & kResultTypeAllBits;
    for (int choice = 0; choice < RESULT_TYPE_CHOICES; ++choice)
        box(choice)->setChecked((mask & kResultTypeEntries[choice].bit) != 0);
    // setChecked ran no slot, so each choice, ticked or not, goes through updateChoice here to
    // bring the condition and the icons in line.
    for (int choice = 0; choice < RESULT_TYPE_CHOICES; ++choice)
        updateChoice(choice, box(choice)->isChecked(), bEmit);
    if (mask < 1)
        clearIcons();
    // On an empty condition a mask of 1 makes the loop report false three times, then true; this
    // last signal states the result for the whole mask.
    emit filterApplied(mask > 0);
}

struct_FilterConfiguration FilterResultType::save(bool& bActive)
{
    int mask = 0;
    for (int choice = 0; choice < RESULT_TYPE_CHOICES; ++choice) {
        // The bits are distinct, so adding them equals combining them: tightening and batch
        // decrement give 8 + 1 = 9.
        if (box(choice)->isChecked())
            mask += kResultTypeEntries[choice].bit;
    }
    struct_FilterConfiguration config;
    config.value = mask;
    config.applyType = FILTER_APPLY_RESULT;
    config.valuesType = ARG_FLAG_MASK;
    bActive = mask > 0;
    return config;
}

void FilterResultType::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    FilterColumnMenu::changeEvent(event);
}

// Uses the same table, bit limit and match function as the menu, so a change to them reaches both.
Filter FilterResultType::createFilter(const QVariant& value)
{
    return FilterFlagMask::condition(value, kResultTypeEntries, kResultTypeAllBits, filterIntEqualsAny);
}

#include "moc_FilterResultType.cpp"
