#include "widgets/MinimumCharValidator.h"

MinimumCharValidator::MinimumCharValidator(int minLength, QObject* parent) : QValidator(parent), itsMinLength(minLength)
{
}

QValidator::State MinimumCharValidator::validate(QString& input, int&) const
{
    if (input.size() < itsMinLength) {
        emit minSizeReached();
        return Invalid;
    }
    return Acceptable;
}

#include "moc_MinimumCharValidator.cpp"
