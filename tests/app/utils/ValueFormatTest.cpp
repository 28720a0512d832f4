// The texts of curve values: the number of decimals of each kind chosen by the size of the value.
#include "utils/ValueFormat.h"

#include <gtest/gtest.h>

#include <functional>

namespace valueformattest {

// The std::function member lets one table hold the formatters of all kinds. The kind is there for
// the failure message only.
struct FormatCase {
    const char* kind;
    std::function<QString(double)> format;
    double value;
    const char* text;
};

TEST(ValueFormat, DecimalsBySizeOfValue)
{
    // The decimals follow the rounded size, not the raw one. A torque of 9.9994 stays "9.999", but
    // 9.9996 rounds up to 10 and loses a decimal: "10.00". A speed of 9.996 likewise becomes "10".
    // The sign does not count: -3.456 keeps two decimals as 3.456 would. A torque of 0.0009 shows
    // as "0.000", not rounded up to 0.001.
    const FormatCase cases[] = {
        {"time", ValueFormat::formatTimeValue, 1.23456, "1.235"},
        {"time", ValueFormat::formatTimeValue, 99.9996, "100.00"},
        {"time", ValueFormat::formatTimeValue, 123.456, "123.46"},
        {"angle", ValueFormat::formatAngleValue, 999.94, "999.9"},
        {"angle", ValueFormat::formatAngleValue, 999.96, "1000"},
        {"angle", ValueFormat::formatAngleValue, -12.34, "-12.3"},
        {"torque", ValueFormat::formatTorqueValue, 0.0009, "0.000"},
        {"torque", ValueFormat::formatTorqueValue, 9.9994, "9.999"},
        {"torque", ValueFormat::formatTorqueValue, 9.9996, "10.00"},
        {"torque", ValueFormat::formatTorqueValue, 150.24, "150.2"},
        {"current", ValueFormat::formatCurrentValue, 99.9994, "100.0"},
        {"current", ValueFormat::formatCurrentValue, 99.9996, "100"},
        {"current", ValueFormat::formatCurrentValue, 12.34, "12.3"},
        {"speed", ValueFormat::formatSpeedValue, 9.994, "9.99"},
        {"speed", ValueFormat::formatSpeedValue, 9.996, "10"},
        {"speed", ValueFormat::formatSpeedValue, -3.456, "-3.46"},
        {"speed", ValueFormat::formatSpeedValue, -1500.4, "-1500"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(c.format(c.value), QString::fromLatin1(c.text)) << c.kind << " " << c.value;
}

} // namespace valueformattest
