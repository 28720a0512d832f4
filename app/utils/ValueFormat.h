// ValueFormat: the texts of curve values as the curve windows show them, one function per kind of value, each
// choosing its number of decimals by the size of the value ('f' format, C locale).
// Thread-safe: static functions without state.
#pragma once

#include <QString>

class ValueFormat {
public:
    // Three decimals when the value rounded to three decimals is below 100, otherwise two.
    static QString formatTimeValue(double value);
    // One decimal when the value rounded to one decimal is below 1000, otherwise none.
    static QString formatAngleValue(double value);
    // TorqueUnit::formatDoubleAdaptive with precision 3.
    static QString formatTorqueValue(double value);
    // One decimal when the value rounded to three decimals is below 100, otherwise none.
    static QString formatCurrentValue(double value);
    // "-" for a negative value, then the magnitude with two decimals when, rounded to two decimals, it is below
    // 10, otherwise with none.
    static QString formatSpeedValue(double value);
};
