// BTRecordWriter: the battery tool's side of its stored result and curve records, for the tests and the simulated
// docking station: encodes a Result or a Curve as the tool of an API version stores it, in raw tool units through
// the tool's parameters (with the record's removable accessory installed, as the reading side installs it), with
// the record's envelope ([u16 length][payload][u16 CRC], CRC-16/KERMIT). It writes the V32 results itself (their
// offsets in ResultLayout) and hands the later results to their versions' writers, the curves to BTCurveWriter.
// Plain value: not thread-safe.
#pragma once

#include "base/RhpBinary.h"
#include "toolparams/RemovableAccessory.h"

#include <cstdint>
#include <vector>

class Curve;
class Result;
class ToolParameters;

// What a stored record carries besides the model object: the removable accessory in the record and the raw torque
// calibration (16.16 fixed point) that the tool stored with it.
struct BTToolSide {
    RemovableAccessory accessory;
    uint32_t rawCalibration = 0;
};

// How the tool's sample ring holds a curve: its size in bytes, the position just after the curve's last byte, the
// CRC value at the start of the 512-byte block holding the curve's first byte, and the byte that fills the rest.
struct BTCurveRing {
    uint32_t size = 0;
    uint32_t recordPos = 0;
    uint16_t startBlockCrc = 0;
    uint8_t filler = 0;
};

class BTRecordWriter {
public:
    struct ResultLayout {
        uint32_t maxFrameSize;
        uint32_t firstStep;
        uint32_t stepSize;
        uint32_t maxSteps;
    };

    // The versions whose layouts the writer knows: results 32, 33 to 36 and 40 (BTResultWriterV33), 41 to 44
    // (BTResultWriterV41), 45 to 56 (BTResultWriterV45), 57 to 62 (BTResultWriterV57); curves 32 to 62 (BTCurveWriter).
    explicit BTRecordWriter(int32_t apiVersion);
    bool isSupported() const;
    int32_t getApiVersion() const { return itsApiVersion; }

    // The record of the result for the spindle: its kind, tool-manager block and tightening-library block; a
    // tightening's steps are the step results of that spindle in step order. Empty when the version is unknown.
    RhpBinary writeResult(const Result& result, const ToolParameters& tool, const BTToolSide& side,
                          int32_t spindleNumber) const;
    // The record of the curve's counted samples written into a ring as described (the ring is made larger when
    // it cannot hold them); empty when the version is unknown.
    RhpBinary writeCurve(const Curve& curve, const ToolParameters& tool, const BTToolSide& side,
                         const BTCurveRing& ring) const;

    // The CRC that the tool stores as the curve's final CRC for the curve's bytesCount bytes ending at recordPos.
    static uint16_t curveFinalCrc(const std::vector<uint8_t>& ring, uint32_t bytesCount, uint32_t recordPos,
                                  uint16_t startBlockCrc);
    // Seals a frame: the length at offset 0 and the CRC of everything before it in the last two bytes.
    static void seal(std::vector<uint8_t>& frame);

private:
    int32_t itsApiVersion;
    const ResultLayout* itsResultLayout = nullptr;
};
