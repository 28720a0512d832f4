// CurveFrameFixture: what the curve-record tests of every version share: the codec of a version, a seeded curve
// written by the tool's side (BTCurveWriter) into a record laid out as a case needs, and the decode of a record
// into a fresh curve with the tool parameters as the session holds them.
#pragma once

#include "BTCurveSeedModel.h"
#include "BTCurveWriter.h"
#include "BTRecordWriter.h"
#include "BTSeedModel.h"
#include "LogCapture.h"

#include "results/Curve.h"
#include "toolframes/BTFrameCurveV32.h"
#include "toolframes/BTFrameCurveV33.h"
#include "toolframes/BTFrameCurveV36.h"
#include "toolframes/BTFrameCurveV42.h"
#include "toolframes/BTFrameCurveV47.h"
#include "toolframes/BTFrameCurveV50.h"
#include "toolframes/BTFrameCurveV56.h"
#include "toolparams/ToolParameters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class CurveFrameFixture : public testing::Test {
protected:
    static constexpr int32_t kUnit = 4;
    static constexpr int32_t kSpindle = 1;

    CurveFrameFixture() : tool(BTSeedModel::batteryTool()), side(BTSeedModel(52, 32).toolSide()) {}

    static std::unique_ptr<BTFrameCurveReader> codecFor(int32_t version)
    {
        switch (version) {
        case 32:
            return std::unique_ptr<BTFrameCurveReader>(new BTFrameCurveV32);
        case 33:
            return std::unique_ptr<BTFrameCurveReader>(new BTFrameCurveV33);
        case 36:
            return std::unique_ptr<BTFrameCurveReader>(new BTFrameCurveV36);
        case 42:
            return std::unique_ptr<BTFrameCurveReader>(new BTFrameCurveV42);
        case 47:
            return std::unique_ptr<BTFrameCurveReader>(new BTFrameCurveV47);
        case 50:
            return std::unique_ptr<BTFrameCurveReader>(new BTFrameCurveV50);
        default:
            return std::unique_ptr<BTFrameCurveReader>(new BTFrameCurveV56);
        }
    }

    // Frame offsets of the bookkeeping (0: the version has none).
    struct Offsets {
        uint32_t storedPoints, recordPos, extra0, measNb, sampleIndexEnd;
    };
    static Offsets offsetsOf(int32_t version)
    {
        switch (version) {
        case 33:
            return {0, 92, 0, 98, 0};
        case 36:
            return {90, 94, 0, 100, 0};
        case 42:
            return {90, 94, 100, 154, 156};
        case 47:
            return {92, 96, 102, 156, 158};
        case 50:
            return {92, 96, 102, 140, 142};
        default:
            return {96, 100, 106, 144, 146};
        }
    }

    // The seeded curve of the version into model.
    void makeCurve(int32_t version, uint32_t seed, uint32_t points, uint32_t rawDivisor = 0)
    {
        BTCurveSeedModel(seed, version).makeCurve(model, tool, side, kUnit, kSpindle, points, rawDivisor);
    }
    std::vector<uint8_t> write(int32_t version, const BTCurveRecordShape& shape) const
    {
        const RhpBinary f = BTCurveWriter(version).write(model, tool, side, shape);
        return {f.getData(), f.getData() + f.getLength()};
    }
    int32_t decode(int32_t version, std::vector<uint8_t> frame, bool seal = true)
    {
        if (seal)
            BTRecordWriter::seal(frame);
        reading = tool;
        return codecFor(version)->extract(curve, RhpBinary(frame.data(), static_cast<uint32_t>(frame.size())), reading,
                                          kUnit, kSpindle);
    }

    // Decodes the frame expecting a refusal with the status and a message containing the text, logged with the
    // codec's "[TU:4]" file field, after the header was decoded and before any sample was kept.
    void expectRefused(int32_t version, const std::vector<uint8_t>& frame, int32_t status, const std::string& text)
    {
        LogCapture log;
        EXPECT_EQ(decode(version, frame), status);
        EXPECT_TRUE(log.contains(text)) << log.text();
        EXPECT_TRUE(log.contains("[TU:4]BTFrameCurveV" + std::to_string(version) + ".cpp|L")) << log.text();
        EXPECT_EQ(curve.getUiCurvePointCount(), 0u);
        EXPECT_EQ(curve.getUiAPId(), model.getUiAPId()) << "the header was decoded";
    }

    static void put16(std::vector<uint8_t>& f, uint32_t at, uint32_t v)
    {
        f[at] = uint8_t(v >> 8);
        f[at + 1] = uint8_t(v);
    }
    static void put32(std::vector<uint8_t>& f, uint32_t at, uint32_t v)
    {
        put16(f, at, v >> 16);
        put16(f, at + 2, v);
    }
    static int32_t get32(const std::vector<uint8_t>& f, uint32_t at)
    {
        return int32_t(uint32_t(f[at]) << 24 | uint32_t(f[at + 1]) << 16 | uint32_t(f[at + 2]) << 8 | f[at + 3]);
    }
    // One channel of the curve's first n buffer entries, whatever its first-point index and count.
    static std::vector<double> torques(const Curve& c, uint32_t n)
    {
        Curve all(c);
        all.setUiFirstPointIndex(0);
        all.setUiCurvePointCount(n);
        std::vector<double> values(Curve::kBufferSize);
        double maximum = 0;
        all.getStepTorque(values.data(), -1, maximum);
        values.resize(n);
        return values;
    }

    ToolParameters tool;
    ToolParameters reading;
    BTToolSide side;
    Curve model;
    Curve curve;
};
