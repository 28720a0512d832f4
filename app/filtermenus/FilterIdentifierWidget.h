// FilterIdentifierWidget: an embeddable "contains" filter under a text key chosen by its owner (the
// controllers tree menu gives each name page its item key). Applying emits the key and a copy of the
// condition ("%" + text + "%" under "Value", " LIKE ", filterContainsText); resetting emits the key alone.
// The text stays a value: whoever receives the condition binds it.
// Loop thread only.
#pragma once

#include "filters/Filter.h"

#include <QString>
#include <QVariant>
#include <QWidget>

class FilterIdentifierWidgetForm;

class FilterIdentifierWidget : public QWidget {
    Q_OBJECT

public:
    explicit FilterIdentifierWidget(QWidget* parent = nullptr);
    ~FilterIdentifierWidget() override;

    void setKey(const QString& key) { m_sKey = key; }
    QString key() const { return m_sKey; }
    const Filter& condition() const { return m_filter; }
    QVariant lastAppliedValue() const { return m_appliedValue; }
    const FilterIdentifierWidgetForm* form() const { return ui; }

signals:
    void filterApplied(bool bApplied);
    void applyFilter(QString key, Filter filter);
    void removeFilter(QString key);
    void updateFilter(QString key, Filter filter);
    void showFilterText(QString sText);

public slots:
    void onApply();
    void onReset();
    void onSetText(QString text);

protected:
    void changeEvent(QEvent* event) override;

private:
    FilterIdentifierWidgetForm* ui;
    Filter m_filter;
    QString m_sKey;
    QVariant m_appliedValue;
};
