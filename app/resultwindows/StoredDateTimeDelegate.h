// StoredDateTimeDelegate: shows a date-time as the results database stores it (ISO text in UTC, as the storage
// writes it) in local time in the settings' date-time form, as the other result views show dates; any other
// value as the standard delegate does.
// GUI thread only (shownText: pure, thread-safe).
#pragma once

#include <QString>
#include <QStyledItemDelegate>

class StoredDateTimeDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit StoredDateTimeDelegate(QObject* parent = nullptr);

    // The stored date-time in local time in dateTimeFormat; empty when stored is no date-time.
    static QString shownText(const QString& stored, const QString& dateTimeFormat);

    QString displayText(const QVariant& value, const QLocale& locale) const override;
};
