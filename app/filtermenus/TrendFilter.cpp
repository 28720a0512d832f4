#include "filtermenus/TrendFilter.h"

#include "filtermenus/FilterFlagMask.h"
#include "filtermenus/StoredNumber.h"
#include "filtermenus/TrendFilterForm.h"

#include <QCheckBox>
#include <QEvent>
#include <QPixmap>
#include <QRadioButton>

namespace {

// The trends in the order the menu walks them everywhere.
enum TrendFilterChoice { TREND_UNDEF, TREND_OK, TREND_LOW, TREND_HIGH, TREND_ABORT, TREND_CHOICES };

using TrendFilterEntry = FilterFlagMask::Entry;

const TrendFilterEntry kTrendFilterEntries[TREND_CHOICES] = {
    {"UNDEF", 0, 16, ":/img/icones/trendUnknown.png"}, {"OK", 2, 8, ":/img/icones/trendOK.png"},
    {"LOW", 1, 4, ":/img/icones/trendLow.png"},        {"HIGH", 3, 2, ":/img/icones/trendHigh.png"},
    {"ABORT", 4, 1, ":/img/icones/trendAbort.png"},
};

// Bits of a stored mask beyond these name no trend and are ignored.
const int kTrendFilterAllBits = 31;

} // namespace

TrendFilter::TrendFilter(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterColumnMenu(eColumn, parent), ui(new TrendFilterForm)
{
    ui->setupUi(this);
    connect(ui->cbxUndef, &QCheckBox::clicked, this, &TrendFilter::onShowUndef);
    connect(ui->cbxLow, &QCheckBox::clicked, this, &TrendFilter::onShowLow);
    connect(ui->cbxOK, &QCheckBox::clicked, this, &TrendFilter::onShowOK);
    connect(ui->cbxHigh, &QCheckBox::clicked, this, &TrendFilter::onShowHigh);
    connect(ui->cbxAbort, &QCheckBox::clicked, this, &TrendFilter::onShowAbort);
    connect(ui->rbtnStep, &QRadioButton::clicked, this, &TrendFilter::onApplyOnStep);
    connect(ui->rBtnTool, &QRadioButton::clicked, this, &TrendFilter::onApplyOnTool);
    filter.match = filterCodeInList;
    m_bInitializing = false;
    filter.applyType = FILTER_APPLY_STEP;
}

TrendFilter::~TrendFilter()
{
    delete ui;
}

QCheckBox* TrendFilter::box(int choice) const
{
    QCheckBox* const boxes[TREND_CHOICES] = {ui->cbxUndef, ui->cbxOK, ui->cbxLow, ui->cbxHigh, ui->cbxAbort};
    return boxes[choice];
}

void TrendFilter::updateChoice(int choice, bool bTicked, bool bEmit)
{
    const TrendFilterEntry& entry = kTrendFilterEntries[choice];
    const QString key = QLatin1String(entry.key);
    const char cApply = char(filter.applyType);
    if (bTicked) {
        emit showFilterIcon(cApply, QPixmap(QLatin1String(entry.icon)), key);
        FilterFlagMask::add(filter, entry);
        if (bEmit)
            emit applyFilter(eColumn, filter);
        emit filterApplied(true);
        return;
    }
    emit showFilterIcon(cApply, QPixmap(), key);
    FilterFlagMask::remove(filter, entry);
    if (!filter.values.isEmpty()) {
        if (bEmit)
            emit applyFilter(eColumn, filter);
        return;
    }
    if (bEmit)
        emit removeFilter(eColumn);
    emit filterApplied(false);
}

void TrendFilter::onShowUndef(bool bValue)
{
    updateChoice(TREND_UNDEF, bValue, true);
}

void TrendFilter::onShowOK(bool bValue)
{
    updateChoice(TREND_OK, bValue, true);
}

void TrendFilter::onShowLow(bool bValue)
{
    updateChoice(TREND_LOW, bValue, true);
}

void TrendFilter::onShowHigh(bool bValue)
{
    updateChoice(TREND_HIGH, bValue, true);
}

void TrendFilter::onShowAbort(bool bValue)
{
    updateChoice(TREND_ABORT, bValue, true);
}

void TrendFilter::applyOn(Enum_FilterApplication applyType, bool bCheck)
{
    if (!bCheck)
        return;
    filter.applyType = applyType;
    if (m_bInitializing)
        return;
    emit applyFilter(eColumn, filter);
    showCurrentFilter();
}

void TrendFilter::onApplyOnStep(bool bCheck)
{
    applyOn(FILTER_APPLY_STEP, bCheck);
}

void TrendFilter::onApplyOnTool(bool bCheck)
{
    applyOn(FILTER_APPLY_TOOL, bCheck);
}

void TrendFilter::showCurrentFilter()
{
    for (int choice = 0; choice < TREND_CHOICES; ++choice) {
        if (box(choice)->isChecked())
            emit showFilterIcon(char(filter.applyType), QPixmap(QLatin1String(kTrendFilterEntries[choice].icon)),
                                QLatin1String(kTrendFilterEntries[choice].key));
    }
}

void TrendFilter::resetFilter(bool bNotify)
{
    m_bInitializing = true;
    for (int choice = 0; choice < TREND_CHOICES; ++choice)
        box(choice)->setChecked(false);
    for (const TrendFilterEntry& entry : kTrendFilterEntries)
        emit showFilterIcon(char(filter.applyType), QPixmap(), QLatin1String(entry.key));
    filter.values.clear();
    filter.operators.clear();
    filter.connectors.clear();
    emit removeFilter(eColumn);
    if (bNotify)
        emit filterApplied(false);
    m_bInitializing = false;
}

void TrendFilter::onInit(const struct_FilterConfiguration& config, bool bEmit)
{
    m_bInitializing = true;
    filter.applyType = config.applyType;
    if (config.applyType == FILTER_APPLY_STEP)
        ui->rbtnStep->setChecked(true);
    else if (config.applyType == FILTER_APPLY_TOOL)
        ui->rBtnTool->setChecked(true);
    const int mask = StoredNumber::fromValue(config.value) & kTrendFilterAllBits;
    for (int choice = 0; choice < TREND_CHOICES; ++choice)
        box(choice)->setChecked((mask & kTrendFilterEntries[choice].bit) != 0);
    for (int choice = 0; choice < TREND_CHOICES; ++choice)
        updateChoice(choice, box(choice)->isChecked(), bEmit);
    emit filterApplied(true);
    m_bInitializing = false;
}

struct_FilterConfiguration TrendFilter::save(bool& bActive)
{
    int mask = 0;
    for (int choice = 0; choice < TREND_CHOICES; ++choice) {
        if (box(choice)->isChecked())
            mask += kTrendFilterEntries[choice].bit;
    }
    struct_FilterConfiguration config;
    config.value = mask;
    config.applyType = filter.applyType;
    config.valuesType = ARG_FLAG_MASK;
    bActive = mask > 0;
    return config;
}

void TrendFilter::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    FilterColumnMenu::changeEvent(event);
}

Filter TrendFilter::createFilter(const QVariant& value)
{
    return FilterFlagMask::condition(value, kTrendFilterEntries, kTrendFilterAllBits, filterCodeInList);
}

#include "moc_TrendFilter.cpp"
