#include "filtermenus/filterAPStatus.h"

#include "filtermenus/StoredNumber.h"
#include "filtermenus/filterAPStatusForm.h"
#include "utils/AppLog.h"

#include <QEvent>
#include <QRadioButton>

namespace {

const char* const kfilterAPStatusUnit = "filterAPStatus";

} // namespace

const QVector<filterAPStatus::State>& filterAPStatus::states()
{
    static const QVector<State> table = {
        {3, "AO_COMPLETED", ":/img/icones/ok.png"},       {4, "AO_FAILED", ":/img/icones/nok.png"},
        {2, "AO_PAUSED", ":/img/icones/Pause.png"},       {0, "AO_RUNNING", ":/img/icones/next_32.png"},
        {1, "AO_ABORTED", ":/img/icones/batchAbort.png"}, {5, "AO_NOT_RUNNING", nullptr},
    };
    return table;
}

filterAPStatus::filterAPStatus(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterColumnMenu(eColumn, parent), ui(new filterAPStatusForm)
{
    ui->setupUi(this);
    filter.match = filterIntEquals;
    filter.operators[QStringLiteral("Value")] = QStringLiteral("=");
    filter.values[QStringLiteral("Value")] = -2;

    connect(ui->rBtnAll, &QRadioButton::clicked, this, &filterAPStatus::onShowAll);
    connect(ui->rBtnCompleted, &QRadioButton::clicked, this, &filterAPStatus::onShowCompleted);
    connect(ui->rBtnFailed, &QRadioButton::clicked, this, &filterAPStatus::onShowFailed);
    connect(ui->rBtnPaused, &QRadioButton::clicked, this, &filterAPStatus::onShowPaused);
    connect(ui->rBtnRunning, &QRadioButton::clicked, this, &filterAPStatus::onShowRunning);
    connect(ui->rBtnAborted, &QRadioButton::clicked, this, &filterAPStatus::onShowAborted);
    connect(ui->rBtnNotRunning, &QRadioButton::clicked, this, &filterAPStatus::onShowNotRunning);
}

filterAPStatus::~filterAPStatus()
{
    delete ui;
}

Filter filterAPStatus::createFilter(const QVariant& value)
{
    Filter condition;
    condition.operators[QStringLiteral("Value")] = QStringLiteral("=");
    condition.values[QStringLiteral("Value")] = StoredNumber::fromValue(value);
    condition.match = filterIntEquals;
    return condition;
}

void filterAPStatus::clearIcons()
{
    for (const State& state : states())
        emit showFilterIcon(QPixmap(), QLatin1String(state.iconName));
}

// The state of row `index` of the table: its icon under its own name and a null pixmap under every other.
void filterAPStatus::choose(int index)
{
    const QVector<State>& table = states();
    for (int i = 0; i < table.size(); ++i) {
        const State& state = table.at(i);
        const bool shown = i == index && state.buttonIcon;
        emit showFilterIcon(shown ? QPixmap(QLatin1String(state.buttonIcon)) : QPixmap(),
                            QLatin1String(state.iconName));
    }
    filter.values[QStringLiteral("Value")] = table.at(index).code;
    emit applyFilter(eColumn, filter);
    emit filterApplied(true);
}

void filterAPStatus::onShowAll()
{
    APP_DEBUG(kfilterAPStatusUnit, QStringLiteral("filterAPStatus::onShowAll()"));
    clearIcons();
    filter.values[QStringLiteral("Value")] = -2;
    emit removeFilter(eColumn);
    emit filterApplied(false);
}

void filterAPStatus::onShowCompleted()
{
    choose(0);
}

void filterAPStatus::onShowFailed()
{
    choose(1);
}

void filterAPStatus::onShowPaused()
{
    choose(2);
}

void filterAPStatus::onShowRunning()
{
    choose(3);
}

void filterAPStatus::onShowAborted()
{
    choose(4);
}

void filterAPStatus::onShowNotRunning()
{
    choose(5);
}

void filterAPStatus::resetFilter(bool bNotify)
{
    APP_DEBUG(kfilterAPStatusUnit, QStringLiteral("filterAPStatus::resetFilter()"));
    filter.values[QStringLiteral("Value")] = -2;
    ui->rBtnAll->setChecked(true);
    clearIcons();
    emit removeFilter(eColumn);
    if (bNotify)
        emit filterApplied(false);
}

void filterAPStatus::showCurrentFilter()
{
    const QRadioButton* const buttons[] = {ui->rBtnCompleted, ui->rBtnFailed, ui->rBtnPaused, ui->rBtnRunning,
                                           ui->rBtnAborted};
    for (int i = 0; i < 5; ++i) {
        if (buttons[i]->isChecked()) {
            const State& state = states().at(i);
            emit showFilterIcon(QPixmap(QLatin1String(state.buttonIcon)), QLatin1String(state.iconName));
        }
    }
}

void filterAPStatus::onInit(const struct_FilterConfiguration& configuration, bool bApply)
{
    APP_DEBUG(kfilterAPStatusUnit, QStringLiteral("filterAPStatus::onInit()"));
    if (bApply)
        emit removeFilter(eColumn);
    emit filterApplied(false);
    filter.values[QStringLiteral("Value")] = StoredNumber::fromValue(configuration.value);
    if (bApply)
        emit applyFilter(eColumn, filter);
    emit filterApplied(true);
}

struct_FilterConfiguration filterAPStatus::save(bool& bHasFilter)
{
    APP_DEBUG(kfilterAPStatusUnit, QStringLiteral("filterAPStatus::save()"));
    struct_FilterConfiguration configuration;
    configuration.value = filter.values.value(QStringLiteral("Value"));
    configuration.applyType = FILTER_APPLY_RESULT;
    configuration.valuesType = ARG_INTEGER_CODE;
    bHasFilter = !ui->rBtnAll->isChecked();
    return configuration;
}

void filterAPStatus::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QMenu::changeEvent(event);
}

#include "moc_filterAPStatus.cpp"
