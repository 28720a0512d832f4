// Number functions of the model: rounding halves upwards, decimals by magnitude, the enumeration range check
// and the comparisons with a tolerance. Thread-safe (pure functions).
#pragma once

#include <cstdint>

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
