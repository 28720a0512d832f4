// MonitoringStruct: one measured value of a result line with its trend code. A trend of 255 (-1 as a signed
// byte) means that the line has no such value.
// Not thread-safe: a plain value.
#pragma once

#include <QtGlobal>

struct MonitoringStruct {
    // The trend of a value that the line does not have.
    static constexpr qint8 kNoTrend = -1;

    double value = 0.0;
    qint8 trend = kNoTrend;
};
