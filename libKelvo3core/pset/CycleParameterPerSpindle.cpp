#include "pset/CycleParameterPerSpindle.h"

#include "conditions/ConditionCheck.h"
#include "pset/TubenutLinkRow.h"

void CycleParameterPerSpindle::declareTable(SerializableClassTable<CycleParameterPerSpindle>& table)
{
    typedef CycleParameterPerSpindle C;
    table.name("CycleParameterPerSpindle")
        .attribute(2, "uiSpindleNumber", &C::uiSpindleNumber, 0u)
        .attribute(1, "tExternalStopPset", &C::tExternalStopPset, 0)
        .attribute(3, "bEnableEndFitting", &C::bEnableEndFitting, false)
        .compositionByValue("itsCalibrationFactorsParameters", &C::itsCalibrationFactorsParameters)
        .compositionByValue("itsEndFittingGuid", &C::itsEndFittingGuid)
        .compositionByValue("itsJogParametersPerSpindle", &C::itsJogParametersPerSpindle)
        .compositionByValue("itsRehitMonitoringParameters", &C::itsRehitMonitoringParameters)
        .compositionByValue("itsSocketRelaxationParameters", &C::itsSocketRelaxationParameters)
        .compositionByValue("itsRemovableAccessoryGuid", &C::itsRemovableAccessoryGuid)
        .compositionByValue("itsErgoStopParameters", &C::itsErgoStopParameters)
        .compositionByValue("itsGyroMonitoringParameters", &C::itsGyroMonitoringParameters)
        .compositionByValue("itsMeasurementControl", &C::itsMeasurementControl)
        .compositionByValue("itsOverallAngleControl", &C::itsOverallAngleControl)
        .compositionByValue("itsOverallTimeMonitoring", &C::itsOverallTimeMonitoring)
        .compositionByValue("itsCurveParameters", &C::itsCurveParameters)
        .composition("itsReindexTubenutParam", &C::itsReindexTubenutParam)
        .compositionByValue("itsCrossThreadPreventionParameters", &C::itsCrossThreadPreventionParameters)
        .compositionByValue("itsEndPSetTime", &C::itsEndPSetTime)
        .compositionByValue("itsVibration", &C::itsVibration)
        .compositionByValue("itsVORTELMCParameters", &C::itsVORTELMCParameters)
        .linkRow(new TubenutLinkRow());
}

void CycleParameterPerSpindle::setItsReindexTubenutParam(const ReindexTubenutParam* parameters)
{
    if (parameters == itsReindexTubenutParam.get())
        return;
    itsReindexTubenutParam.reset();
    if (parameters == nullptr)
        return;
    auto* own = new ReindexTubenutParam();
    own->copyFrom(*parameters);
    itsReindexTubenutParam.reset(own);
}

void CycleParameterPerSpindle::restoreDefaults()
{
    uiSpindleNumber = 0;
    tExternalStopPset = -1;
    bEnableEndFitting = false;
    itsCalibrationFactorsParameters.restoreDefaults();
    itsCurveParameters.restoreDefaults();
    itsErgoStopParameters.restoreDefaults();
    itsGyroMonitoringParameters.restoreDefaults();
    itsJogParametersPerSpindle.restoreDefaults();
    itsMeasurementControl.restoreDefaults();
    itsOverallAngleControl.restoreDefaults();
    itsOverallTimeMonitoring.restoreDefaults();
    itsRehitMonitoringParameters.restoreDefaults();
    itsSocketRelaxationParameters.restoreDefaults();
    itsCrossThreadPreventionParameters.restoreDefaults();
    itsEndPSetTime.restoreDefaults();
    itsVibration.restoreDefaults();
    itsVORTELMCParameters.restoreDefaults();
    itsReindexTubenutParam.reset();
}

int32_t CycleParameterPerSpindle::check(const ToolParameters& tool, CheckReport& report, bool reportOk) const
{
    int32_t result = itsCalibrationFactorsParameters.check(tool, report, reportOk);
    result |= itsCurveParameters.check(tool, report, reportOk);
    result |= itsErgoStopParameters.check(tool, report, reportOk);
    result |= itsGyroMonitoringParameters.check(tool, report, reportOk);
    result |= itsJogParametersPerSpindle.check(tool, *this, report, reportOk);
    result |= itsMeasurementControl.check(tool, report, reportOk);
    result |= itsOverallAngleControl.check(tool, report, reportOk);
    result |= itsOverallTimeMonitoring.check(tool, report, reportOk);
    result |= itsRehitMonitoringParameters.check(tool, report, reportOk);
    result |= itsSocketRelaxationParameters.check(tool, *this, report, reportOk, true);
    result |= itsCrossThreadPreventionParameters.check(tool, report, reportOk);
    if (itsCrossThreadPreventionParameters.getBCrossThreadPreventionEnabled()
        && itsRehitMonitoringParameters.getBRehitEnabled()) {
        ConditionCheck c(*this, "CycleParameterPerSpindle", "CycleParameterPerSpindle::check", -1, result, report,
                         reportOk);
        c.add(kExclusiveOptions, 10900, ConditionCheck::kCheckInfo, -1.0, -1.0);
        c.log(Loggable::ERROR,
              "Rehit and CrossThreadPrevention are selected, but these options are exclusive each other");
    }
    result |= itsEndPSetTime.check(tool, report, reportOk);
    result |= itsVibration.check(tool, report, reportOk);
    result |= itsVORTELMCParameters.check(tool, report, reportOk);
    return result;
}

SERIALIZABLE_TABLE_INSTANCE(CycleParameterPerSpindle)
