// StoredVersion: the four numbers of a database's version as BDDVersion_table keeps them (vers_firstDigit to
// vers_fourthDigit), read from a file that may come from anywhere. A number is taken only when it is a whole
// decimal number from 0 to 4294967295; a negative, fractional, non-numeric or larger value makes the version
// no version at all (never a small or "older" one that would send the file through a conversion).
// Thread-safe: functions without state.
#pragma once

#include <QVariant>

#include <cstdint>

class QSqlQuery;

class StoredVersion {
public:
    // What packed gives for digits that do not make a version of that form.
    static constexpr int kNotAVersion = -1;

    // One stored number; false when it is not a whole number from 0 to 4294967295.
    static bool digit(const QVariant& value, uint32_t& number);
    // The four numbers of the query's current row, columns 0 to 3; false when one of them is no number.
    static bool digits(const QSqlQuery& query, uint32_t (&numbers)[4]);
    // The version as one number, first * 1000 + second * 100 + third * 10 + fourth (1.0.0.9 gives 1009):
    // kNotAVersion unless the second to fourth numbers are single digits and the whole fits an int.
    static int packed(const uint32_t (&numbers)[4]);
};
