/*
 * Limits a column to OK or not-OK results through three radio buttons and a single condition
 * value: 1 for OK, -1 for not OK and -2 for no limit. A click sets that value, swaps the icons and
 * emits applyFilter, or removeFilter for all results. onInit restores a stored value without going
 * through the click slots, and save hands back the value held in the condition. The buttons and
 * the value have to move together, because save and showCurrentFilter read the buttons too.
 */
#include "filtermenus/FilterStatusMenu.h"

#include "filtermenus/FilterStatusMenuForm.h"
#include "filtermenus/StoredNumber.h"
#include "utils/AppLog.h"
#include "widgets/SharedIcons.h"

#include <QEvent>
#include <QIcon>
#include <QRadioButton>

namespace {

const char* const kFilterStatusMenuUnit = "FilterStatusMenu";
// These names are also the keys under which the icons are shown and withdrawn, so both calls must
// use the same one.
const char* const kFilterStatusOkName = "OK";
const char* const kFilterStatusNokName = "NOK";

// The OK and not-OK icons of a column: the step and tool columns have their own.
QString filterStatusIcon(Enum_ProfileColumn column, bool ok)
{
    if (column == PROFILE_COL_STEP_STATUS)
        return ok ? QStringLiteral(":/img/icones/stepOk.png") : QStringLiteral(":/img/icones/step.png");
    if (column == PROFILE_COL_TOOL_STATUS)
        return ok ? QStringLiteral(":/img/icones/spindleOk.png") : QStringLiteral(":/img/icones/spindle.png");
    return ok ? QStringLiteral(":/img/icones/ok.png") : QStringLiteral(":/img/icones/nok.png");
}

} // namespace

