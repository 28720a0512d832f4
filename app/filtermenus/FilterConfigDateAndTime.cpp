#include "filtermenus/FilterConfigDateAndTime.h"

#include "filtermenus/FilterConfigDateAndTimeForm.h"
#include "filtermenus/GroupBar.h"
#include "settings/Settings.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QTime>

FilterConfigDateAndTime::FilterConfigDateAndTime(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterConfigInterface(eColumn, parent), ui(new FilterConfigDateAndTimeForm)
{
    ui->setupUi(this);
    ui->groupBar->setChecked(true);
    ui->groupBar->setOpen(true);
    // To the second: the stored form keeps no milliseconds, so the pair reads back as it was shown.
    QDateTime now = QDateTime::currentDateTime();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    ui->dtEdtStart->setDateTime(now);
    ui->dtEdtEnd->setDateTime(now);
    applyDisplayFormat();

    Settings* settings = Settings::getInstance();
    connect(ui->groupBar, &GroupBar::opened, ui->wdgContainer, &QWidget::setVisible);
    connect(ui->groupBar, &GroupBar::checked, this, &FilterConfigDateAndTime::onApply);
    connect(ui->dtEdtEnd, &QDateTimeEdit::dateTimeChanged, this, &FilterConfigDateAndTime::setDateTimeEnd);
    connect(ui->dtEdtStart, &QDateTimeEdit::dateTimeChanged, this, &FilterConfigDateAndTime::setDateTimeStart);
    connect(settings, &SoftSettings::timeFormatChanged, this, &FilterConfigDateAndTime::onTimeFormatChanged);
    connect(settings, &SoftSettings::dateFormatChanged, this, &FilterConfigDateAndTime::onDateFormatChanged);

    config.applyType = FILTER_APPLY_RESULT;
    config.valuesType = ARG_DATE_TIME_INTERVAL;
    // What the edits show: a profile stored before any change filters on that pair, not on two null bounds
    // that no result passes.
    config.value = QVariantList{ui->dtEdtStart->dateTime(), ui->dtEdtEnd->dateTime()};
}

FilterConfigDateAndTime::~FilterConfigDateAndTime()
{
    delete ui;
}

void FilterConfigDateAndTime::applyDisplayFormat()
{
    const QString format = Settings::getInstance()->getDateTimeFormat();
    ui->dtEdtStart->setDisplayFormat(format);
    ui->dtEdtEnd->setDisplayFormat(format);
}

void FilterConfigDateAndTime::storeEditDateTimes()
{
    config.value = QVariantList{ui->dtEdtStart->dateTime(), ui->dtEdtEnd->dateTime()};
    emit sg_filterValueChanged(config, eColumn);
}

void FilterConfigDateAndTime::setDateTimeStart(QDateTime dateTime)
{
    if (loading)
        return;
    loading = true;
    if (ui->dtEdtEnd->dateTime() < dateTime)
        ui->dtEdtEnd->setDateTime(dateTime);
    loading = false;
    storeEditDateTimes();
}

void FilterConfigDateAndTime::setDateTimeEnd(QDateTime dateTime)
{
    if (loading)
        return;
    loading = true;
    if (dateTime < ui->dtEdtStart->dateTime())
        ui->dtEdtStart->setDateTime(dateTime);
    loading = false;
    storeEditDateTimes();
}

void FilterConfigDateAndTime::onTimeFormatChanged()
{
    applyDisplayFormat();
}

void FilterConfigDateAndTime::onDateFormatChanged()
{
    applyDisplayFormat();
}

void FilterConfigDateAndTime::onApply(bool bApply)
{
    ui->groupBar->canOpen(bApply);
    if (!loading)
        emit applied(bApply, eColumn);
}

void FilterConfigDateAndTime::setConfiguration(const struct_FilterConfiguration& configuration)
{
    config.value = configuration.value;
    config.applyType = configuration.applyType;
    loading = true;
    // A value that is no list of date-times gives invalid ones, which the edits ignore.
    const QVariantList pair = configuration.value.toList();
    ui->dtEdtStart->setDateTime(pair.value(0).toDateTime());
    ui->dtEdtEnd->setDateTime(pair.value(1).toDateTime());
    loading = false;
}

void FilterConfigDateAndTime::setTitle(QString title)
{
    ui->groupBar->setTitle(title);
}

void FilterConfigDateAndTime::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

#include "moc_FilterConfigDateAndTime.cpp"
