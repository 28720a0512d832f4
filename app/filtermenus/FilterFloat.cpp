/*
 * Keeps each bound twice: m_dMin and m_dMax in the stored unit, and the spin boxes in the unit on
 * display. User edits flow from the boxes to the members; onInit and a unit change flow the other
 * way, with m_bListening off so that the boxes do not write back. Applying copies the members to
 * appliedValue, which is valid exactly while a filter is applied, and fillCondition turns them
 * into the condition sent to the column.
 */
#include "filtermenus/FilterFloat.h"

#include "filtermenus/FilterFloatForm.h"
#include "settings/Settings.h"
#include "utils/AppLog.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtGlobal>

namespace {

const char* const kFilterFloatUnit = "FilterFloat";

} // namespace

FilterFloat::FilterFloat(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterSubMenuWithApply(eColumn, parent), ui(new FilterFloatForm)
{
    appliedValue = QVariant();
    ui->setupUi(this);
    m_bListening = true;
    m_dMin = 0;
    m_dMax = 0;

    connect(ui->dspBxMin, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &FilterFloat::onMinChange);
    connect(ui->dspBxMax, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &FilterFloat::onMaxChange);
    connect(ui->pBtnApply, &QPushButton::clicked, this, &FilterFloat::onApply);
    connect(ui->pBtnReset, &QPushButton::clicked, this, &FilterFloat::onReset);
    connect(Settings::getInstance(), &SoftSettings::unitChanged, this, &FilterFloat::onUnitChange);
    // The signal is clicked, which setChecked does not emit, so onInit can check a button without
    // running these slots.
    connect(ui->rbtnStep, &QRadioButton::clicked, this, &FilterFloat::onApplyOnStep);
    connect(ui->rBtnTool, &QRadioButton::clicked, this, &FilterFloat::onApplyOnTool);

    // Stays in force until a radio button or onInit chooses otherwise.
    filter.applyType = FILTER_APPLY_STEP;
}

FilterFloat::~FilterFloat()
{
    delete ui;
}

// The bounds must already be in the display unit. If formatValue gives "2" and "5", the text is
// "2<= " on one line and " <=5" on the next.
QString FilterFloat::intervalText(double dDisplayMin, double dDisplayMax)
{
    return formatValue(dDisplayMin) + QStringLiteral("<= \n <=") + formatValue(dDisplayMax);
}

void FilterFloat::updateUnitLabel()
{
    const QString text = unitText();
    ui->lblUnitMax->setText(text);
    ui->lblUnitMin->setText(text);
}

void FilterFloat::onMinChange(double dValue)
{
    if (!m_bListening)
        return;
    APP_DEBUG(kFilterFloatUnit, QString());
    m_dMin = toStoredValue(dValue);
    // A minimum raised past the maximum takes the maximum with it: with 2 to 5, entering 7 as the
    // minimum gives 7 to 7. The maximum copies m_dMin instead of being converted again, so both
    // are equal, and onMaxChange is kept from running on the box's change.
    if (ui->dspBxMax->value() < dValue) {
        m_bListening = false;
        m_dMax = m_dMin;
        ui->dspBxMax->setValue(dValue);
        m_bListening = true;
    }
}

void FilterFloat::onMaxChange(double dValue)
{
    if (!m_bListening)
        return;
    APP_DEBUG(kFilterFloatUnit, QString());
    m_dMax = toStoredValue(dValue);
    if (ui->dspBxMin->value() > dValue) {
        m_bListening = false;
        m_dMin = m_dMax;
        ui->dspBxMin->setValue(dValue);
        m_bListening = true;
    }
}

void FilterFloat::onUnitChange()
{
    // A spin box rounds to its decimals and clamps to its range. If the slots listened, that shown
    // value would be converted back into m_dMin and m_dMax, and the stored bounds would drift with
    // each change of unit.
    m_bListening = false;
    ui->dspBxMin->setValue(toDisplayValue(m_dMin));
    ui->dspBxMax->setValue(toDisplayValue(m_dMax));
    updateUnitLabel();
    showCurrentFilter();
    m_bListening = true;
}

void FilterFloat::onApplyOnStep(bool bCheck)
{
    // Records the choice without sending a signal: the column gets it with the next apply, while
    // save already returns it.
    if (bCheck)
        filter.applyType = FILTER_APPLY_STEP;
}

void FilterFloat::onApplyOnTool(bool bCheck)
{
    if (bCheck)
        filter.applyType = FILTER_APPLY_TOOL;
}

// Works from m_dMin and m_dMax, not from appliedValue, so callers make sure the two agree. The
// operators need no clearing, as both keys are overwritten.
void FilterFloat::fillCondition()
{
    filter.values.clear();
    filter.connectors.clear();
    filter.functions.clear();
    filter.match = &filterDoubleInRange;
    // What the spin boxes can show, in the stored unit: a stored bound beyond it is applied as shown.
    const double lowest = qMin(toStoredValue(ui->dspBxMin->minimum()), toStoredValue(ui->dspBxMin->maximum()));
    // The limits are sorted after conversion because qBound needs the lower one first, even if a
    // conversion reverses their order. The limits of dspBxMin serve both bounds.
    const double highest = qMax(toStoredValue(ui->dspBxMin->minimum()), toStoredValue(ui->dspBxMin->maximum()));
    // Where both units are the same and the box ends at 100, a stored 250 is applied as 100;
    // m_dMin itself keeps 250, and so does the value that save returns.
    filter.values.insert(QStringLiteral("MIN"), qBound(lowest, m_dMin, highest));
    filter.operators.insert(QStringLiteral("MIN"), QStringLiteral(">="));
    filter.connectors.append(QStringLiteral("AND"));
    filter.values.insert(QStringLiteral("MAX"), qBound(lowest, m_dMax, highest));
    filter.operators.insert(QStringLiteral("MAX"), QStringLiteral("<="));
}

void FilterFloat::onApply()
{
    appliedValue = QVariantList{m_dMin, m_dMax};
    fillCondition();
    emit showFilterText(static_cast<char>(filter.applyType),
                        intervalText(ui->dspBxMin->value(), ui->dspBxMax->value()));
    emit applyFilter(eColumn, filter);
    emit filterApplied(true);
    ui->pBtnReset->setEnabled(true);
}

void FilterFloat::onReset()
{
    // The boxes, m_dMin, m_dMax and the apply type are left alone, so the same interval can be
    // applied again at once.
    ui->pBtnReset->setEnabled(false);
    appliedValue = QVariant();
    filter.values.clear();
    filter.connectors.clear();
    filter.functions.clear();
    emit removeFilter(eColumn);
    emit showFilterText(static_cast<char>(filter.applyType), QString());
    emit filterApplied(false);
}

void FilterFloat::resetFilter(bool bNotify)
{
    APP_DEBUG(kFilterFloatUnit, QString());
    ui->pBtnReset->setEnabled(false);
    appliedValue = QVariant();
    emit showFilterText(static_cast<char>(filter.applyType), QString());
    emit removeFilter(eColumn);
    // The column is told of the removal and the text is emptied in either case; bNotify decides
    // only about filterApplied.
    if (bNotify)
        emit filterApplied(false);
}

// Converts the applied bounds afresh, so after a unit change the text follows the new unit, and
// edits not yet applied do not show in it.
void FilterFloat::showCurrentFilter()
{
    if (!appliedValue.isValid())
        return;
    const QVariantList bounds = appliedValue.toList();
    emit showFilterText(static_cast<char>(filter.applyType), intervalText(toDisplayValue(bounds.value(0).toDouble()),
                                                                          toDisplayValue(bounds.value(1).toDouble())));
}

void FilterFloat::onInit(const struct_FilterConfiguration& config, bool bEmit)
{
    APP_DEBUG(kFilterFloatUnit, QString());
    m_bListening = false;
    filter.applyType = config.applyType;
    if (config.applyType == FILTER_APPLY_STEP)
        ui->rbtnStep->setChecked(true);
    else if (config.applyType == FILTER_APPLY_TOOL)
        ui->rBtnTool->setChecked(true);
    // A value that is no list of two numbers (a stored text such as "2.0" reads as its number) gives 0.
    const QVariantList bounds = config.value.toList();
    m_dMin = bounds.value(0).toDouble();
    m_dMax = bounds.value(1).toDouble();
    ui->dspBxMin->setValue(toDisplayValue(m_dMin));
    ui->dspBxMax->setValue(toDisplayValue(m_dMax));
    ui->pBtnReset->setEnabled(true);
    // Makes the filter count as applied whatever the configuration held; a missing value thus
    // becomes the interval 0 to 0.
    appliedValue = QVariantList{m_dMin, m_dMax};
    // Has to be on again before applyFilters, which returns at once while it is off.
    m_bListening = true;
    applyFilters(bEmit);
}

void FilterFloat::applyFilters(bool bEmit)
{
    if (!m_bListening)
        return;
    APP_DEBUG(kFilterFloatUnit, QString());
    // The old condition is withdrawn before the new one is sent. With bEmit false neither signal
    // goes out, but the condition, the text and filterApplied are still brought up to date.
    if (bEmit)
        emit removeFilter(eColumn);
    filter.values.clear();
    filter.connectors.clear();
    filter.functions.clear();
    if (appliedValue.isValid()) {
        fillCondition();
        emit showFilterText(static_cast<char>(filter.applyType),
                            intervalText(ui->dspBxMin->value(), ui->dspBxMax->value()));
        if (bEmit)
            emit applyFilter(eColumn, filter);
        emit filterApplied(true);
    } else {
        emit showFilterText(static_cast<char>(filter.applyType), QString());
        emit filterApplied(false);
    }
}

struct_FilterConfiguration FilterFloat::save(bool& bActive)
{
    APP_DEBUG(kFilterFloatUnit, QString());
    struct_FilterConfiguration config;
    config.applyType = filter.applyType;
    config.valuesType = ARG_NUMBER_INTERVAL;
    bActive = appliedValue.isValid();
    // An edited interval that was never applied is not stored; 0 to 0 takes its place. Applied
    // bounds are in the stored unit, so they do not depend on the unit on display.
    config.value = bActive ? appliedValue : QVariant(QVariantList{0, 0});
    return config;
}

void FilterFloat::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Comes after retranslateUi, so that the labels end up with the current unit whatever
        // texts the form has just set.
        updateUnitLabel();
    }
    FilterSubMenuWithApply::changeEvent(event);
}

#include "moc_FilterFloat.cpp"
