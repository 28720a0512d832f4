// MonitoringLimits: the lower and the upper limit of each of the twenty monitored values of one step and tool
// of a PSet, by monitoring index; the twenty lower limits come first.
// Not thread-safe: a plain value.
#pragma once

struct MonitoringLimits {
    static constexpr int kCount = 20;

    double lower[kCount] = {};
    double upper[kCount] = {};
};
