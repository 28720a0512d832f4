/*
 * Gives derived validators two separate checks, one on the character before the cursor and one on
 * the length, which they combine into a verdict.
 */
#include "widgets/CharacterListValidator.h"

CharacterListValidator::CharacterListValidator(const QList<QChar>& characters, int minLength, int maxLength,
                                               QObject* parent)
    : QValidator(parent), itsCharacters(characters), itsMinLength(minLength), itsMaxLength(maxLength)
{
}

bool CharacterListValidator::typedCharacterListed(const QString& input, int pos, bool listed) const
{
    // With the cursor at 0 or past the end the answer is false for either value of listed, so
    // false for one does not imply true for the other. In "abc" with pos 3, "c" is judged.
    return pos > 0 && pos <= input.size() && itsCharacters.contains(input.at(pos - 1)) == listed;
}

QValidator::State CharacterListValidator::lengthState(const QString& input) const
{
    if (itsMinLength != -1 && input.size() < itsMinLength)
        return Intermediate;
    if (itsMaxLength != -1 && input.size() > itsMaxLength)
        return Intermediate;
    return Acceptable;
}

#include "moc_CharacterListValidator.cpp"
