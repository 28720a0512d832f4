#include "widgets/AlphaNumericMinimumValidator.h"

AlphaNumericMinimumValidator::AlphaNumericMinimumValidator(QObject* parent, const int& minLength)
    : QRegExpValidator(QRegExp(QStringLiteral("[0-9A-Za-z]*"), Qt::CaseSensitive, QRegExp::RegExp), parent),
      itsMinLength(minLength)
{
}

QValidator::State AlphaNumericMinimumValidator::validate(QString& input, int& pos) const
{
    if (input.isEmpty())
        return Intermediate;
    const State state = QRegExpValidator::validate(input, pos);
    if (state == Invalid)
        return Invalid;
    return input.size() < itsMinLength ? Intermediate : state;
}

#include "moc_AlphaNumericMinimumValidator.cpp"
