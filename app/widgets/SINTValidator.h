// SINTValidator: a signed whole number of a width: code 0 32 bits, 1 16 bits, 2 8 bits; with any other code every
// text but the empty one and "-" is Invalid. The empty text is Acceptable, a lone "-" Intermediate.
// GUI thread only.
#pragma once

#include <QValidator>

class SINTValidator : public QValidator {
    Q_OBJECT

public:
    SINTValidator(const int& widthCode, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

private:
    int itsWidthCode;
};
