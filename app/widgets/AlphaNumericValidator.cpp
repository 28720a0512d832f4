#include "widgets/AlphaNumericValidator.h"

AlphaNumericValidator::AlphaNumericValidator(QObject* parent, bool allowEmpty)
    : QRegExpValidator(QRegExp(QStringLiteral("[0-9A-Za-z]*"), Qt::CaseSensitive, QRegExp::RegExp), parent),
      itsAllowEmpty(allowEmpty)
{
}

QValidator::State AlphaNumericValidator::validate(QString& input, int& pos) const
{
    if (input.isEmpty())
        return itsAllowEmpty ? Acceptable : Intermediate;
    return QRegExpValidator::validate(input, pos);
}

#include "moc_AlphaNumericValidator.cpp"
