// AngleValidator: angle being typed, between bottom and top: commas are turned into points in the field, then the value
// is judged as a decimal number whose decimals are limited by its size: below 1000 one, else none.
// GUI thread only.
#pragma once

#include <QDoubleValidator>

class AngleValidator : public QDoubleValidator {
    Q_OBJECT

public:
    AngleValidator(double bottom, double top, int decimals, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
    // The most decimals a value may have.
    static int maxDecimals(double value);
};
