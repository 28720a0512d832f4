// FilterConfigValues: how the configuration widgets read a stored value back. The settings database keeps the
// values as text, so a code comes back as "-1" or, when it was written as a number, as "2.0"; both read as the
// integer they stand for.
// Not thread-safe: plain functions.
#pragma once

#include <QString>
#include <QVariant>

#include <climits>
#include <cmath>

namespace FilterConfigValues {

// The whole number a stored value stands for (an int, "-1", "2.0"); false for anything else (an invalid
// value, a text that is no number, a fraction, a number out of the int range).
inline bool storedInt(const QVariant& value, int& result)
{
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number) || number != std::floor(number) || number < double(INT_MIN)
        || number > double(INT_MAX))
        return false;
    result = static_cast<int>(number);
    return true;
}

} // namespace FilterConfigValues
