#include "utilities/NumberFunctions.h"

#include <cmath>

double roundHalfUpToDecimals(double value, int32_t decimals)
{
    if (decimals < 0 || value == 0.0)
        return 0.0;
    static const double kScale[5] = {10.0, 100.0, 1000.0, 10000.0, 100000.0};
    static const double kStep[5] = {1.0, 0.1, 0.01, 0.001, 0.0001};
    double scale;
    double step;
    if (decimals <= 4) {
        scale = kScale[decimals];
        step = kStep[decimals];
    } else {
        scale = std::pow(10.0, static_cast<double>(decimals) + 1.0);
        step = 1.0 / std::pow(10.0, decimals);
    }
    return std::floor((value * scale + 5.0) * 0.1) * step;
}

uint32_t decimalsForMagnitude(double value)
{
    if (value <= 0.0)
        return 2;
    if (value < 10.0)
        return 3;
    if (value < 100.0)
        return 2;
    if (value < 1000.0)
        return 1;
    return 0;
}

bool isInEnumRange(int32_t lower, int32_t upper, int32_t value, const char* /*enumName*/)
{
    return lower < value && value < upper;
}

bool isAlmostEqual(double a, double b, double tolerance)
{
    return std::fabs(a - b) < tolerance;
}

bool isLowerThan(double a, double b, double tolerance)
{
    return a + tolerance <= b;
}

bool isLowerOrEqual(double a, double b, double tolerance)
{
    return a < b + tolerance;
}

bool isGreaterThan(double a, double b, double tolerance)
{
    return a >= b + tolerance;
}

bool isGreaterOrEqual(double a, double b, double tolerance)
{
    return a + tolerance > b;
}

bool isGreaterWithTolerance(double a, double b, double tolerance)
{
    return std::isnan(a) || std::isnan(b) || isGreaterThan(a, b, tolerance);
}

bool isLessWithTolerance(double a, double b, double tolerance)
{
    return std::isnan(a) || std::isnan(b) || isLowerThan(a, b, tolerance);
}

bool leadingVersionNumber(const std::string& piece, uint16_t& number)
{
    uint32_t value = 0;
    for (char c : piece) {
        if (c < '0' || c > '9')
            break;
        value = value * 10u + static_cast<uint32_t>(c - '0');
        if (value > 0xFFFFu)
            return false;
    }
    number = static_cast<uint16_t>(value);
    return true;
}
