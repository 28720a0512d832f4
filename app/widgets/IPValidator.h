// IPValidator: an address judged by the given expression.
// GUI thread only.
#pragma once

#include <QRegExpValidator>

class IPValidator : public QRegExpValidator {
    Q_OBJECT

public:
    explicit IPValidator(const QRegExp& expression, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};
