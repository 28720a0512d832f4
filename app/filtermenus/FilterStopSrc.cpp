/*
 * Lets the user pick one stop source and where it applies, and sends that choice only on Apply.
 * Combo box and radio buttons edit the condition quietly; onApply shows the text and emits the
 * condition, and onReset withdraws it. appliedValue records whether a condition is in force:
 * onApply and onInit set it, the two resets make it invalid, and save and changeEvent rely on it.
 */
#include "filtermenus/FilterStopSrc.h"

#include "filtermenus/FilterStopSrcForm.h"
#include "filtermenus/StoredNumber.h"
#include "utils/AppLog.h"
#include "utils/Utils.h"

#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {

const char* const kFilterStopSrcUnit = "FilterStopSrc";

} // namespace

void FilterStopSrc::fillStopSources(QComboBox* combo)
{
    // Item order must follow the codes, since onCurrentItemChange stores the item's index as the
    // code.
    for (int code = 0; code < kStopSourceCount; ++code)
        combo->addItem(Utils::getSStopSource(code));
}

FilterStopSrc::FilterStopSrc(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterSubMenuWithApply(eColumn, parent), ui(new FilterStopSrcForm)
{
    ui->setupUi(this);
    filter.match = filterIntEquals;
    // Filled before the signal is connected, so adding the first item does not call
    // onCurrentItemChange; the starting value 0 is set by hand below.
    fillStopSources(ui->comboStropSrc);
    filter.values[QStringLiteral("Value")] = 0;
    filter.operators[QStringLiteral("Value")] = QStringLiteral("=");

    connect(ui->pBtnApply, &QPushButton::clicked, this, &FilterStopSrc::onApply);
    connect(ui->pBtnReset, &QPushButton::clicked, this, &FilterStopSrc::onReset);
    connect(ui->comboStropSrc, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FilterStopSrc::onCurrentItemChange);
    connect(ui->rbtnStep, &QRadioButton::clicked, this, &FilterStopSrc::onApplyOnStep);
    connect(ui->rBtnTool, &QRadioButton::clicked, this, &FilterStopSrc::onApplyOnTool);
    filter.applyType = FILTER_APPLY_STEP;
}

FilterStopSrc::~FilterStopSrc()
{
    delete ui;
}

Filter FilterStopSrc::createFilter(const QVariant& value)
{
    Filter condition;
    condition.values[QStringLiteral("Value")] = StoredNumber::fromValue(value);
    condition.match = filterIntEquals;
    return condition;
}

void FilterStopSrc::onCurrentItemChange(int index)
{
    filter.values[QStringLiteral("Value")] = index;
}

void FilterStopSrc::onApplyOnStep(bool bCheck)
{
    if (bCheck)
        filter.applyType = FILTER_APPLY_STEP;
}

void FilterStopSrc::onApplyOnTool(bool bCheck)
{
    if (bCheck)
        filter.applyType = FILTER_APPLY_TOOL;
}

void FilterStopSrc::onApply()
{
    APP_DEBUG(kFilterStopSrcUnit, QStringLiteral("FilterStopSrc::onApply()"));
    ui->pBtnReset->setEnabled(true);
    // Picking item 12 put 12 in the condition; here 12 also becomes appliedValue, which marks the
    // filter as active.
    appliedValue = ui->comboStropSrc->currentIndex();
    emit showFilterText(char(filter.applyType), ui->comboStropSrc->currentText());
    emit applyFilter(eColumn, filter);
    emit filterApplied(true);
}

void FilterStopSrc::onReset()
{
    APP_DEBUG(kFilterStopSrcUnit, QStringLiteral("FilterStopSrc::onReset()"));
    ui->pBtnReset->setEnabled(false);
    // Combo box and condition keep the last choice, so Apply can send it again unchanged.
    appliedValue = QVariant();
    emit showFilterText(char(filter.applyType), QString());
    emit removeFilter(eColumn);
    emit filterApplied(false);
}

void FilterStopSrc::resetFilter(bool bNotify)
{
    APP_DEBUG(kFilterStopSrcUnit, QStringLiteral("FilterStopSrc::resetFilter()"));
    emit showFilterText(char(filter.applyType), QString());
    ui->pBtnReset->setEnabled(false);
    appliedValue = QVariant();
    emit removeFilter(eColumn);
    if (bNotify)
        emit filterApplied(false);
}

void FilterStopSrc::showCurrentFilter() {}

void FilterStopSrc::onInit(const struct_FilterConfiguration& configuration, bool bApply)
{
    APP_DEBUG(kFilterStopSrcUnit, QStringLiteral("FilterStopSrc::onInit()"));
    const int code = StoredNumber::fromValue(configuration.value);
    ui->comboStropSrc->setCurrentIndex(code);
    // Must follow setCurrentIndex: a changed index runs onCurrentItemChange, which overwrites this
    // value. For a code of 40, which has no item, the index becomes -1 and this line puts 40 back.
    filter.values[QStringLiteral("Value")] = code;
    filter.applyType = configuration.applyType;
    if (configuration.applyType == FILTER_APPLY_STEP)
        ui->rbtnStep->setChecked(true);
    else if (configuration.applyType == FILTER_APPLY_TOOL)
        ui->rBtnTool->setChecked(true);
    ui->pBtnReset->setEnabled(true);
    appliedValue = code;
    emit showFilterText(char(filter.applyType), ui->comboStropSrc->currentText());
    if (bApply)
        emit updateFilter(eColumn, filter);
    emit filterApplied(true);
}

struct_FilterConfiguration FilterStopSrc::save(bool& bHasFilter)
{
    APP_DEBUG(kFilterStopSrcUnit, QStringLiteral("FilterStopSrc::save()"));
    struct_FilterConfiguration configuration;
    configuration.value = filter.values.value(QStringLiteral("Value"));
    configuration.applyType = filter.applyType;
    configuration.valuesType = ARG_INTEGER_CODE;
    // Validity is tested, not the number: code 0 is a real stop source, and a QVariant holding 0
    // is still valid.
    bHasFilter = appliedValue.isValid();
    return configuration;
}

void FilterStopSrc::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Texts are replaced in place rather than refilled, so the selected index, and with it the
        // condition, stays as it is.
        for (int code = 0; code < ui->comboStropSrc->count(); ++code)
            ui->comboStropSrc->setItemText(code, Utils::getSStopSource(code));
        // The button's text is sent again only while a condition is in force; otherwise an
        // unapplied choice would appear on the button.
        if (appliedValue.isValid())
            emit showFilterText(char(filter.applyType), ui->comboStropSrc->currentText());
    }
    QMenu::changeEvent(event);
}

#include "moc_FilterStopSrc.cpp"
