/*
 * Orders names by the integers that follow their common start, and tests a value against a
 * filter's set of integers.
 */
#include "utils/NaturalOrder.h"

#include <algorithm>

bool naturalLessThan(const QString& a, const QString& b)
{
    const int shorter = std::min(a.size(), b.size());
    int position = 0;
    while (position < shorter && a.at(position) == b.at(position))
        ++position;
    // "Profile 9" and "Profile 10" part at position 8, and 9 < 10 puts the first before the
    // second. When one text is the start of the other, the plain comparison below puts the shorter
    // first.
    if (position > 0 && position < shorter) {
        bool firstIsNumber = false;
        bool secondIsNumber = false;
        const int first = a.midRef(position).toInt(&firstIsNumber);
        const int second = b.midRef(position).toInt(&secondIsNumber);
        if (firstIsNumber && secondIsNumber)
            return first < second;
    }
    return a < b;
}

bool filterIntInList(const QVariant& value, QMap<QString, QVariant>& parameters)
{
    int number = 0;
    if (value.type() == QVariant::List) {
        const QVariantList list = value.toList();
        if (list.isEmpty())
            return false;
        number = list.first().toInt();
    } else {
        number = value.toInt();
    }
    // Only the parameter values count, not their keys; with no parameters nothing passes.
    for (auto parameter = parameters.cbegin(); parameter != parameters.cend(); ++parameter)
        if (parameter->toInt() == number)
            return true;
    return false;
}
