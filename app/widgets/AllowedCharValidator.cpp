#include "widgets/AllowedCharValidator.h"

AllowedCharValidator::AllowedCharValidator(const QList<QChar>& characters, int minLength, int maxLength,
                                           QObject* parent)
    : CharacterListValidator(characters, minLength, maxLength, parent)
{
}

QValidator::State AllowedCharValidator::validate(QString& input, int& pos) const
{
    if (typedCharacterListed(input, pos, false))
        return Invalid;
    return lengthState(input);
}

#include "moc_AllowedCharValidator.cpp"
