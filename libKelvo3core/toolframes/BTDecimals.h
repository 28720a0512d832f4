// BTDecimals: the two decimal rules of the battery-tool frame codecs: how many decimals a tool's torques are
// shown with, and the half-up rounding that the curve codecs apply before a value is stored as a float.
// Stateless: thread-safe.
#pragma once

#include <cmath>
#include <cstdint>

class BTDecimals {
public:
    BTDecimals() = delete;

    // 2 for a magnitude of 0 or less, 3 below 10, 2 below 100, 1 below 1000, else 0.
    static uint32_t getDisplayDecimals(double magnitude)
    {
        if (magnitude <= 0.0)
            return 2;
        if (magnitude < 10.0)
            return 3;
        if (magnitude < 100.0)
            return 2;
        if (magnitude < 1000.0)
            return 1;
        return 0;
    }

    // Half-up rounding to n decimals: floor((value * 10^(n+1) + 5) * 0.1) * 10^-n; 0 for n < 0 or a value of 0.
    static double roundToDecimals(double value, int32_t decimals)
    {
        if (decimals < 0 || value == 0.0)
            return 0.0;
        return std::floor((value * std::pow(10.0, decimals + 1) + 5.0) * 0.1) * std::pow(10.0, -decimals);
    }
};
