/*
 * Filters a date column by a first and a last day, typed in two date edits or filled in from a
 * preset such as last week. The edits correct each other so that the start does not pass the end,
 * and a change by hand puts the interval type back to user define. m_bSettingDates marks changes
 * made by code, which must not reset the type or apply a filter halfway. Apply, restore and save
 * use the same list, start first and end second, and the shown text is formatted from it.
 */
#include "filtermenus/FilterDate.h"

#include "filtermenus/DateTimeBounds.h"
#include "filtermenus/FilterDateForm.h"
#include "settings/Settings.h"
#include "utils/AppLog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QPushButton>

namespace {

const char* const kFilterDateUnit = "FilterDate";

// The texts of the interval types, by index.
const char* const kFilterDateIntervalTypes[] = {
    QT_TRANSLATE_NOOP("FilterDate", "DCT_MOT_USER_DEFINE"), QT_TRANSLATE_NOOP("FilterDate", "DCT_MOT_TODAY"),
    QT_TRANSLATE_NOOP("FilterDate", "DCT_MOT_YESTERDAY"),   QT_TRANSLATE_NOOP("FilterDate", "DCT_MOT_THIS_WEEK"),
    QT_TRANSLATE_NOOP("FilterDate", "DCT_MOT_LAST_WEEK"),   QT_TRANSLATE_NOOP("FilterDate", "DCT_MOT_THIS_MONTH"),
    QT_TRANSLATE_NOOP("FilterDate", "DCT_MOT_LAST_MONTH"),  QT_TRANSLATE_NOOP("FilterDate", "DCT_MOT_THIS_YEAR"),
    QT_TRANSLATE_NOOP("FilterDate", "DCT_MOT_LAST_YEAR"),
};
// Taken from the array, so a new text is added to the combo box without another change;
// presetInterval needs a case for its index.
constexpr int kFilterDateIntervalTypeCount = int(sizeof(kFilterDateIntervalTypes)
                                                 / sizeof(kFilterDateIntervalTypes[0]));

QDate filterDateRealToday()
{
    return QDate::currentDate();
}

} // namespace

