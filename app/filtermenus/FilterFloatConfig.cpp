/*
 * Turns edits of two spin boxes and two radio buttons into one filter configuration, and a stored
 * configuration back into widget state. Edits arrive in the display unit, are converted by the
 * subclass, kept in m_dMin and m_dMax and emitted with the column; setConfiguration and
 * onUnitChange go the other way and emit nothing. The loading flag separates the two directions:
 * while it is set, the slots behind the spin boxes return at once.
 */
#include "filtermenus/FilterFloatConfig.h"

#include "filtermenus/FilterFloatConfigForm.h"
#include "filtermenus/GroupBar.h"
#include "settings/Settings.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>

FilterFloatConfig::FilterFloatConfig(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterConfigInterface(eColumn, parent), ui(new FilterFloatConfigForm)
{
    ui->setupUi(this);
    m_dMin = 0;
    m_dMax = 0;
    ui->groupBar->setChecked(true);
    ui->groupBar->setOpen(true);
    loading = false;

    // Connected after the group bar got its initial state, so setting that state does not emit
    // applied. The unit labels stay unfilled here: unitText is pure virtual, so a subclass
    // constructor has to call updateUnitLabel.
    connect(ui->dspBxMin, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &FilterFloatConfig::onMinChange);
    connect(ui->dspBxMax, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &FilterFloatConfig::onMaxChange);
    connect(ui->groupBar, &GroupBar::opened, ui->wdgContainer, &QWidget::setVisible);
    connect(ui->groupBar, &GroupBar::checked, this, &FilterFloatConfig::onApply);
    connect(Settings::getInstance(), &SoftSettings::unitChanged, this, &FilterFloatConfig::onUnitChange);
    connect(ui->rbtnStep, &QRadioButton::clicked, this, &FilterFloatConfig::onStepChecked);
    connect(ui->rBtnTool, &QRadioButton::clicked, this, &FilterFloatConfig::onToolChecked);

    config.valuesType = ARG_NUMBER_INTERVAL;
    config.applyType = FILTER_APPLY_STEP;
}

FilterFloatConfig::~FilterFloatConfig()
{
    delete ui;
}

void FilterFloatConfig::reportBounds()
{
    config.value = QVariantList{m_dMin, m_dMax};
    emit sg_filterValueChanged(config, eColumn);
}

// A minimum above the maximum pulls the maximum up with it: with 2 to 5 shown, entering 8 gives 8
// to 8.
void FilterFloatConfig::onMinChange(double dValue)
{
    if (loading)
        return;
    m_dMin = toStoredValue(dValue);
    if (ui->dspBxMax->value() < dValue) {
        // The flag keeps onMaxChange from answering setValue, so both bounds go out in one report.
        loading = true;
        m_dMax = m_dMin;
        ui->dspBxMax->setValue(dValue);
        loading = false;
    }
    reportBounds();
}

void FilterFloatConfig::onMaxChange(double dValue)
{
    if (loading)
        return;
    m_dMax = toStoredValue(dValue);
    if (ui->dspBxMin->value() > dValue) {
        loading = true;
        m_dMin = m_dMax;
        ui->dspBxMin->setValue(dValue);
        loading = false;
    }
    reportBounds();
}

void FilterFloatConfig::onApply(bool bApply)
{
    ui->groupBar->canOpen(bApply);
    if (!loading)
        emit applied(bApply, eColumn);
}

// The spin boxes round and clamp what they are given. With loading set, the shown value is not
// written back, so repeated unit changes do not make the stored bounds drift.
void FilterFloatConfig::onUnitChange()
{
    loading = true;
    ui->dspBxMin->setValue(toDisplayValue(m_dMin));
    ui->dspBxMax->setValue(toDisplayValue(m_dMax));
    updateUnitLabel();
    loading = false;
}

void FilterFloatConfig::updateUnitLabel()
{
    const QString text = unitText();
    ui->lblUnitMax->setText(text);
    ui->lblUnitMin->setText(text);
}

void FilterFloatConfig::onStepChecked(bool)
{
    if (loading)
        return;
    config.applyType = FILTER_APPLY_STEP;
    emit sg_filterValueChanged(config, eColumn);
}

void FilterFloatConfig::onToolChecked(bool)
{
    if (loading)
        return;
    config.applyType = FILTER_APPLY_TOOL;
    emit sg_filterValueChanged(config, eColumn);
}

void FilterFloatConfig::setConfiguration(const struct_FilterConfiguration& configuration)
{
    // Kept as received until a bound is edited, so a click on step or tool reports the same value
    // with the new apply type.
    config.value = configuration.value;
    loading = true;
    config.applyType = configuration.applyType;
    // Items read as numbers (a stored text such as "2.0" reads as 2); a missing item or one that is no number
    // reads as 0.
    const QVariantList bounds = config.value.toList();
    m_dMin = bounds.value(0).toDouble();
    m_dMax = bounds.value(1).toDouble();
    ui->dspBxMin->setValue(toDisplayValue(m_dMin));
    ui->dspBxMax->setValue(toDisplayValue(m_dMax));
    if (config.applyType == FILTER_APPLY_STEP)
        ui->rbtnStep->setChecked(true);
    else if (config.applyType == FILTER_APPLY_TOOL)
        ui->rBtnTool->setChecked(true);
    loading = false;
}

void FilterFloatConfig::setTitle(QString title)
{
    ui->groupBar->setTitle(title);
}

void FilterFloatConfig::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi has just put its placeholder in both unit labels, so the unit is written
        // again.
        updateUnitLabel();
    }
    FilterConfigInterface::changeEvent(event);
}

#include "moc_FilterFloatConfig.cpp"
