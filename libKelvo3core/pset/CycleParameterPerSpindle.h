// CycleParameterPerSpindle: the part of a PSet that belongs to one spindle: its number, the external stop and
// end-fitting settings, one of each per-spindle parameter block, the identifiers of the end fitting and of
// the removable accessory, and optional tube-nut reindexing parameters (owned, stored both as a composition
// and as a link to it).
// Not thread-safe: a plain value, used with the PSet that holds it.
#pragma once

#include "base/ModelAttribute.h"
#include "pset/CalibrationFactorsParameters.h"
#include "pset/CrossThreadPreventionParameters.h"
#include "pset/CurveParameters.h"
#include "pset/EndPSetTime.h"
#include "pset/ErgoStopParameters.h"
#include "pset/GyroMonitoringParameters.h"
#include "pset/JogParametersPerSpindle.h"
#include "pset/MeasurementControl.h"
#include "pset/OverallAngleControl.h"
#include "pset/OverallTimeMonitoring.h"
#include "pset/RehitMonitoringParameters.h"
#include "pset/SocketRelaxationParameters.h"
#include "pset/VORTELMCParameters.h"
#include "pset/Vibration.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableOwnedPointer.h"
#include "serialization/SerializableTable.h"
#include "serialization/UniqueIdentifier.h"
#include "toolconfig/ReindexTubenutParam.h"

#include <cstdint>

class CheckReport;
class ToolParameters;

class CycleParameterPerSpindle
    : public SerializableTable<CycleParameterPerSpindle, SerializableCompatiblePersistentItem> {
public:
    // The code of two options that exclude each other (rehit and cross-thread prevention).
    static constexpr int32_t kExclusiveOptions = 0x20;

    CycleParameterPerSpindle() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(CycleParameterPerSpindle)
    ~CycleParameterPerSpindle() override = default;

    static void declareTable(SerializableClassTable<CycleParameterPerSpindle>& table);

    // The defaults a user's reset gives back: spindle 0, external stop -1, end fitting off, each block's own
    // user defaults; the identifiers are kept and the tube-nut parameters removed.
    void restoreDefaults();
    // Every block against the tool, in a fixed order, and the exclusion of rehit and cross-thread prevention.
    // The OR of the codes of the findings.
    int32_t check(const ToolParameters& tool, CheckReport& report, bool reportOk) const;

    // The tube-nut parameters, null when the spindle has none.
    ReindexTubenutParam* getItsReindexTubenutParam() const { return itsReindexTubenutParam.get(); }
    // Drops the spindle's tube-nut parameters; a non-null argument gives the spindle its own copy of it (the
    // caller keeps the argument).
    void setItsReindexTubenutParam(const ReindexTubenutParam* parameters);

    bool isEndFittingEnabled() const { return bEnableEndFitting; }
    bool isHeadCheckEnabled() const { return itsVORTELMCParameters.getBHeadCheckEnabled(); }
    bool isReportConditionSet() const { return itsMeasurementControl.getTReportCondition() == 1; }
    bool isVibrationModeSet() const { return itsVibration.getTVibrationMode() == 1; }
    bool isECompassEnabled() const { return itsGyroMonitoringParameters.getBECompassEnabled(); }
    bool isOverallAngleModeSet() const { return itsOverallAngleControl.getOverallAngleMode() == 2; }

    MODEL_ATTRIBUTE(bool, bEnableEndFitting, BEnableEndFitting)
    MODEL_ATTRIBUTE(int32_t, tExternalStopPset, TExternalStopPset)
    MODEL_ATTRIBUTE(uint32_t, uiSpindleNumber, UiSpindleNumber)

#define SPINDLE_BLOCK(Type, member, Name) \
public: \
    Type& get##Name() \
    { \
        return member; \
    } \
    const Type& get##Name() const \
    { \
        return member; \
    } \
\
private: \
    Type member; \
\
public:
    SPINDLE_BLOCK(CalibrationFactorsParameters, itsCalibrationFactorsParameters, ItsCalibrationFactorsParameters)
    SPINDLE_BLOCK(CrossThreadPreventionParameters, itsCrossThreadPreventionParameters,
                  ItsCrossThreadPreventionParameters)
    SPINDLE_BLOCK(CurveParameters, itsCurveParameters, ItsCurveParameters)
    SPINDLE_BLOCK(UniqueIdentifier, itsEndFittingGuid, ItsEndFittingGuid)
    SPINDLE_BLOCK(EndPSetTime, itsEndPSetTime, ItsEndPSetTime)
    SPINDLE_BLOCK(ErgoStopParameters, itsErgoStopParameters, ItsErgoStopParameters)
    SPINDLE_BLOCK(GyroMonitoringParameters, itsGyroMonitoringParameters, ItsGyroMonitoringParameters)
    SPINDLE_BLOCK(JogParametersPerSpindle, itsJogParametersPerSpindle, ItsJogParametersPerSpindle)
    SPINDLE_BLOCK(MeasurementControl, itsMeasurementControl, ItsMeasurementControl)
    SPINDLE_BLOCK(OverallAngleControl, itsOverallAngleControl, ItsOverallAngleControl)
    SPINDLE_BLOCK(OverallTimeMonitoring, itsOverallTimeMonitoring, ItsOverallTimeMonitoring)
    SPINDLE_BLOCK(RehitMonitoringParameters, itsRehitMonitoringParameters, ItsRehitMonitoringParameters)
    SPINDLE_BLOCK(UniqueIdentifier, itsRemovableAccessoryGuid, ItsRemovableAccessoryGuid)
    SPINDLE_BLOCK(SocketRelaxationParameters, itsSocketRelaxationParameters, ItsSocketRelaxationParameters)
    SPINDLE_BLOCK(Vibration, itsVibration, ItsVibration)
    SPINDLE_BLOCK(VORTELMCParameters, itsVORTELMCParameters, ItsVORTELMCParameters)
#undef SPINDLE_BLOCK

private:
    SerializableOwnedPointer<ReindexTubenutParam> itsReindexTubenutParam;
};

SERIALIZABLE_TABLE_EXTERN(CycleParameterPerSpindle)
