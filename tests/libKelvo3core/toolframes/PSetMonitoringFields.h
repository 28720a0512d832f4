// For the monitoring tests of the later step layouts: the fields of a monitoring table as a list (name, offset,
// width; presence bytes first, then the value fields, the pulses fields last, absent before the layouts that count
// pulses), and a zeroed step record of a layout's size with its writer.
#pragma once

#include "toolframes/BTFieldCodec.h"
#include "toolframes/BTMonitoringLayout.h"
#include "toolframes/BTRecordFields.h"

#include <cstdint>
#include <string>
#include <vector>

// Flattens a monitoring layout into a list of named byte ranges, so that tests can compare two
// layouts entry by entry or lay all ranges over one record, and supplies a zeroed step record to
// write into. The list has the same entries in the same order for each layout: a field the layout
// lacks keeps its place with an absent offset, so index i names the same field in two lists. In
// the step record, the writer is set up on the record's own buffer, and the read helpers look at
// that same buffer afterwards.
struct PSetMonitoringField {
    std::string name;
    uint16_t offset;
    uint16_t width;
};
using PSetMonitoringFields = std::vector<PSetMonitoringField>;

// The order matters to callers: they pair lists by index and drop the pulses fields by cutting the
// last three entries. A new field therefore belongs before those three, and tables of expected
// offsets need a row at the same place.
inline PSetMonitoringFields monitoringFieldsOf(const BTMonitoringLayout& l)
{
    // The widths are literals and do not come from the layout, so a field that changes size has to
    // be changed here too. Absent offsets are passed on as they are; a caller that adds offset and
    // width must drop those entries first.
    return {{"torque", l.torque.presence, 1},
            {"angle", l.angle.presence, 1},
            {"current", l.current.presence, 1},
            {"slip-off", l.slipOff.presence, 1},
            {"stick-slip", l.stickSlip.presence, 1},
            {"sensor torque", l.secondSensor.torquePresence, 1},
            {"yield", l.yieldPoint.presence, 1},
            {"second part", l.secondPartAngle.presence, 1},
            {"sensor angle", l.secondSensor.anglePresence, 1},
            {"time", l.time.presence, 1},
            {"rehit", l.rehit.presence, 1},
            {"ratio", l.torqueRatio.presence, 1},
            {"rundown", l.rundownAngle.presence, 1},
            {"angle threshold", l.angle.threshold, 2},
            {"offset reset", l.torque.offsetReset, 1},
            {"torque reset", l.torque.torqueReset, 1},
            {"angle reset", l.angle.angleReset, 1},
            {"latch threshold", l.angle.latchThreshold, 1},
            {"torque mode", l.torque.mode, 1},
            {"torque min", l.torque.min, 2},
            {"torque max", l.torque.max, 2},
            {"angle mode", l.angle.mode, 1},
            {"angle min", l.angle.min, 4},
            {"angle max", l.angle.max, 4},
            {"current monitoring", l.current.monitoring, 1},
            {"current mode", l.current.mode, 1},
            {"current min", l.current.min, 2},
            {"current max", l.current.max, 2},
            {"current factor", l.current.factor, 2},
            {"current tolerance", l.current.tolerance, 2},
            {"current threshold", l.current.threshold, 2},
            {"slip threshold", l.slipOff.threshold, 2},
            {"slip drop", l.slipOff.torqueDrop, 2},
            {"slip angle", l.slipOff.angle, 4},
            {"stick threshold", l.stickSlip.threshold, 2},
            {"stick slips", l.stickSlip.slips, 2},
            {"sensor torque mode", l.secondSensor.torqueMode, 1},
            {"sensor torque tolerance", l.secondSensor.torqueTolerance, 2},
            {"yield monitoring", l.yieldPoint.monitoring, 1},
            {"yield ratio kind", l.yieldPoint.ratioKind, 1},
            {"yield ratio", l.yieldPoint.ratio, 2},
            {"yield samples", l.yieldPoint.samples, 2},
            {"yield plastic angle", l.yieldPoint.plasticAngle, 4},
            {"yield max rate", l.yieldPoint.maxTorqueRate, 2},
            {"yield min rate", l.yieldPoint.minTorqueRate, 2},
            {"second part min 1", l.secondPartAngle.min1, 4},
            {"second part min 2", l.secondPartAngle.min2, 4},
            {"second part max 1", l.secondPartAngle.max1, 4},
            {"second part max 2", l.secondPartAngle.max2, 4},
            {"second part cross-over", l.secondPartAngle.crossOverTorque, 2},
            {"sensor angle mode", l.secondSensor.angleMode, 1},
            {"sensor angle tolerance", l.secondSensor.angleTolerance, 4},
            {"time min", l.time.min, 2},
            {"time max", l.time.max, 2},
            {"rehit threshold", l.rehit.threshold, 2},
            {"rehit angle", l.rehit.angle, 4},
            {"rehit torque", l.rehit.torque, 2},
            {"ratio limit", l.torqueRatio.limit, 2},
            {"rundown min", l.rundownAngle.min, 4},
            {"rundown max", l.rundownAngle.max, 4},
            {"rundown complete", l.rundownAngle.completeTorque, 2},
            {"rundown threshold", l.rundownAngle.threshold, 2},
            {"pulses", l.pulses.presence, 1},
            {"pulses min", l.pulses.min, 1},
            {"pulses max", l.pulses.max, 1}};
}

struct PSetMonitoringStep {
    // Members are initialized in the order of their declaration, so bytes has its full size before
    // codec takes its address, and codec exists before fields is built on it.
    explicit PSetMonitoringStep(uint16_t size) : bytes(size, 0), codec(bytes.data(), size), fields(codec) {}
    // Copying is off because codec was set up with the address of this object's buffer, and a
    // copied codec could go on using the source's bytes.
    PSetMonitoringStep(const PSetMonitoringStep&) = delete;
    PSetMonitoringStep& operator=(const PSetMonitoringStep&) = delete;

    // The big-endian field of width bytes at the offset; 0 for an absent field.
    uint32_t be(uint16_t at, uint16_t width = 1) const
    {
        // Tested before any read, since the marker is not a position in the record. The caller
        // cannot tell an absent field from a stored 0.
        if (at == BTRecordFields::kAbsent)
            return 0;
        // Each round moves the value up by 8 bits and adds the next byte: 0x01 and 0x02 give
        // 0x0102, which is 258. Up to four bytes fit, and at() throws for a field that runs past
        // the end.
        uint32_t v = 0;
        for (uint16_t i = 0; i < width; ++i)
            v = (v << 8) | bytes.at(at + i);
        return v;
    }
    // The offsets of the bytes that are not 0.
    std::vector<uint16_t> written() const
    {
        // Offsets come out in ascending order. A field that was written with 0 does not show, and
        // a two-byte field holding 5 shows only its second byte.
        std::vector<uint16_t> out;
        for (uint16_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] != 0)
                out.push_back(i);
        }
        return out;
    }

    // Has to stay declared before codec and keep its size, because codec was given a pointer into
    // this buffer.
    std::vector<uint8_t> bytes;
    BTFieldCodec codec;
    BTRecordFields fields;
};