FilterStatusMenu::FilterStatusMenu(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterColumnMenu(eColumn, parent), ui(new FilterStatusMenuForm)
{
    ui->setupUi(this);
    filter.match = filterIntEquals;
    filter.operators[QStringLiteral("Value")] = QStringLiteral("=");
    // The click slots do not send -2 with applyFilter: choosing all results emits removeFilter
    // instead.
    filter.values[QStringLiteral("Value")] = -2;

    connect(ui->rBtnAll, &QRadioButton::clicked, this, &FilterStatusMenu::onShowAll);
    connect(ui->rBtnOK, &QRadioButton::clicked, this, &FilterStatusMenu::onShowOK);
    connect(ui->rBtnNOK, &QRadioButton::clicked, this, &FilterStatusMenu::onShowNOK);

    // The form already carries the icons for the result column, and applyType stays as the base
    // leaves it there.
    if (eColumn == PROFILE_COL_STEP_STATUS || eColumn == PROFILE_COL_TOOL_STATUS) {
        ui->rBtnOK->setIcon(SharedIcons::icon(filterStatusIcon(eColumn, true)));
        ui->rBtnNOK->setIcon(SharedIcons::icon(filterStatusIcon(eColumn, false)));
        filter.applyType = eColumn == PROFILE_COL_STEP_STATUS ? FILTER_APPLY_STEP : FILTER_APPLY_TOOL;
    }
}

FilterStatusMenu::~FilterStatusMenu()
{
    delete ui;
}

Filter FilterStatusMenu::createFilter(const QVariant& value)
{
    Filter condition;
    condition.operators[QStringLiteral("Value")] = QStringLiteral("=");
    // applyType is left as Filter builds it; save stores it in the configuration beside the value.
    condition.values[QStringLiteral("Value")] = StoredNumber::fromValue(value);
    condition.match = filterIntEquals;
    return condition;
}

void FilterStatusMenu::showIcon(const QString& name)
{
    emit showFilterIcon(QPixmap(filterStatusIcon(eColumn, name == QLatin1String(kFilterStatusOkName))), name);
}

void FilterStatusMenu::clearIcon(const QString& name)
{
    emit showFilterIcon(QPixmap(), name);
}

void FilterStatusMenu::onShowAll()
{
    APP_DEBUG(kFilterStatusMenuUnit, QStringLiteral("FilterStatusMenu::onShowAll()"));
    clearIcon(QLatin1String(kFilterStatusNokName));
    clearIcon(QLatin1String(kFilterStatusOkName));
    filter.values[QStringLiteral("Value")] = -2;
    emit removeFilter(eColumn);
    emit filterApplied(false);
}

void FilterStatusMenu::onShowOK()
{
    APP_DEBUG(kFilterStatusMenuUnit, QStringLiteral("FilterStatusMenu::onShowOK()"));
    // OK and NOK are separate icons on the button, so showing one does not withdraw the other.
    clearIcon(QLatin1String(kFilterStatusNokName));
    showIcon(QLatin1String(kFilterStatusOkName));
    // Must be set before applyFilter, which carries the condition as it stands.
    filter.values[QStringLiteral("Value")] = 1;
    emit applyFilter(eColumn, filter);
    emit filterApplied(true);
}

void FilterStatusMenu::onShowNOK()
{
    APP_DEBUG(kFilterStatusMenuUnit, QStringLiteral("FilterStatusMenu::onShowNOK()"));
    showIcon(QLatin1String(kFilterStatusNokName));
    clearIcon(QLatin1String(kFilterStatusOkName));
    filter.values[QStringLiteral("Value")] = -1;
    emit applyFilter(eColumn, filter);
    emit filterApplied(true);
}

bool FilterStatusMenu::setEnableType(bool bEnable, short type)
{
    // Only the button is enabled or disabled; a choice already made and its condition stay in
    // force.
    if (type == -1)
        ui->rBtnNOK->setEnabled(bEnable);
    else if (type == 1)
        ui->rBtnOK->setEnabled(bEnable);
    return true;
}

void FilterStatusMenu::resetFilter(bool bNotify)
{
    APP_DEBUG(kFilterStatusMenuUnit, QStringLiteral("FilterStatusMenu::resetFilter()"));
    filter.values[QStringLiteral("Value")] = -2;
    // Checking this button unchecks the other two but emits no clicked, so onShowAll does not run
    // and this method does its work itself.
    ui->rBtnAll->setChecked(true);
    clearIcon(QLatin1String(kFilterStatusNokName));
    clearIcon(QLatin1String(kFilterStatusOkName));
    emit removeFilter(eColumn);
    if (bNotify)
        emit filterApplied(false);
}

void FilterStatusMenu::showCurrentFilter()
{
    if (ui->rBtnNOK->isChecked())
        showIcon(QLatin1String(kFilterStatusNokName));
    if (ui->rBtnOK->isChecked())
        showIcon(QLatin1String(kFilterStatusOkName));
}

void FilterStatusMenu::onInit(const struct_FilterConfiguration& configuration, bool bApply)
{
    APP_DEBUG(kFilterStatusMenuUnit, QStringLiteral("FilterStatusMenu::onInit()"));
    const int value = StoredNumber::fromValue(configuration.value);
    filter.values[QStringLiteral("Value")] = value;
    if (value == -1) {
        ui->rBtnNOK->setChecked(true);
        showIcon(QLatin1String(kFilterStatusNokName));
        clearIcon(QLatin1String(kFilterStatusOkName));
    } else if (value == 1) {
        ui->rBtnOK->setChecked(true);
        clearIcon(QLatin1String(kFilterStatusNokName));
        showIcon(QLatin1String(kFilterStatusOkName));
    } else {
        // A stored -2, as saved for all results, ends here with no button changed and no signal
        // sent.
        return;
    }
    if (bApply) {
        // Withdraws the column's earlier condition before the restored one goes out.
        emit removeFilter(eColumn);
        emit applyFilter(eColumn, filter);
    }
    emit filterApplied(true);
}

struct_FilterConfiguration FilterStatusMenu::save(bool& bHasFilter)
{
    APP_DEBUG(kFilterStatusMenuUnit, QStringLiteral("FilterStatusMenu::save()"));
    struct_FilterConfiguration configuration;
    configuration.value = filter.values.value(QStringLiteral("Value"));
    configuration.applyType = filter.applyType;
    configuration.valuesType = ARG_INTEGER_CODE;
    // The button decides whether the filter counts as active: after a click on all results, -2 is
    // saved with bHasFilter false.
    bHasFilter = !ui->rBtnAll->isChecked();
    return configuration;
}

void FilterStatusMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QMenu::changeEvent(event);
}

#include "moc_FilterStatusMenu.cpp"
