// AlphaNumericMinimumValidator: ASCII letters and digits only, at least the minimum length to be Acceptable
// (shorter, and the empty text: Intermediate).
// GUI thread only.
#pragma once

#include <QRegExpValidator>

class AlphaNumericMinimumValidator : public QRegExpValidator {
    Q_OBJECT

public:
    AlphaNumericMinimumValidator(QObject* parent, const int& minLength);

    State validate(QString& input, int& pos) const override;

private:
    int itsMinLength;
};
