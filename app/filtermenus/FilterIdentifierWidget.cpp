/*
 * Offers the text filter outside the column menus, identified by m_sKey instead of a column.
 * Typing rebuilds m_filter through FilterIdentifierMenu::createFilter, so both build the same
 * condition; Apply emits it with the key, and reset emits the key for removal.
 */
#include "filtermenus/FilterIdentifierWidget.h"

#include "filtermenus/FilterIdentifierMenu.h"
#include "filtermenus/FilterIdentifierWidgetForm.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

FilterIdentifierWidget::FilterIdentifierWidget(QWidget* parent) : QWidget(parent), ui(new FilterIdentifierWidgetForm)
{
    ui->setupUi(this);
    // The identifier menu's "contains" condition.
    m_filter = FilterIdentifierMenu::createFilter(ui->lEdtStrContained->text());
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
    m_filter = FilterIdentifierMenu::createFilter(text);
    ui->pBtnApply->setEnabled(!text.isEmpty());
}

void FilterIdentifierWidget::onApply()
{
    m_appliedValue = ui->lEdtStrContained->text();
    ui->pBtnReset->setEnabled(true);
    emit showFilterText(ui->lEdtStrContained->text());
    // The key is read at this moment, so setKey has to come before the first Apply. Changing it
    // while a filter is applied would make onReset name another key than the one applied.
    emit applyFilter(m_sKey, m_filter);
    emit filterApplied(true);
}

// The field and m_filter keep the typed text, so it can be applied again.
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

#include "moc_FilterIdentifierWidget.cpp"
