#include "filtermenus/FilterConfigTime.h"

#include "filtermenus/FilterConfigTimeForm.h"
#include "filtermenus/GroupBar.h"
#include "settings/Settings.h"

#include <QEvent>
#include <QTimeEdit>

namespace {

// The current time as a time edit showing seconds shows it, and as the settings store it.
QTime filterConfigTimeNow()
{
    const QTime now = QTime::currentTime();
    return QTime(now.hour(), now.minute(), now.second());
}

} // namespace

FilterConfigTime::FilterConfigTime(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterConfigInterface(eColumn, parent), ui(new FilterConfigTimeForm)
{
    ui->setupUi(this);
    ui->groupBar->setChecked(true);
    ui->groupBar->setOpen(true);
    ui->tEdtStart->setTime(filterConfigTimeNow());
    ui->tEdtEnd->setTime(filterConfigTimeNow());
    Settings* settings = Settings::getInstance();
    ui->tEdtStart->setDisplayFormat(settings->getTimeFormat());
    ui->tEdtEnd->setDisplayFormat(settings->getTimeFormat());

    connect(ui->groupBar, &GroupBar::opened, ui->wdgContainer, &QWidget::setVisible);
    connect(ui->groupBar, &GroupBar::checked, this, &FilterConfigTime::onApply);
    connect(ui->tEdtEnd, &QTimeEdit::timeChanged, this, &FilterConfigTime::setTimeEnd);
    connect(ui->tEdtStart, &QTimeEdit::timeChanged, this, &FilterConfigTime::setTimeStart);
    connect(settings, &SoftSettings::timeFormatChanged, this, &FilterConfigTime::onTimeFormatChanged);

    config.valuesType = ARG_TIME_INTERVAL;
    config.applyType = FILTER_APPLY_RESULT;
    // What the edits show: two null times would be stored as a filter that no result passes.
    config.value = QVariantList{ui->tEdtStart->time(), ui->tEdtEnd->time()};
}

FilterConfigTime::~FilterConfigTime()
{
    delete ui;
}

void FilterConfigTime::reportTimes()
{
    config.value = QVariantList{ui->tEdtStart->time(), ui->tEdtEnd->time()};
    emit sg_filterValueChanged(config, eColumn);
}

void FilterConfigTime::setTimeStart(QTime time)
{
    if (loading)
        return;
    loading = true;
    if (ui->tEdtEnd->time() < time)
        ui->tEdtEnd->setTime(time);
    loading = false;
    reportTimes();
}

void FilterConfigTime::setTimeEnd(QTime time)
{
    if (loading)
        return;
    loading = true;
    if (time < ui->tEdtStart->time())
        ui->tEdtStart->setTime(time);
    loading = false;
    reportTimes();
}

void FilterConfigTime::onTimeFormatChanged(QString format)
{
    ui->tEdtStart->setDisplayFormat(format);
    ui->tEdtEnd->setDisplayFormat(format);
}

void FilterConfigTime::onApply(bool bApply)
{
    ui->groupBar->canOpen(bApply);
    if (!loading)
        emit applied(bApply, eColumn);
}

void FilterConfigTime::setConfiguration(const struct_FilterConfiguration& configuration)
{
    config.value = configuration.value;
    config.applyType = configuration.applyType;
    loading = true;
    // A value that is no list of two times leaves the edits as they are for the items it lacks (a time edit
    // ignores an invalid time); a stored text "hh:mm:ss" reads as its time.
    const QVariantList times = config.value.toList();
    ui->tEdtStart->setTime(times.value(0).toTime());
    ui->tEdtEnd->setTime(times.value(1).toTime());
    loading = false;
}

void FilterConfigTime::setTitle(QString title)
{
    ui->groupBar->setTitle(title);
}

void FilterConfigTime::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    FilterConfigInterface::changeEvent(event);
}

#include "moc_FilterConfigTime.cpp"
