#include "filtermenus/FilterConfigNumber.h"

#include "filtermenus/FilterConfigNumberForm.h"
#include "filtermenus/FilterNumberMenu.h"
#include "filtermenus/GroupBar.h"
#include "filtermenus/StoredNumber.h"
#include "widgets/HelpButton.h"

#include <QEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStringList>

FilterConfigNumber::FilterConfigNumber(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterConfigInterface(eColumn, parent), ui(new FilterConfigNumberForm)
{
    ui->setupUi(this);
    ui->pBtnHelp->hide();
    ui->groupBar->setChecked(true);
    ui->groupBar->setOpen(true);
    connect(ui->groupBar, &GroupBar::opened, ui->wdgContainer, &QWidget::setVisible);
    connect(ui->groupBar, &GroupBar::checked, this, &FilterConfigNumber::onApply);
    connect(ui->lEdtResults, &QLineEdit::textChanged, this, &FilterConfigNumber::onNumbersEditFinished);
    ui->lEdtResults->setValidator(new QRegularExpressionValidator(QRegularExpression(entryPattern()), ui->lEdtResults));

    config.valuesType = ARG_TEXT;
    if (eColumn == PROFILE_COL_STEP)
        config.applyType = FILTER_APPLY_STEP;
    else if (eColumn == PROFILE_COL_SPINDLE)
        config.applyType = FILTER_APPLY_TOOL;
    else
        config.applyType = FILTER_APPLY_RESULT;
}

FilterConfigNumber::~FilterConfigNumber()
{
    delete ui;
}

QString FilterConfigNumber::entryPattern()
{
    // The number menu's grammar: a configuration takes what the menu takes.
    return QString::fromLatin1(FilterNumberMenu::entryPattern());
}

QVariant FilterConfigNumber::conditionValue(const QString& text)
{
    // A range (the "-" comes first, as the filters read it) keeps its two parts, the open end included.
    if (text.contains(QLatin1Char('-'))) {
        const QString range = text.trimmed();
        return range.startsWith(QLatin1Char('-')) ? QVariant() : QVariant(range);
    }
    QStringList parts;
    for (const QString& part : text.split(QLatin1Char(';'))) {
        const QString number = part.trimmed();
        if (!number.isEmpty())
            parts << number;
    }
    return parts.isEmpty() ? QVariant() : QVariant(parts.join(QLatin1Char(';')));
}

QString FilterConfigNumber::entryText(const QVariant& value)
{
    const QString text = value.toString();
    int number = 0;
    if (text.contains(QLatin1Char('.')) && StoredNumber::wholeNumber(value, number))
        return QString::number(number);
    return text;
}

void FilterConfigNumber::onNumbersEditFinished()
{
    if (loading)
        return;
    config.value = conditionValue(ui->lEdtResults->text());
    emit sg_filterValueChanged(config, eColumn);
}

void FilterConfigNumber::onApply(bool bApply)
{
    ui->groupBar->canOpen(bApply);
    if (!loading)
        emit applied(bApply, eColumn);
}

void FilterConfigNumber::setConfiguration(const struct_FilterConfiguration& configuration)
{
    config.value = configuration.value;
    config.applyType = configuration.applyType;
    loading = true;
    ui->lEdtResults->setText(entryText(configuration.value));
    loading = false;
}

void FilterConfigNumber::setTitle(QString title)
{
    ui->groupBar->setTitle(title);
}

void FilterConfigNumber::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

#include "moc_FilterConfigNumber.cpp"
