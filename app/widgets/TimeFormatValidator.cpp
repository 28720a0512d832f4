/*
 * Hands the time letters to FormatLettersValidator, whose checking is used unchanged.
 */
#include "widgets/TimeFormatValidator.h"

TimeFormatValidator::TimeFormatValidator(QObject* parent) : FormatLettersValidator(QByteArrayLiteral("hmsHMS"), parent)
{
}

#include "moc_TimeFormatValidator.cpp"
