// RunReverseParam: the run-reverse parameters of a tool (speed, minimum torque and angle, maximum time and
// turns, pulse threshold and amplitude, curve duration). A serialisable record and, in the older parameter
// files, an item of named lines. Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/PersistentItem.h"
#include "serialization/SerializableTable.h"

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

    MODEL_ATTRIBUTE(double, rRunReverseSpeed, RRunReverseSpeed)
    MODEL_ATTRIBUTE(double, rMinTorque, RMinTorque)
    MODEL_ATTRIBUTE(double, rMinAngle, RMinAngle)
    MODEL_ATTRIBUTE(double, rMaxTime, RMaxTime)
    MODEL_ATTRIBUTE(int32_t, iMaxNumberOfTurns, IMaxNumberOfTurns)
    MODEL_ATTRIBUTE(double, rPulseThreshold, RPulseThreshold)
    MODEL_ATTRIBUTE(uint32_t, uiPulseAmplitude, UiPulseAmplitude)
    MODEL_ATTRIBUTE(double, rCurveDuration, RCurveDuration)
};
