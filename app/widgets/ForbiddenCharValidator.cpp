/*
 * Settles the empty text first, then the typed character, and leaves the length to lengthState(),
 * so that a listed character is refused at any length.
 */
#include "widgets/ForbiddenCharValidator.h"

ForbiddenCharValidator::ForbiddenCharValidator(const QList<QChar>& characters, int minLength, int maxLength,
                                               QObject* parent)
    : CharacterListValidator(characters, minLength, maxLength, parent)
{
}

QValidator::State ForbiddenCharValidator::validate(QString& input, int& pos) const
{
    if (input.isEmpty())
        return Acceptable;
    if (typedCharacterListed(input, pos, true))
        return Invalid;
    return lengthState(input);
}

#include "moc_ForbiddenCharValidator.cpp"
