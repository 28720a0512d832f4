/*
 * Judges the text by QString::toFloat(), which reads the C locale whatever the user's, so "1.5"
 * passes and "1,5" does not.
 */
#include "widgets/FLOATValidator.h"

FLOATValidator::FLOATValidator(QObject* parent) : QValidator(parent) {}

QValidator::State FLOATValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return Acceptable;
    if (input == QLatin1String("-"))
        return Intermediate;
    bool ok = false;
    input.toFloat(&ok);
    return ok ? Acceptable : Invalid;
}

#include "moc_FLOATValidator.cpp"
