// MacAddressTrackingSystemValidator: a MAC address of the tracking system, judged by the given expression; the
// text given with it (a hint for the user) is kept.
// GUI thread only.
#pragma once

#include <QRegExpValidator>

class MacAddressTrackingSystemValidator : public QRegExpValidator {
    Q_OBJECT

public:
    MacAddressTrackingSystemValidator(const QString& text, const QRegExp& expression, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
    const QString& text() const { return itsText; }

private:
    QString itsText;
};
