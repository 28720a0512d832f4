/*
 * Judges a text by what is left once its spaces are removed, working on a copy so that the field's
 * own text stays untouched.
 */
#include "widgets/DontStartBySpaceAndNotNull.h"

DontStartBySpaceAndNotNull::DontStartBySpaceAndNotNull(QObject* parent) : QValidator(parent) {}

QValidator::State DontStartBySpaceAndNotNull::validate(QString& input, int& pos) const
{
    if (pos == 0 && !input.isEmpty() && input.at(0) == QLatin1Char(' '))
        return Invalid;
    QString rest = input;
    rest.remove(QLatin1Char(' '));
    return rest.isEmpty() ? Invalid : Acceptable;
}

#include "moc_DontStartBySpaceAndNotNull.cpp"
