#include "widgets/AllowedCharValidator.h"

AllowedCharValidator::AllowedCharValidator(const QList<QChar>& characters, int minLength, int maxLength, QObject* parent)
    : QValidator(parent), itsCharacters(characters), itsMinLength(minLength), itsMaxLength(maxLength)
{
}

QValidator::State AllowedCharValidator::validate(QString& input, int& pos) const
{
    if (!input.isEmpty() && pos > 0 && pos <= input.size() && !itsCharacters.contains(input.at(pos - 1)))
        return Invalid;
    if (itsMinLength != -1 && input.size() < itsMinLength)
        return Intermediate;
    if (itsMaxLength != -1 && input.size() > itsMaxLength)
        return Intermediate;
    return Acceptable;
}
