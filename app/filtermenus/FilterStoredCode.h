// Reading a stored choice code of a filter: the settings database gives a stored number back as SQLite holds
// it, as text ("-1", "2.0"), as an integer or as a double; each reads as the nearest integer. A value that is
// no number reads as 0 and reports it through ok.
// Thread-safe: no state.
#pragma once

#include <QString>
#include <QVariant>

#include <cmath>
#include <limits>

namespace FilterStoredCode {

inline int read(const QVariant& value, bool* ok = nullptr)
{
    bool isNumber = false;
    const double number = value.toString().trimmed().toDouble(&isNumber);
    isNumber = isNumber && std::isfinite(number) && number >= double(std::numeric_limits<int>::min())
               && number <= double(std::numeric_limits<int>::max());
    if (ok)
        *ok = isNumber;
    return isNumber ? int(std::lround(number)) : 0;
}

} // namespace FilterStoredCode
