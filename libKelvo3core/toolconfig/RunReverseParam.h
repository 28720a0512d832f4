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
    RunReverseParam(const RunReverseParam& other)
        : Loggable(), PersistentItem(), SerializableTable<RunReverseParam>()
    {
        resetToDefault();
        *this = other;
    }
    RunReverseParam& operator=(const RunReverseParam& other)
    {
        if (this != &other)
            copyAttributesFrom(other);
        return *this;
    }
    ~RunReverseParam() override = default;

    static void declareTable(SerializableClassTable<RunReverseParam>& table)
    {
        table.name("RunReverseParam")
            .attribute(1, "rRunReverseSpeed", &RunReverseParam::rRunReverseSpeed, 50.0)
            .attribute(2, "rMinTorque", &RunReverseParam::rMinTorque, 1.0)
            .attribute(3, "rMinAngle", &RunReverseParam::rMinAngle, 720.0)
            .attribute(4, "rMaxTime", &RunReverseParam::rMaxTime, 30.0)
            .attribute(5, "iMaxNumberOfTurns", &RunReverseParam::iMaxNumberOfTurns, 999)
            .attribute(6, "rPulseThreshold", &RunReverseParam::rPulseThreshold, 0.0)
            .attribute(7, "uiPulseAmplitude", &RunReverseParam::uiPulseAmplitude, 100u)
            .attribute(8, "rCurveDuration", &RunReverseParam::rCurveDuration, 0.0);
    }

    OMString getClassName() const override { return "RunReverseParam"; }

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

    // Every value equal; doubles compared exactly (a NaN equals nothing).
    bool operator==(const RunReverseParam& other) const
    {
        return rRunReverseSpeed == other.rRunReverseSpeed && rMinTorque == other.rMinTorque &&
               rMinAngle == other.rMinAngle && rMaxTime == other.rMaxTime &&
               iMaxNumberOfTurns == other.iMaxNumberOfTurns && rPulseThreshold == other.rPulseThreshold &&
               uiPulseAmplitude == other.uiPulseAmplitude && rCurveDuration == other.rCurveDuration;
    }
    bool operator!=(const RunReverseParam& other) const { return !(*this == other); }

    MODEL_ATTRIBUTE(double, rRunReverseSpeed, RRunReverseSpeed)
    MODEL_ATTRIBUTE(double, rMinTorque, RMinTorque)
    MODEL_ATTRIBUTE(double, rMinAngle, RMinAngle)
    MODEL_ATTRIBUTE(double, rMaxTime, RMaxTime)
    MODEL_ATTRIBUTE(int32_t, iMaxNumberOfTurns, IMaxNumberOfTurns)
    MODEL_ATTRIBUTE(double, rPulseThreshold, RPulseThreshold)
    MODEL_ATTRIBUTE(uint32_t, uiPulseAmplitude, UiPulseAmplitude)
    MODEL_ATTRIBUTE(double, rCurveDuration, RCurveDuration)
};
