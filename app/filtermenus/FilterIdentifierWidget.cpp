#include "filtermenus/FilterIdentifierWidget.h"

#include "filtermenus/FilterIdentifierWidgetForm.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString identifierWidgetPattern(const QString& text)
{
    return QLatin1Char('%') + text + QLatin1Char('%');
}

} // namespace

FilterIdentifierWidget::FilterIdentifierWidget(QWidget* parent) : QWidget(parent), ui(new FilterIdentifierWidgetForm)
{
    ui->setupUi(this);
    m_filter.values[QStringLiteral("Value")] = identifierWidgetPattern(ui->lEdtStrContained->text());
    m_filter.operators[QStringLiteral("Value")] = QStringLiteral(" LIKE ");
    m_filter.match = filterContainsText;
    connect(ui->lEdtStrContained, &QLineEdit::textChanged, this, &FilterIdentifierWidget::onSetText);
    connect(ui->pBtnApply, &QPushButton::clicked, this, [this]() { onApply(); });
    connect(ui->pBtnReset, &QPushButton::clicked, this, [this]() { onReset(); });
}

FilterIdentifierWidget::~FilterIdentifierWidget()
{
    delete ui;
}

void FilterIdentifierWidget::onSetText(QString text)
{
    m_filter.values[QStringLiteral("Value")] = identifierWidgetPattern(text);
    ui->pBtnApply->setEnabled(!text.isEmpty());
}

void FilterIdentifierWidget::onApply()
{
    m_appliedValue = ui->lEdtStrContained->text();
    ui->pBtnReset->setEnabled(true);
    emit showFilterText(ui->lEdtStrContained->text());
    emit applyFilter(m_sKey, m_filter);
    emit filterApplied(true);
}

void FilterIdentifierWidget::onReset()
{
    ui->pBtnReset->setEnabled(false);
    m_appliedValue = QVariant();
    emit showFilterText(QString());
    emit removeFilter(m_sKey);
    emit filterApplied(false);
}

void FilterIdentifierWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
