#include "filtermenus/StoredNumber.h"

#include <QtGlobal>

#include <cmath>
#include <limits>

namespace StoredNumber {

int fromText(const QString& text, bool* ok)
{
    const QString trimmed = text.trimmed();
    bool isInt = false;
    const int asInt = trimmed.toInt(&isInt);
    if (isInt) {
        if (ok)
            *ok = true;
        return asInt;
    }
    bool isReal = false;
    const double asReal = trimmed.toDouble(&isReal);
    const bool fits = isReal && std::isfinite(asReal) && asReal >= double(std::numeric_limits<int>::min())
                      && asReal <= double(std::numeric_limits<int>::max());
    if (ok)
        *ok = fits;
    return fits ? qRound(asReal) : 0;
}

int fromValue(const QVariant& value, int fallback)
{
    bool ok = false;
    const int number = fromText(value.toString(), &ok);
    return ok ? number : fallback;
}

bool wholeNumber(const QVariant& value, int& result)
{
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number) || number != std::floor(number)
        || number < double(std::numeric_limits<int>::min()) || number > double(std::numeric_limits<int>::max()))
        return false;
    result = static_cast<int>(number);
    return true;
}

} // namespace StoredNumber
