/*
 * Two editors hold the interval being edited while appliedValue holds the one in force, and the
 * two can differ until the user applies. A change in one editor pulls the other along, so that the
 * start does not pass the end. Apply, reset and onInit go through inherited methods, which get the
 * editors' bounds, text, condition and reset button from the overrides here. Texts sent again
 * later, after a format change or by showCurrentFilter, are built from appliedValue, so edits not
 * yet applied stay out of them.
 */
#include "filtermenus/FilterDateAndTime.h"

#include "filtermenus/DateTimeBounds.h"
#include "filtermenus/FilterDateAndTimeForm.h"
#include "settings/Settings.h"
#include "utils/AppLog.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QPushButton>

namespace {

const char* const kFilterDateAndTimeUnit = "FilterDateAndTime";

} // namespace

FilterDateAndTime::FilterDateAndTime(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterIntervalMenu(eColumn, parent), ui(new FilterDateAndTimeForm)
{
    ui->setupUi(this);
    // Set before the signals are connected, so neither adjusting slot runs for these starting
    // values.
    ui->dtEdtStart->setDateTime(QDateTime::currentDateTime());
    ui->dtEdtEnd->setDateTime(QDateTime::currentDateTime());
    const QString format = Settings::getInstance()->getDateTimeFormat();
    ui->dtEdtStart->setDisplayFormat(format);
    ui->dtEdtEnd->setDisplayFormat(format);

    connect(ui->dtEdtStart, &QDateTimeEdit::dateTimeChanged, this, &FilterDateAndTime::setMinDateTimeEnd);
    connect(ui->dtEdtEnd, &QDateTimeEdit::dateTimeChanged, this, &FilterDateAndTime::setMaxDateTimeStart);
    connect(ui->pBtnApply, &QPushButton::clicked, this, &FilterDateAndTime::onApply);
    connect(ui->pBtnReset, &QPushButton::clicked, this, &FilterDateAndTime::onReset);
    connect(Settings::getInstance(), &SoftSettings::timeFormatChanged, this, &FilterDateAndTime::onTimeFormatChanged);
    connect(Settings::getInstance(), &SoftSettings::dateFormatChanged, this, &FilterDateAndTime::onDateFormatChanged);
}

FilterDateAndTime::~FilterDateAndTime()
{
    // Frees the form object alone: its widgets are children of this menu, and Qt deletes them with
    // it.
    delete ui;
}

// Appends its "AND" instead of replacing the list, so target must come without connectors: two
// comparisons take exactly one.
void FilterDateAndTime::fillFilter(Filter& target, const QDateTime& start, const QDateTime& end)
{
    target.values[QStringLiteral("BeginDateTime")] = start;
    target.operators[QStringLiteral("BeginDateTime")] = QStringLiteral(">=");
    target.connectors.append(QStringLiteral("AND"));
    target.match = &filterDateTimeInRange;
    target.values[QStringLiteral("EndDateTime")] = end;
    target.operators[QStringLiteral("EndDateTime")] = QStringLiteral("<=");
}

Filter FilterDateAndTime::makeFilter(const QVariant& value)
{
    QDateTime start = DateTimeBounds::storedDateTime(DateTimeBounds::storedItem(value, 0));
    QDateTime end = DateTimeBounds::storedDateTime(DateTimeBounds::storedItem(value, 1));
    // One unreadable bound does not discard the other: with a start of 1 March and no readable
    // end, the condition runs from 1 March to latestDateTime().
    if (!start.isValid() || !end.isValid()) {
        APP_WARNING(kFilterDateAndTimeUnit, QStringLiteral("unreadable stored date-time bound, left open: ")
                                                + DateTimeBounds::storedItem(value, 0).toString()
                                                + QStringLiteral(" - ")
                                                + DateTimeBounds::storedItem(value, 1).toString());
        if (!start.isValid())
            start = DateTimeBounds::earliestDateTime();
        if (!end.isValid())
            end = DateTimeBounds::latestDateTime();
    }
    Filter result;
    fillFilter(result, start, end);
    return result;
}

void FilterDateAndTime::setMaxDateTimeStart(QDateTime end)
{
    if (m_isInitializing)
        return;
    APP_DEBUG(kFilterDateAndTimeUnit, QString());
    // Moves the start only when the end is strictly earlier. The start then equals the end, so
    // setMinDateTimeEnd, called by that change, finds nothing to move and the two slots do not go
    // on calling each other. With a start of 10:00, an end changed to 09:00 moves the start to
    // 09:00.
    if (end < ui->dtEdtStart->dateTime())
        ui->dtEdtStart->setDateTime(end);
}

void FilterDateAndTime::setMinDateTimeEnd(QDateTime start)
{
    if (m_isInitializing)
        return;
    APP_DEBUG(kFilterDateAndTimeUnit, QString());
    // The mirror case: with an end of 12:00, a start changed to 15:00 moves the end to 15:00.
    if (ui->dtEdtEnd->dateTime() < start)
        ui->dtEdtEnd->setDateTime(start);
}

// Callers check first that appliedValue is valid; without an interval both lines of the text would
// be empty.
void FilterDateAndTime::emitAppliedText()
{
    const QString format = Settings::getInstance()->getDateTimeFormat();
    const QVariantList bounds = appliedValue.toList();
    emit showFilterText(bounds.value(0).toDateTime().toString(format) + QLatin1Char('\n')
                        + bounds.value(1).toDateTime().toString(format));
}

void FilterDateAndTime::onFormatChanged()
{
    if (appliedValue.isValid())
        emitAppliedText();
    const QString format = Settings::getInstance()->getDateTimeFormat();
    ui->dtEdtStart->setDisplayFormat(format);
    ui->dtEdtEnd->setDisplayFormat(format);
}

void FilterDateAndTime::onTimeFormatChanged(QString format)
{
    Q_UNUSED(format)
    APP_DEBUG(kFilterDateAndTimeUnit, QString());
    // The combined date-time format is read from the settings, so the format passed by the signal
    // is not needed.
    onFormatChanged();
}

void FilterDateAndTime::onDateFormatChanged(QString format)
{
    Q_UNUSED(format)
    APP_DEBUG(kFilterDateAndTimeUnit, QString());
    onFormatChanged();
}

void FilterDateAndTime::showCurrentFilter()
{
    if (appliedValue.isValid())
        emitAppliedText();
}

void FilterDateAndTime::onApply()
{
    APP_DEBUG(kFilterDateAndTimeUnit, QString());
    applyEdited();
}

void FilterDateAndTime::onReset()
{
    APP_DEBUG(kFilterDateAndTimeUnit, QString());
    dropApplied();
}

void FilterDateAndTime::onInit(const struct_FilterConfiguration& config, bool bNotify)
{
    APP_DEBUG(kFilterDateAndTimeUnit, QString());
    // Keeps a stored pair as it is, even with its start after its end. Without the flag, loading 5
    // May to 2 May would pull the start back to 2 May.
    m_isInitializing = true;
    // A date-time editor ignores an invalid date-time and keeps what it shows.
    ui->dtEdtStart->setDateTime(DateTimeBounds::storedDateTime(DateTimeBounds::storedItem(config.value, 0)));
    ui->dtEdtEnd->setDateTime(DateTimeBounds::storedDateTime(DateTimeBounds::storedItem(config.value, 1)));
    m_isInitializing = false;
    ui->pBtnReset->setEnabled(true);
    // The condition comes from the editors, so an unreadable stored bound is applied as the
    // date-time its editor still shows.
    applyFiltersTime(bNotify, true);
}

void FilterDateAndTime::applyFiltersTime(bool bNotify, bool bApply)
{
    APP_DEBUG(kFilterDateAndTimeUnit, QString());
    applyEditedBounds(bNotify, bApply);
}

QVariantList FilterDateAndTime::editedBounds() const
{
    return QVariantList{ui->dtEdtStart->dateTime(), ui->dtEdtEnd->dateTime()};
}

QString FilterDateAndTime::editedText() const
{
    return ui->dtEdtStart->text() + QLatin1Char('\n') + ui->dtEdtEnd->text();
}

void FilterDateAndTime::fillEdited(Filter& target) const
{
    fillFilter(target, ui->dtEdtStart->dateTime(), ui->dtEdtEnd->dateTime());
}

QPushButton* FilterDateAndTime::resetButton() const
{
    return ui->pBtnReset;
}

struct_FilterConfiguration FilterDateAndTime::save(bool& bActive)
{
    APP_DEBUG(kFilterDateAndTimeUnit, QString());
    struct_FilterConfiguration config;
    bActive = appliedValue.isValid();
    // With no filter applied, the dates in the editors are stored instead, so that onInit can show
    // them again; bActive tells the two cases apart.
    config.value = bActive ? appliedValue
                           : QVariant(QVariantList{ui->dtEdtStart->dateTime(), ui->dtEdtEnd->dateTime()});
    config.applyType = FILTER_APPLY_RESULT;
    config.valuesType = ARG_DATE_TIME_INTERVAL;
    return config;
}

void FilterDateAndTime::changeEvent(QEvent* event)
{
    // Sets only the title, the labels and the button texts again; the dates, the display formats
    // and the applied interval stay as they are.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    FilterSubMenuWithApply::changeEvent(event);
}

#include "moc_FilterDateAndTime.cpp"
