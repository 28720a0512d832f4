// UINTValidator: an unsigned whole number of a width: code 0 64 bits, 1 32 bits, 2 16 bits, 3 8 bits; with any
// other code every text but the empty one is Invalid. The empty text is Acceptable.
// GUI thread only.
#pragma once

#include <QValidator>

class UINTValidator : public QValidator {
    Q_OBJECT

public:
    UINTValidator(const int& widthCode, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

private:
    int itsWidthCode;
};
