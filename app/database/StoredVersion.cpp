#include "database/StoredVersion.h"

#include <QSqlQuery>

#include <limits>

bool StoredVersion::digit(const QVariant& value, uint32_t& number)
{
    // Through the text, so that an integer, a text and a real stored in the column read alike and a real with
    // a fraction is refused instead of rounded.
    bool ok = false;
    const qlonglong read = value.toString().trimmed().toLongLong(&ok, 10);
    if (!ok || read < 0 || read > static_cast<qlonglong>(std::numeric_limits<uint32_t>::max()))
        return false;
    number = static_cast<uint32_t>(read);
    return true;
}

bool StoredVersion::digits(const QSqlQuery& query, uint32_t (&numbers)[4])
{
    for (int i = 0; i < 4; ++i)
        if (!digit(query.value(i), numbers[i]))
            return false;
    return true;
}

int StoredVersion::packed(const uint32_t (&numbers)[4])
{
    constexpr uint32_t largestFirst = (static_cast<uint32_t>(std::numeric_limits<int>::max()) - 999) / 1000;
    if (numbers[0] > largestFirst || numbers[1] > 9 || numbers[2] > 9 || numbers[3] > 9)
        return kNotAVersion;
    return static_cast<int>(numbers[0] * 1000 + numbers[1] * 100 + numbers[2] * 10 + numbers[3]);
}
