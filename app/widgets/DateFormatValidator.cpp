#include "widgets/DateFormatValidator.h"

DateFormatValidator::DateFormatValidator(QObject* parent) : FormatLettersValidator(QByteArrayLiteral("dmyMY"), parent)
{
}

#include "moc_DateFormatValidator.cpp"
