/*
 * Keeps two date edits, a preset list and the stored interval consistent. Choosing a preset fills
 * both edits; changing an edit sets the list back to user define and drags the other edit along if
 * the interval would be reversed. Both ways end in storeEditDates, which copies the edits into the
 * configuration and reports it. Since each of these changes fires signals of the other widgets,
 * the shared loading flag stops the handlers from calling one another.
 */
#include "filtermenus/FilterConfigDate.h"

#include "filtermenus/FilterConfigDateForm.h"
#include "filtermenus/FilterDate.h"
#include "filtermenus/GroupBar.h"
#include "settings/Settings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>

FilterConfigDate::FilterConfigDate(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterConfigInterface(eColumn, parent), ui(new FilterConfigDateForm)
{
    ui->setupUi(this);
    // No source can be set yet, so the first dates come from the real clock.
    ui->dEdtStart->setDate(today());
    ui->dEdtEnd->setDate(today());
    Settings* settings = Settings::getInstance();
    ui->dEdtStart->setDisplayFormat(settings->getDateFormat());
    ui->dEdtEnd->setDisplayFormat(settings->getDateFormat());
    ui->groupBar->setChecked(true);
    ui->groupBar->setOpen(true);
    // Items are added in index order, so a list position is also the preset index that
    // presetInterval expects.
    for (int index = 0; index < kPresetCount; ++index)
        ui->cboIntervalType->addItem(QCoreApplication::translate("FilterConfigDate", presetKey(index)), index);
    ui->cboIntervalType->setCurrentIndex(0);

    // Connected after the edits and the list are filled; otherwise construction would already run
    // the change handlers.
    connect(ui->groupBar, &GroupBar::opened, ui->wdgContainer, &QWidget::setVisible);
    connect(ui->groupBar, &GroupBar::checked, this, &FilterConfigDate::onApply);
    connect(settings, &SoftSettings::dateFormatChanged, this, &FilterConfigDate::onDateFormatChanged);
    connect(ui->dEdtEnd, &QDateEdit::dateChanged, this, &FilterConfigDate::setDateEnd);
    connect(ui->dEdtStart, &QDateEdit::dateChanged, this, &FilterConfigDate::setDateStart);
    connect(ui->cboIntervalType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FilterConfigDate::onIntervalTypeChange);

    config.applyType = FILTER_APPLY_RESULT;
    config.valuesType = ARG_DATE_INTERVAL;
    // What the edits show: a profile stored before any change filters on the days it shows, not on two null
    // bounds that no result passes.
    config.value = QVariantList{ui->dEdtStart->date(), ui->dEdtEnd->date()};
}

FilterConfigDate::~FilterConfigDate()
{
    delete ui;
}

void FilterConfigDate::setTodaySource(TodaySource todaySource)
{
    // Dates already shown stay as they are; the new source counts from the next preset chosen.
    m_today = std::move(todaySource);
}

QDate FilterConfigDate::today() const
{
    return m_today ? m_today() : QDate::currentDate();
}

const char* FilterConfigDate::presetKey(int index)
{
    // QT_TRANSLATE_NOOP marks the keys for translation but leaves them untranslated, so each
    // caller translates them in the language then in force.
    static const char* const keys[kPresetCount] = {
        QT_TRANSLATE_NOOP("FilterConfigDate", "DCT_MOT_USER_DEFINE"),
        QT_TRANSLATE_NOOP("FilterConfigDate", "DCT_MOT_TODAY"),
        QT_TRANSLATE_NOOP("FilterConfigDate", "DCT_MOT_YESTERDAY"),
        QT_TRANSLATE_NOOP("FilterConfigDate", "DCT_MOT_THIS_WEEK"),
        QT_TRANSLATE_NOOP("FilterConfigDate", "DCT_MOT_LAST_WEEK"),
        QT_TRANSLATE_NOOP("FilterConfigDate", "DCT_MOT_THIS_MONTH"),
        QT_TRANSLATE_NOOP("FilterConfigDate", "DCT_MOT_LAST_MONTH"),
        QT_TRANSLATE_NOOP("FilterConfigDate", "DCT_MOT_THIS_YEAR"),
        QT_TRANSLATE_NOOP("FilterConfigDate", "DCT_MOT_LAST_YEAR"),
    };
    // An index outside 0 to 8 gives an empty text, not null.
    return index >= 0 && index < kPresetCount ? keys[index] : "";
}

bool FilterConfigDate::presetInterval(int index, const QDate& today, QDate& start, QDate& end)
{
    return FilterDate::presetInterval(index, today, start, end);
}

void FilterConfigDate::storeEditDates()
{
    config.value = QVariantList{ui->dEdtStart->date(), ui->dEdtEnd->date()};
    emit sg_filterValueChanged(config, eColumn);
}

void FilterConfigDate::onIntervalTypeChange(int index)
{
    if (loading)
        return;
    // Without the flag, the first setDate below would run setDateStart, which would reset the list
    // to user define and report a half-changed interval.
    loading = true;
    QDate start;
    QDate end;
    if (presetInterval(index, today(), start, end)) {
        setMaxDateStart(start);
        setMinDateEnd(end);
        ui->dEdtStart->setDate(start);
        ui->dEdtEnd->setDate(end);
    }
    // Runs for user define too: the dates stay as they are but are stored and reported again.
    storeEditDates();
    loading = false;
}

// Moves the start back to date when it is later; an earlier start is left alone.
void FilterConfigDate::setMaxDateStart(QDate date)
{
    if (ui->dEdtStart->date() > date)
        ui->dEdtStart->setDate(date);
}

// The counterpart for the end: moves it forward to date when it is earlier.
void FilterConfigDate::setMinDateEnd(QDate date)
{
    if (ui->dEdtEnd->date() < date)
        ui->dEdtEnd->setDate(date);
}

void FilterConfigDate::setDateStart(QDate date)
{
    if (loading)
        return;
    // Keeps the list reset and the moved end from running their own handlers, so one edit gives
    // one report, sent once both dates are final.
    loading = true;
    ui->cboIntervalType->setCurrentIndex(0);
    // Keeps start <= end: with 1 to 5 May shown, a start of 10 May moves the end to 10 May as
    // well.
    if (ui->dEdtEnd->date() < date)
        ui->dEdtEnd->setDate(date);
    loading = false;
    storeEditDates();
}

void FilterConfigDate::setDateEnd(QDate date)
{
    if (loading)
        return;
    loading = true;
    ui->cboIntervalType->setCurrentIndex(0);
    // The mirror case: with 10 to 20 May shown, an end of 5 May moves the start to 5 May.
    if (ui->dEdtStart->date() > date)
        ui->dEdtStart->setDate(date);
    loading = false;
    storeEditDates();
}

void FilterConfigDate::onApply(bool bApply)
{
    ui->groupBar->canOpen(bApply);
    if (!loading)
        emit applied(bApply, eColumn);
}

void FilterConfigDate::onDateFormatChanged(QString format)
{
    ui->dEdtStart->setDisplayFormat(format);
    ui->dEdtEnd->setDisplayFormat(format);
}

void FilterConfigDate::setConfiguration(const struct_FilterConfiguration& configuration)
{
    config.value = configuration.value;
    config.applyType = configuration.applyType;
    // The edits and the list change below without storing or reporting, so the configuration keeps
    // the value just loaded.
    loading = true;
    // A value that is no list of dates gives null dates, which the edits ignore.
    const QVariantList dates = configuration.value.toList();
    ui->dEdtStart->setDate(dates.value(0).toDate());
    ui->dEdtEnd->setDate(dates.value(1).toDate());
    // The stored value holds dates but no preset, so an interval once chosen as a preset comes
    // back as user define.
    ui->cboIntervalType->setCurrentIndex(0);
    loading = false;
}

void FilterConfigDate::setTitle(QString title)
{
    ui->groupBar->setTitle(title);
}

void FilterConfigDate::retranslatePresets()
{
    // Texts are replaced in place; clearing and refilling the list would change its current index
    // and run onIntervalTypeChange.
    for (int index = 0; index < kPresetCount && index < ui->cboIntervalType->count(); ++index)
        ui->cboIntervalType->setItemText(index, QCoreApplication::translate("FilterConfigDate", presetKey(index)));
}

void FilterConfigDate::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The preset texts are added by this class and not by the form, so they need their own
        // pass.
        retranslatePresets();
    }
}

#include "moc_FilterConfigDate.cpp"
