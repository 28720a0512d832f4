#include "widgets/ForbiddenCharValidator.h"

ForbiddenCharValidator::ForbiddenCharValidator(const QList<QChar>& characters, int minLength, int maxLength,
                                               QObject* parent)
    : QValidator(parent), itsCharacters(characters), itsMinLength(minLength), itsMaxLength(maxLength)
{
}

QValidator::State ForbiddenCharValidator::validate(QString& input, int& pos) const
{
    if (input.isEmpty())
        return Acceptable;
    if (pos > 0 && pos <= input.size() && itsCharacters.contains(input.at(pos - 1)))
        return Invalid;
    if (itsMinLength != -1 && input.size() < itsMinLength)
        return Intermediate;
    if (itsMaxLength != -1 && input.size() > itsMaxLength)
        return Intermediate;
    return Acceptable;
}
