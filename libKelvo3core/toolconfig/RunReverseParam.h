// RunReverseParam: the run-reverse parameters of a tool (speed, minimum torque and angle, maximum time and
// turns, pulse threshold and amplitude, curve duration). A serialisable record and, in the older parameter
// files, an item of named lines. Checked against a tool, and turned into the drive's parameter block in the
// tool's raw units. Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/PersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class CheckReport;
class CycleParameterPerSpindle;
class RhpBinary;
class ToolParameters;

class RunReverseParam : public PersistentItem, public SerializableTable<RunReverseParam> {
public:
    RunReverseParam() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(RunReverseParam)

    static void declareTable(SerializableClassTable<RunReverseParam>& table)
    {
        // Doubles compared exactly (a NaN equals nothing).
        table.name("RunReverseParam")
            .numbersWithin(0)
            .attribute(1, "rRunReverseSpeed", &RunReverseParam::rRunReverseSpeed, 50.0)
            .attribute(2, "rMinTorque", &RunReverseParam::rMinTorque, 1.0)
            .attribute(3, "rMinAngle", &RunReverseParam::rMinAngle, 720.0)
            .attribute(4, "rMaxTime", &RunReverseParam::rMaxTime, 30.0)
            .attribute(5, "iMaxNumberOfTurns", &RunReverseParam::iMaxNumberOfTurns, 999)
            .attribute(6, "rPulseThreshold", &RunReverseParam::rPulseThreshold, 0.0)
            .attribute(7, "uiPulseAmplitude", &RunReverseParam::uiPulseAmplitude, 100u)
            .attribute(8, "rCurveDuration", &RunReverseParam::rCurveDuration, 0.0);
    }

    const OMString& getClassName() const override
    {
        static const OMString name("RunReverseParam");
        return name;
    }

    // The defaults of the table.
    void initDefaults() { resetToDefault(); }

    // Presets of the unit's run-reverse modes: minimum angle 3 and minimum torque 1; 180 turns at most; none.
    void applyAnglePreset()
    {
        rMinAngle = 3.0;
        rMinTorque = 1.0;
    }
    void applyTurnsPreset() { iMaxNumberOfTurns = 180; }
    void applyPSetSourcePreset() {}

    // Parameter-file form: the eight values as named lines; a missing line keeps the value. Load with a mode of
    // 2 or more reads nothing. Results: 0, or the support's failure (see LegacyParamFile).
    int Load(PersistenceSupport* support, const int& mode) override;
    int Store(PersistenceSupport* support) override;
    void clearContent() override {}
    void newLink(const OMString&, const OMString&) override {}

    // The run-reverse defaults for a tool: 999 turns, 30 s, 720 degrees (3 for a digital wrench), minimum
    // torque 1, speed 50 %, pulse amplitude 100, no curve; a pulse tool's threshold is its continuous torque.
    virtual void initForTool(const ToolParameters& tool);

    // Checks the values against the tool: each finding goes to report (with reportAll, also one finding of
    // code 0 per row within its bounds); the result ORs the codes found. A speed above 100 % is set to 100.
    uint16_t check(const ToolParameters& tool, CheckReport& report, bool reportAll);

    // Status bits of the conversions.
    static constexpr uint32_t kNoCalibration = 0x20;
    static constexpr uint32_t kBatteryTool = 0x2000;
    static constexpr uint32_t kUnknownByteOrder = 0x8000;
    // The drive block of a cabled tool, appended to block in byteOrder (DriveParameterBlock's codes) when the
    // status is 0. spindle gives the run-reverse direction (none: direction 1 and kNoCalibration); word12
    // goes to word 12 as given; withCurve asks for the curve duration.
    uint32_t convertCableTool(const ToolParameters& tool, const CycleParameterPerSpindle* spindle, int32_t byteOrder,
                              RhpBinary& block, uint32_t word12, bool withCurve) const;
    // kBatteryTool for a battery tool (nothing converted), else convertCableTool.
    uint32_t convert(const ToolParameters& tool, const CycleParameterPerSpindle* spindle, int32_t byteOrder,
                     RhpBinary& block, uint32_t word12, bool withCurve) const;

    MODEL_ATTRIBUTE(double, rRunReverseSpeed, RRunReverseSpeed)
    MODEL_ATTRIBUTE(double, rMinTorque, RMinTorque)
    MODEL_ATTRIBUTE(double, rMinAngle, RMinAngle)
    MODEL_ATTRIBUTE(double, rMaxTime, RMaxTime)
    MODEL_ATTRIBUTE(int32_t, iMaxNumberOfTurns, IMaxNumberOfTurns)
    MODEL_ATTRIBUTE(double, rPulseThreshold, RPulseThreshold)
    MODEL_ATTRIBUTE(uint32_t, uiPulseAmplitude, UiPulseAmplitude)
    MODEL_ATTRIBUTE(double, rCurveDuration, RCurveDuration)
};

SERIALIZABLE_TABLE_EXTERN(RunReverseParam)