FilterDate::FilterDate(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterIntervalMenu(eColumn, parent), ui(new FilterDateForm), m_today(&filterDateRealToday)
{
    ui->setupUi(this);
    // Both edits start on the same day, so start and end are in order before the slots that keep
    // them so are connected.
    ui->dtEdtStart->setDate(QDate::currentDate());
    ui->dtEdtEnd->setDate(QDate::currentDate());
    const QString format = Settings::getInstance()->getDateFormat();
    ui->dtEdtStart->setDisplayFormat(format);
    ui->dtEdtEnd->setDisplayFormat(format);
    fillIntervalTypes();

    // Connected after the dates are set and the combo box is filled, so this setup runs none of
    // the slots.
    connect(ui->dtEdtStart, &QDateTimeEdit::dateChanged, this, &FilterDate::setMinDateEnd);
    connect(ui->dtEdtEnd, &QDateTimeEdit::dateChanged, this, &FilterDate::setMaxDateStart);
    connect(ui->pBtnApply, &QPushButton::clicked, this, &FilterDate::onApply);
    connect(ui->pBtnReset, &QPushButton::clicked, this, &FilterDate::onReset);
    connect(Settings::getInstance(), &SoftSettings::dateFormatChanged, this, &FilterDate::onDateFormatChanged);
    connect(ui->cboIntervalType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FilterDate::onIntervalTypeChange);
}

FilterDate::~FilterDate()
{
    delete ui;
}

// Writes the condition "from start to end" into target. Both bounds are inclusive, which lets a
// single day work as an interval with start equal to end. The connector is appended while the
// other entries are overwritten, so target should arrive without connectors.
void FilterDate::fillFilter(Filter& target, const QDate& start, const QDate& end)
{
    target.match = &filterDateInRange;
    target.functions[QStringLiteral("BeginDate")] = QStringLiteral("date");
    target.functions[QStringLiteral("EndDate")] = QStringLiteral("date");
    target.values[QStringLiteral("BeginDate")] = start;
    target.operators[QStringLiteral("BeginDate")] = QStringLiteral(">=");
    target.connectors.append(QStringLiteral("AND"));
    target.values[QStringLiteral("EndDate")] = end;
    target.operators[QStringLiteral("EndDate")] = QStringLiteral("<=");
}

// Builds the condition from a stored list without a menu: item 0 is the start, item 1 the end.
Filter FilterDate::createFilter(const QVariant& value)
{
    QDate start = DateTimeBounds::storedDate(DateTimeBounds::storedItem(value, 0));
    QDate end = DateTimeBounds::storedDate(DateTimeBounds::storedItem(value, 1));
    if (!start.isValid() || !end.isValid()) {
        APP_WARNING(kFilterDateUnit, QStringLiteral("unreadable stored date bound, left open: ")
                                         + DateTimeBounds::storedItem(value, 0).toString() + QStringLiteral(" - ")
                                         + DateTimeBounds::storedItem(value, 1).toString());
        // Only the unreadable side is opened. A good start with a broken end filters from that
        // start up to the latest date.
        if (!start.isValid())
            start = DateTimeBounds::earliestDate();
        if (!end.isValid())
            end = DateTimeBounds::latestDate();
    }
    Filter result;
    fillFilter(result, start, end);
    return result;
}

// Computes the days of a preset; index is the position in the combo box. For 0 (user define), -1
// or an unknown index it returns false and leaves start and end untouched.
bool FilterDate::presetInterval(int index, const QDate& today, QDate& start, QDate& end)
{
    // 1 for Monday to 7 for Sunday, so the weeks below run from Monday to Sunday.
    const int d = today.dayOfWeek();
    switch (index) {
    case 1:
        start = today;
        end = today;
        return true;
    case 2:
        start = today.addDays(-1);
        end = start;
        return true;
    case 3:
        // On a Wednesday d is 3: start is 2 days back, on Monday, and end 4 days ahead, on Sunday.
        start = today.addDays(1 - d);
        end = today.addDays(7 - d);
        return true;
    case 4:
        // On a Wednesday this goes back 9 days to Monday of the week before, and end goes back 3
        // days to its Sunday.
        start = today.addDays(-(d + 6));
        end = today.addDays(-d);
        return true;
    case 5:
        start = QDate(today.year(), today.month(), 1);
        end = QDate(today.year(), today.month(), today.daysInMonth());
        return true;
    case 6: {
        // addMonths shortens the day where needed, so 31 March gives the last day of February, and
        // January leads to December of the year before. Only the year and month are used from it.
        const QDate lastMonth = today.addMonths(-1);
        start = QDate(lastMonth.year(), lastMonth.month(), 1);
        end = QDate(lastMonth.year(), lastMonth.month(), lastMonth.daysInMonth());
        return true;
    }
    case 7:
        start = QDate(today.year(), 1, 1);
        end = QDate(today.year(), 12, 31);
        return true;
    case 8:
        start = QDate(today.year() - 1, 1, 1);
        end = QDate(today.year() - 1, 12, 31);
        return true;
    default:
        return false;
    }
}

void FilterDate::setTodaySource(TodaySource source)
{
    // An empty source falls back to the real clock, so m_today can be called without a check. It
    // is asked at each preset choice, which keeps presets right after midnight.
    m_today = source ? std::move(source) : TodaySource(&filterDateRealToday);
}

void FilterDate::fillIntervalTypes()
{
    // The position of an item is the index presetInterval switches on, so the texts and the cases
    // must keep the same order.
    for (int i = 0; i < kFilterDateIntervalTypeCount; ++i)
        ui->cboIntervalType->addItem(QCoreApplication::translate("FilterDate", kFilterDateIntervalTypes[i]), i);
    ui->cboIntervalType->setCurrentIndex(0);
}

void FilterDate::translateIntervalTypes()
{
    // Changes the texts in place. Clearing and refilling the box would change the current index
    // and so run the preset slot.
    for (int i = 0; i < kFilterDateIntervalTypeCount && i < ui->cboIntervalType->count(); ++i)
        ui->cboIntervalType->setItemText(i, QCoreApplication::translate("FilterDate", kFilterDateIntervalTypes[i]));
}

QString FilterDate::appliedText(const QString& format) const
{
    // Formats the applied dates, not the edited ones, which may hold changes not yet applied.
    // value() tolerates a short list: a missing date gives an empty line.
    const QVariantList dates = appliedValue.toList();
    return dates.value(0).toDate().toString(format) + QLatin1Char('\n') + dates.value(1).toDate().toString(format);
}

// Runs when the end date changes: a start later than the new end is pulled back to it. With 10 to
// 20 shown, setting the end to 5 gives 5 to 5.
void FilterDate::setMaxDateStart(QDate date)
{
    APP_DEBUG(kFilterDateUnit, QString());
    if (ui->dtEdtStart->date() > date)
        ui->dtEdtStart->setDate(date);
    // A date changed by hand no longer matches the preset. Index 0 has no preset, so the change of
    // type does not move the dates again.
    if (!m_bSettingDates)
        ui->cboIntervalType->setCurrentIndex(0);
}

// The counterpart for a new start: an end earlier than it is pushed forward to the same day.
void FilterDate::setMinDateEnd(QDate date)
{
    APP_DEBUG(kFilterDateUnit, QString());
    if (ui->dtEdtEnd->date() < date)
        ui->dtEdtEnd->setDate(date);
    if (!m_bSettingDates)
        ui->cboIntervalType->setCurrentIndex(0);
}

void FilterDate::onIntervalTypeChange(int index)
{
    APP_DEBUG(kFilterDateUnit, QString());
    // A preset chosen while the menu already moves its dates (onInit puts the type back to user define)
    // leaves the flag as it found it.
    const bool wasSettingDates = m_bSettingDates;
    // Without the flag, the date changes below would put the combo box back to user define and
    // lose the preset just chosen.
    m_bSettingDates = true;
    QDate start;
    QDate end;
    if (presetInterval(index, m_today(), start, end)) {
        // These two calls widen the interval first, so that setting the final dates corrects
        // neither edit. Going from days 10 to 12 to days 20 to 25, the end moves to 25 first, then
        // the start to 20.
        setMaxDateStart(start);
        setMinDateEnd(end);
        ui->dtEdtStart->setDate(start);
        ui->dtEdtEnd->setDate(end);
    }
    m_bSettingDates = wasSettingDates;
}

void FilterDate::onDateFormatChanged(QString format)
{
    APP_DEBUG(kFilterDateUnit, QString());
    // Only an applied filter has a text to show again. The new format comes from the signal, not
    // from a second read of the settings.
    if (appliedValue.isValid())
        emit showFilterText(appliedText(format));
    ui->dtEdtStart->setDisplayFormat(format);
    ui->dtEdtEnd->setDisplayFormat(format);
}

void FilterDate::showCurrentFilter()
{
    if (appliedValue.isValid())
        emit showFilterText(appliedText(Settings::getInstance()->getDateFormat()));
}

void FilterDate::onApply()
{
    APP_DEBUG(kFilterDateUnit, QString());
    applyEdited();
}

void FilterDate::onReset()
{
    APP_DEBUG(kFilterDateUnit, QString());
    dropApplied();
}

void FilterDate::resetFilter(bool bNotify)
{
    APP_DEBUG(kFilterDateUnit, QString());
    // User define fills in no dates, so the edits keep what they show.
    ui->cboIntervalType->setCurrentIndex(0);
    FilterIntervalMenu::resetFilter(bNotify);
}

// Restores a stored interval: fills the edits, then applies them. A bound that cannot be read
// leaves its edit at its present date, unlike createFilter, which opens that side.
void FilterDate::onInit(const struct_FilterConfiguration& config, bool bEmit)
{
    APP_DEBUG(kFilterDateUnit, QString());
    m_bSettingDates = true;
    ui->cboIntervalType->setCurrentIndex(0);
    // A null date is left out: a date edit would ignore it and keep what it shows.
    const QDate start = DateTimeBounds::storedDate(DateTimeBounds::storedItem(config.value, 0));
    const QDate end = DateTimeBounds::storedDate(DateTimeBounds::storedItem(config.value, 1));
    if (start.isValid())
        setMaxDateStart(start);
    if (end.isValid())
        setMinDateEnd(end);
    // As with a preset, the interval has been widened above, so for a start not after the end the
    // first setDate does not disturb the second.
    if (start.isValid())
        ui->dtEdtStart->setDate(start);
    if (end.isValid())
        ui->dtEdtEnd->setDate(end);
    // Must be cleared before applyFilters, which returns at once while it is set.
    m_bSettingDates = false;
    applyFilters(bEmit, true);
    // The restored filter counts as applied, so the user must be able to withdraw it.
    ui->pBtnReset->setEnabled(true);
}

void FilterDate::applyFilters(bool bEmit, bool bApply)
{
    // Keeps a half-moved interval, with one edit new and the other old, from being applied.
    if (m_bSettingDates)
        return;
    APP_DEBUG(kFilterDateUnit, QString());
    applyEditedBounds(bEmit, bApply);
}

QVariantList FilterDate::editedBounds() const
{
    // The order is fixed: appliedText, createFilter and onInit read the start at 0 and the end at
    // 1.
    return QVariantList{ui->dtEdtStart->date(), ui->dtEdtEnd->date()};
}

QString FilterDate::editedText() const
{
    // The same two-line layout as appliedText, taken from the edits in their display format.
    return ui->dtEdtStart->text() + QLatin1Char('\n') + ui->dtEdtEnd->text();
}

void FilterDate::fillEdited(Filter& target) const
{
    fillFilter(target, ui->dtEdtStart->date(), ui->dtEdtEnd->date());
}

QPushButton* FilterDate::resetButton() const
{
    return ui->pBtnReset;
}

struct_FilterConfiguration FilterDate::save(bool& bActive)
{
    APP_DEBUG(kFilterDateUnit, QString());
    struct_FilterConfiguration config;
    bActive = appliedValue.isValid();
    // With a filter applied, its dates are saved even if the edits have moved on. Without one, the
    // edited dates are saved and bActive is false, so the interval is kept but marked as not in
    // use.
    config.value = bActive ? appliedValue : QVariant(QVariantList{ui->dtEdtStart->date(), ui->dtEdtEnd->date()});
    config.applyType = FILTER_APPLY_RESULT;
    config.valuesType = ARG_DATE_INTERVAL;
    return config;
}

void FilterDate::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The combo box texts are not handled by the form here, so they are translated in a
        // separate step.
        translateIntervalTypes();
    }
    FilterSubMenuWithApply::changeEvent(event);
}

#include "moc_FilterDate.cpp"
