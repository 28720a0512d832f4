/*
 * Turns two time edits into a time-of-day condition, or builds the same condition from a stored
 * pair without a widget; both ways end in fillFilter. While the user edits, each bound pushes the
 * other, so the start does not pass the end. The overrides hand the editors' contents to the base
 * class, which keeps the applied pair in appliedValue. That pair, not the edits, feeds the button
 * text and is what save prefers.
 */
#include "filtermenus/FilterTime.h"

#include "filtermenus/DateTimeBounds.h"
#include "filtermenus/FilterTimeForm.h"
#include "settings/Settings.h"
#include "utils/AppLog.h"

#include <QEvent>
#include <QPushButton>
#include <QTimeEdit>

namespace {

const char* const kFilterTimeUnit = "FilterTime";

} // namespace

FilterTime::FilterTime(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterIntervalMenu(eColumn, parent), ui(new FilterTimeForm)
{
    ui->setupUi(this);
    ui->tEdtStart->setTime(QTime::currentTime());
    ui->tEdtEnd->setTime(QTime::currentTime());
    const QString format = Settings::getInstance()->getTimeFormat();
    ui->tEdtStart->setDisplayFormat(format);
    ui->tEdtEnd->setDisplayFormat(format);

    // Connected after the first values are set, so filling the edits does not run the bound slots.
    connect(ui->tEdtStart, &QTimeEdit::timeChanged, this, &FilterTime::setMinTimeEnd);
    connect(ui->tEdtEnd, &QTimeEdit::timeChanged, this, &FilterTime::setMaxTimeStart);
    connect(ui->pBtnApply, &QPushButton::clicked, this, &FilterTime::onApply);
    connect(ui->pBtnReset, &QPushButton::clicked, this, &FilterTime::onReset);
    connect(Settings::getInstance(), &SoftSettings::timeFormatChanged, this, &FilterTime::onTimeFormatChanged);
}

FilterTime::~FilterTime()
{
    // The form is no QObject, so no parent deletes it; its widgets are children of the menu and go
    // with the menu.
    delete ui;
}

// The keys BeginTime and EndTime tie the function, value and operator of a bound together: 08:00
// and 17:30 give BeginTime >= 08:00 AND EndTime <= 17:30. The connector is appended, so a target
// that already holds one would end up with two.
void FilterTime::fillFilter(Filter& target, const QTime& start, const QTime& end)
{
    target.functions[QStringLiteral("BeginTime")] = QStringLiteral("time");
    target.functions[QStringLiteral("EndTime")] = QStringLiteral("time");
    target.values[QStringLiteral("BeginTime")] = start;
    target.operators[QStringLiteral("BeginTime")] = QStringLiteral(">=");
    target.connectors.append(QStringLiteral("AND"));
    target.match = &filterTimeInRange;
    target.values[QStringLiteral("EndTime")] = end;
    target.operators[QStringLiteral("EndTime")] = QStringLiteral("<=");
}

Filter FilterTime::createFilter(const QVariant& value)
{
    QTime start = DateTimeBounds::storedTime(DateTimeBounds::storedItem(value, 0));
    QTime end = DateTimeBounds::storedTime(DateTimeBounds::storedItem(value, 1));
    if (!start.isValid() || !end.isValid()) {
        // Logged before the bounds are replaced, and with the stored texts, since an invalid time
        // would print as nothing.
        APP_WARNING(kFilterTimeUnit, QStringLiteral("unreadable stored time bound, left open: ")
                                         + DateTimeBounds::storedItem(value, 0).toString() + QStringLiteral(" - ")
                                         + DateTimeBounds::storedItem(value, 1).toString());
        // Each side is replaced by itself: a stored 08:00 with an unreadable end becomes 08:00 to
        // latestTime().
        if (!start.isValid())
            start = DateTimeBounds::earliestTime();
        if (!end.isValid())
            end = DateTimeBounds::latestTime();
    }
    Filter result;
    fillFilter(result, start, end);
    return result;
}

QString FilterTime::appliedText(const QString& format) const
{
    // A missing entry reads as an invalid time and gives an empty line. With the format HH:mm the
    // pair 08:00 and 17:30 gives two lines, 08:00 and 17:30.
    const QVariantList times = appliedValue.toList();
    return times.value(0).toTime().toString(format) + QLatin1Char('\n') + times.value(1).toTime().toString(format);
}

void FilterTime::setMinTimeEnd(QTime time)
{
    if (m_bInitializing)
        return;
    APP_DEBUG(kFilterTimeUnit, QString());
    // A start moved to 18:00 over an end of 17:30 pushes the end to 18:00. That runs
    // setMaxTimeStart, which finds the two equal and stops, so the slots do not call each other
    // endlessly.
    if (ui->tEdtEnd->time() < time)
        ui->tEdtEnd->setTime(time);
}

void FilterTime::setMaxTimeStart(QTime time)
{
    if (m_bInitializing)
        return;
    APP_DEBUG(kFilterTimeUnit, QString());
    // The mirror case: an end moved to 07:00 under a start of 08:00 pulls the start down to 07:00.
    if (time < ui->tEdtStart->time())
        ui->tEdtStart->setTime(time);
}

void FilterTime::onTimeFormatChanged(QString format)
{
    APP_DEBUG(kFilterTimeUnit, QString());
    // The text comes from the applied pair, so times edited but not applied do not reach the
    // button.
    if (appliedValue.isValid())
        emit showFilterText(appliedText(format));
    ui->tEdtStart->setDisplayFormat(format);
    ui->tEdtEnd->setDisplayFormat(format);
}

void FilterTime::showCurrentFilter()
{
    if (appliedValue.isValid())
        emit showFilterText(appliedText(Settings::getInstance()->getTimeFormat()));
}

void FilterTime::onApply()
{
    APP_DEBUG(kFilterTimeUnit, QString());
    applyEdited();
}

void FilterTime::onReset()
{
    APP_DEBUG(kFilterTimeUnit, QString());
    dropApplied();
}

void FilterTime::onInit(const struct_FilterConfiguration& config, bool bEmit)
{
    APP_DEBUG(kFilterTimeUnit, QString());
    // Keeps the bound slots still while both edits are filled. Otherwise a stored 18:00 to 08:00
    // would be altered: setting the end to 08:00 would pull the start down as well.
    m_bInitializing = true;
    // A time edit ignores a null time and keeps what it shows.
    ui->tEdtStart->setTime(DateTimeBounds::storedTime(DateTimeBounds::storedItem(config.value, 0)));
    ui->tEdtEnd->setTime(DateTimeBounds::storedTime(DateTimeBounds::storedItem(config.value, 1)));
    m_bInitializing = false;
    ui->pBtnReset->setEnabled(true);
    applyFiltersTime(bEmit, true);
}

void FilterTime::applyFiltersTime(bool bEmit, bool bApply)
{
    APP_DEBUG(kFilterTimeUnit, QString());
    applyEditedBounds(bEmit, bApply);
}

QVariantList FilterTime::editedBounds() const
{
    // Start first, end second: createFilter, appliedText and onInit read the pair by these
    // positions.
    return QVariantList{ui->tEdtStart->time(), ui->tEdtEnd->time()};
}

QString FilterTime::editedText() const
{
    return ui->tEdtStart->text() + QLatin1Char('\n') + ui->tEdtEnd->text();
}

void FilterTime::fillEdited(Filter& target) const
{
    fillFilter(target, ui->tEdtStart->time(), ui->tEdtEnd->time());
}

QPushButton* FilterTime::resetButton() const
{
    return ui->pBtnReset;
}

struct_FilterConfiguration FilterTime::save(bool& bActive)
{
    APP_DEBUG(kFilterTimeUnit, QString());
    struct_FilterConfiguration config;
    bActive = appliedValue.isValid();
    // Without an applied pair the times in the edits are stored, with bActive false to tell the
    // two cases apart.
    config.value = bActive ? appliedValue : QVariant(QVariantList{ui->tEdtStart->time(), ui->tEdtEnd->time()});
    config.applyType = FILTER_APPLY_RESULT;
    config.valuesType = ARG_TIME_INTERVAL;
    return config;
}

void FilterTime::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    FilterSubMenuWithApply::changeEvent(event);
}

#include "moc_FilterTime.cpp"
