/*
 * Checks in two stages: an expression built from the digit counts of the bounds settles the form,
 * then the parts are counted and compared with the bounds.
 */
#include "widgets/IntegerListValidator.h"

#include <QStringList>

// Bounds 1 and 254 allow one to three digits a group. The comma is optional, so 1234 matches as
// two groups and is left to the range test.
IntegerListValidator::IntegerListValidator(int minimum, int maximum, int maxCount, QObject* parent)
    : QRegExpValidator(QRegExp(QStringLiteral("^(([0-9]){%1,%2},?)+$")
                                   .arg(QString::number(minimum).size())
                                   .arg(QString::number(maximum).size()),
                               Qt::CaseSensitive, QRegExp::RegExp),
                       parent),
      itsMinimum(minimum),
      itsMaximum(maximum),
      itsMaxCount(maxCount)
{
}

QValidator::State IntegerListValidator::validate(QString& input, int& pos) const
{
    const State state = QRegExpValidator::validate(input, pos);
    if (state != Acceptable)
        return state;
    // A trailing comma adds an empty part that counts: "5,6," gives three.
    const QStringList parts = input.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (itsMaxCount != -1 && parts.size() > itsMaxCount)
        return Invalid;
    for (const QString& part : parts) {
        const int value = part.toInt();
        if (value < itsMinimum || value > itsMaximum)
            return Intermediate;
    }
    return Acceptable;
}

#include "moc_IntegerListValidator.cpp"
