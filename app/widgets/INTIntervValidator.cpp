/*
 * Judges the text as a whole: with bounds 10 to 99, 50 is Acceptable while 5 and 100 are Invalid.
 */
#include "widgets/INTIntervValidator.h"

INTIntervValidator::INTIntervValidator(const int& minimum, const int& maximum, QObject* parent)
    : QValidator(parent), itsMinimum(minimum), itsMaximum(maximum)
{
}

QValidator::State INTIntervValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return Acceptable;
    bool ok = false;
    const int value = input.toInt(&ok);
    // toInt also clears ok for a number too large for int.
    if (!ok || value < itsMinimum || value > itsMaximum)
        return Invalid;
    return Acceptable;
}

#include "moc_INTIntervValidator.cpp"
