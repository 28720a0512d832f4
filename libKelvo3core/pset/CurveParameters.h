// CurveParameters: the curve recording of a spindle's program: the step and torque it starts at, its time,
// whether curves carry the offset, and a comment.
// Not thread-safe: a plain value, used with the PSet that holds it.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMString.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class CheckReport;
class ToolParameters;

class CurveParameters : public SerializableTable<CurveParameters, SerializableCompatiblePersistentItem> {
public:
    CurveParameters() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(CurveParameters)
    ~CurveParameters() override = default;

    static void declareTable(SerializableClassTable<CurveParameters>& table);

    // The defaults a user's reset gives back: a new block's, with a comment of one blank.
    void restoreDefaults();
    // The start torque at most T (0 is not compared with the tool), the time within 1..99 on a battery tool,
    // else 1..300. The OR of the codes of the findings.
    int32_t check(const ToolParameters& tool, CheckReport& report, bool reportOk) const;

    MODEL_ATTRIBUTE(bool, bOffsetInCurves, BOffsetInCurves)
    MODEL_ATTRIBUTE(int32_t, iStartStep, IStartStep)
    MODEL_ATTRIBUTE(double, rStartTorque, RStartTorque)
    MODEL_ATTRIBUTE(double, rTime, RTime)
    MODEL_ATTRIBUTE(OMString, sComment, SComment)
};

SERIALIZABLE_TABLE_EXTERN(CurveParameters)
