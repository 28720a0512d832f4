/*
 * Keeps two states apart: the condition being typed, in filter, and the text in force, in
 * appliedValue. Typing changes the first and emits nothing; onApply copies the text into the
 * second and emits the condition. onReset, resetFilter and an onInit with empty text clear the
 * second, and save and showCurrentFilter read it alone.
 */
#include "filtermenus/FilterIdentifierMenu.h"

#include "filtermenus/FilterIdentifierMenuForm.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Wraps the text for LIKE: "ab" becomes "%ab%", and an empty text becomes "%%".
QString identifierMenuPattern(const QString& text)
{
    return QLatin1Char('%') + text + QLatin1Char('%');
}

} // namespace

FilterIdentifierMenu::FilterIdentifierMenu(const Enum_ProfileColumn& eColumn, QWidget* parent)
    : FilterSubMenuWithApply(eColumn, parent), ui(new FilterIdentifierMenuForm)
{
    ui->setupUi(this);
    filter.match = filterContainsText;
    filter.values[QStringLiteral("Value")] = identifierMenuPattern(ui->lEdtStrContained->text());
    filter.operators[QStringLiteral("Value")] = QStringLiteral(" LIKE ");
    connect(ui->lEdtStrContained, &QLineEdit::textChanged, this, &FilterIdentifierMenu::onSetText);
    connect(ui->pBtnApply, &QPushButton::clicked, this, [this]() { onApply(); });
    connect(ui->pBtnReset, &QPushButton::clicked, this, [this]() { onReset(); });
}

FilterIdentifierMenu::~FilterIdentifierMenu()
{
    delete ui;
}

// Follows each change of the field, also one made by setText. An empty text cannot be applied from
// the button.
void FilterIdentifierMenu::onSetText(QString text)
{
    filter.values[QStringLiteral("Value")] = identifierMenuPattern(text);
    ui->pBtnApply->setEnabled(!text.isEmpty());
}

void FilterIdentifierMenu::onApply()
{
    appliedValue = ui->lEdtStrContained->text();
    ui->pBtnReset->setEnabled(true);
    emit showFilterText(ui->lEdtStrContained->text());
    emit applyFilter(eColumn, filter);
    emit filterApplied(true);
}

// Withdraws the filter but leaves the typed text and its condition, so Apply can put the same
// filter back.
void FilterIdentifierMenu::onReset()
{
    ui->pBtnReset->setEnabled(false);
    appliedValue = QVariant();
    emit showFilterText(QString());
    emit removeFilter(eColumn);
    emit filterApplied(false);
}

// Unlike onReset, also empties the field. removeFilter is emitted in either case; bNotify decides
// only about filterApplied.
void FilterIdentifierMenu::resetFilter(bool bNotify)
{
    // Set explicitly because setText emits no textChanged when the field is already empty, and
    // onSetText would then not run.
    ui->pBtnApply->setEnabled(false);
    ui->pBtnReset->setEnabled(false);
    appliedValue = QVariant();
    ui->lEdtStrContained->setText(QString());
    emit showFilterText(QString());
    emit removeFilter(eColumn);
    if (bNotify)
        emit filterApplied(false);
}

void FilterIdentifierMenu::showCurrentFilter()
{
    if (appliedValue.isValid())
        emit showFilterText(appliedValue.toString());
}

// Restores a saved text as if it had been applied. bEmit governs applyFilter and removeFilter
// only; the button text and filterApplied are signalled either way. An empty text means no filter.
void FilterIdentifierMenu::onInit(const struct_FilterConfiguration& config, bool bEmit)
{
    const QString text = config.value.toString();
    ui->lEdtStrContained->setText(text);
    filter.values[QStringLiteral("Value")] = identifierMenuPattern(ui->lEdtStrContained->text());
    ui->pBtnApply->setEnabled(!text.isEmpty());
    ui->pBtnReset->setEnabled(!text.isEmpty());
    if (text.isEmpty()) {
        appliedValue = QVariant();
        emit showFilterText(QString());
        if (bEmit)
            emit removeFilter(eColumn);
        emit filterApplied(false);
        return;
    }
    appliedValue = text;
    emit showFilterText(ui->lEdtStrContained->text());
    if (bEmit)
        emit applyFilter(eColumn, filter);
    emit filterApplied(true);
}

// Saves the applied text, not the typed one: with "ab" applied and "abc" typed but not applied,
// "ab" is saved. Without an applied filter the value is an empty text and bActive is false.
struct_FilterConfiguration FilterIdentifierMenu::save(bool& bActive)
{
    struct_FilterConfiguration config;
    config.value = appliedValue.isValid() ? appliedValue.toString() : QString();
    config.applyType = FILTER_APPLY_RESULT;
    config.valuesType = ARG_TEXT;
    bActive = appliedValue.isValid();
    return config;
}

void FilterIdentifierMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    FilterSubMenuWithApply::changeEvent(event);
}

// Must stay in step with the condition the constructor and onSetText build, so that a stored text
// filters like a typed one. A null value gives "%%".
Filter FilterIdentifierMenu::createFilter(const QVariant& value)
{
    Filter result;
    result.match = filterContainsText;
    result.operators[QStringLiteral("Value")] = QStringLiteral(" LIKE ");
    result.values[QStringLiteral("Value")] = identifierMenuPattern(value.toString());
    return result;
}

#include "moc_FilterIdentifierMenu.cpp"
