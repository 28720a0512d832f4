// Number functions of the model: rounding halves upwards, decimals by magnitude, the enumeration range check,
// the comparisons with a tolerance and the numbers of version texts. Thread-safe (pure functions).
#pragma once

#include <cstdint>
#include <string>

// value rounded to n decimals, halves towards plus infinity; 0 for n < 0 or value 0.
double roundHalfUpToDecimals(double value, int32_t decimals);
// Decimals to show for a value of this size: 2 (not positive), 3 (< 10), 2 (< 100), 1 (< 1000), 0.
uint32_t decimalsForMagnitude(double value);
// lower < value < upper; the name is the enumeration's, for the caller's reading-error message.
bool isInEnumRange(int32_t lower, int32_t upper, int32_t value, const char* enumName);

bool isAlmostEqual(double a, double b, double tolerance);
bool isLowerThan(double a, double b, double tolerance);
bool isLowerOrEqual(double a, double b, double tolerance);
bool isGreaterThan(double a, double b, double tolerance);
bool isGreaterOrEqual(double a, double b, double tolerance);

// The comparisons of the coherence checks: as isGreaterThan and isLowerThan, and also true when either operand
// is a NaN, so that a value that is not a number never passes a bound.
bool isGreaterWithTolerance(double a, double b, double tolerance);
bool isLessWithTolerance(double a, double b, double tolerance);

// The leading decimal digits of a piece of a version text (0 when it starts with none) as a 16-bit number;
// false when they pass 65535, so that a number too large is never cut to a smaller one.
bool leadingVersionNumber(const std::string& piece, uint16_t& number);
