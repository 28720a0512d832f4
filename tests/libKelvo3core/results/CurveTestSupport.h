// Helpers of the curve tests: reading a step of a channel back as a vector, and building curves.
#pragma once

#include "results/Curve.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace curvetest {

typedef void (Curve::*RealStep)(double*, int32_t) const;
typedef void (Curve::*MarkerStep)(int32_t*, int32_t) const;

// The samples that a step extraction writes (a guard entry after them checks that it writes no more).
inline std::vector<double> step(const Curve& curve, RealStep get, int32_t iStep = -1)
{
    const uint32_t n = curve.getNbPointsInStep(iStep);
    std::vector<double> values(n + 1, -12345.0);
    (curve.*get)(values.data(), iStep);
    EXPECT_EQ(values[n], -12345.0) << "wrote past the step";
    values.resize(n);
    return values;
}

inline std::vector<int32_t> markers(const Curve& curve, MarkerStep get, int32_t iStep = -1)
{
    const uint32_t n = curve.getNbPointsInStep(iStep);
    std::vector<int32_t> values(n + 1, -12345);
    (curve.*get)(values.data(), iStep);
    EXPECT_EQ(values[n], -12345) << "wrote past the step";
    values.resize(n);
    return values;
}

inline std::vector<double> torque(const Curve& curve, int32_t iStep, double& rMax)
{
    const uint32_t n = curve.getNbPointsInStep(iStep);
    std::vector<double> values(n + 1, -12345.0);
    curve.getStepTorque(values.data(), iStep, rMax);
    values.resize(n);
    return values;
}

// Appends n samples whose values follow the sample number i: angle i, current i/2, overall angle i + 1000,
// speed 2i, torque i/4, torque rate -i, markers i % 7 and 100 + i, additional sensor 3i and i/8.
inline void addRamp(Curve& curve, uint32_t n, uint32_t from = 0)
{
    for (uint32_t i = from; i < from + n; ++i) {
        const double x = i;
        curve.addCurvePoint(x, x / 2, x + 1000, 2 * x, x / 4, 0.0 - x, static_cast<int32_t>(i % 7),
                            static_cast<int32_t>(100 + i), 3 * x, x / 8);
    }
}

// A markup document holding one curve with the given attribute lines.
inline std::string curveText(const std::string& lines)
{
    return "<DefaultName>\n__Ident : 0\n<Curve>\n" + lines + "</Curve>\n</DefaultName>\n";
}

} // namespace curvetest
