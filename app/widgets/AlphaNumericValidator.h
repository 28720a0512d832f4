// AlphaNumericValidator: ASCII letters and digits only; the empty text is Acceptable or Intermediate as the
// constructor says.
// GUI thread only.
#pragma once

#include <QRegExpValidator>

class AlphaNumericValidator : public QRegExpValidator {
    Q_OBJECT

public:
    AlphaNumericValidator(QObject* parent, bool allowEmpty);

    State validate(QString& input, int& pos) const override;

private:
    bool itsAllowEmpty;
};
