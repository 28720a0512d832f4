#include "widgets/WifiValidator.h"

WifiValidator::WifiValidator(QObject* parent, const int& minLength, const int& maxLength)
    : QValidator(parent), itsMinLength(minLength), itsMaxLength(maxLength)
{
    if (forbiddenCharacters().isEmpty())
        forbiddenCharacters() = {QLatin1Char('"'), QLatin1Char('\\'), QLatin1Char('('), QLatin1Char(')')};
}

QList<QChar>& WifiValidator::forbiddenCharacters()
{
    static QList<QChar> characters;
    return characters;
}

void WifiValidator::setForbiddenCharacters(const QList<QChar>& characters)
{
    forbiddenCharacters() = characters;
}

QValidator::State WifiValidator::validate(QString& input, int& pos) const
{
    if (input.isEmpty())
        return Intermediate;
    const QChar examined = pos >= 0 && pos < input.size() ? input.at(pos) : input.at(input.size() - 1);
    if (examined.unicode() <= 32 || examined.unicode() >= 128 || forbiddenCharacters().contains(examined))
        return Invalid;
    if (input.size() < itsMinLength)
        return Intermediate;
    return input.size() <= itsMaxLength ? Acceptable : Intermediate;
}
