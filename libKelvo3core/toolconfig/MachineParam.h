// MachineParam: the older parameter record of one tightening unit (stored under the class name
// "TightUnitParam"): name and comment, the options of its main and secondary spindle groups, curve stack
// sizes, the run-reverse parameters shared by its spindles and forty per-spindle entries. Persists only as
// named lines through a persistence support.
// Thread rule: Load and Store hold the record's guard for their whole run; accessors and assignment take no
// lock (callers that share a record serialise them).
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMProtected.h"
#include "serialization/PersistentItem.h"
#include "toolconfig/RunReverseParam.h"
#include "toolconfig/SpindleParameter.h"
#include "utilities/ModelEnumerations.h"

#include <array>
#include <cstdint>

class MachineParam : public PersistentItem, public virtual Loggable {
public:
    static constexpr uint32_t kSpindleCount = 40;

    MachineParam();
    // Not a class table: copies every value, the run-reverse parameters and the forty entries (not the guard).
    MachineParam(const MachineParam& other);
    MachineParam& operator=(const MachineParam& other);
    ~MachineParam() override;

    const OMString& getClassName() const override
    {
        static const OMString name("TightUnitParam");
        return name;
    }
    void initDefaults() {}
    const OMProtected& getLock() const { return itsGuard; }

    // Parameter-file form: the values as named lines, the nested item "itsRunReverseParam" and the block
    // "itsSpindleParameter" of forty nested entries. Load with a mode of 2 or more reads nothing; a missing
    // line keeps the value (a missing checked enumeration gives its default); a missing spindle block leaves
    // the entries. Results: 0, or the support's failure (-1, -2, -5 on loading; -1, -3, -4 on storing).
    int Load(PersistenceSupport* support, const int& mode) override;
    int Store(PersistenceSupport* support) override;
    void clearContent() override {}
    void newLink(const OMString&, const OMString&) override {}

    RunReverseParam& getItsRunReverseParam() { return itsRunReverseParam; }
    const RunReverseParam& getItsRunReverseParam() const { return itsRunReverseParam; }
    // Entry index, 0 to 39; null outside.
    SpindleParameter* getItsSpindleParameter(uint32_t index);
    const SpindleParameter* getItsSpindleParameter(uint32_t index) const;

    MODEL_ATTRIBUTE(OMString, sMachineName, SMachineName)
    MODEL_ATTRIBUTE(OMString, sComment, SComment)
    MODEL_ATTRIBUTE(Enum_RUN_REVERS, tRunReverseMode, TRunReverseMode)
    MODEL_ATTRIBUTE(int32_t, iNbOfSpindles, INbOfSpindles)
    MODEL_ATTRIBUTE(bool, bSeparateCoefForEachPSet, BSeparateCoefForEachPSet)
    MODEL_ATTRIBUTE(uint32_t, uiCurveOkStack, UiCurveOkStack)
    MODEL_ATTRIBUTE(uint32_t, uiCurveNokStack, UiCurveNokStack)
    MODEL_ATTRIBUTE(LCK_ON_NOK, tMainLockOnReject, TMainLockOnReject)
    MODEL_ATTRIBUTE(bool, bMainSpindleTestsOnCycleStart, BMainSpindleTestsOnCycleStart)
    MODEL_ATTRIBUTE(bool, bMainRejectReportOnTimeout, BMainRejectReportOnTimeout)
    MODEL_ATTRIBUTE(bool, bMainAbortRunningAPWhenAnotherAPRequested, BMainAbortRunningAPWhenAnotherAPRequested)
    MODEL_ATTRIBUTE(bool, bMainCoefficientPerPSet, BMainCoefficientPerPSet)
    MODEL_ATTRIBUTE(int32_t, tMainIsaGrafProgram, TMainIsaGrafProgram)
    MODEL_ATTRIBUTE(SOURCE_AP, tMainPSetSelectionSource, TMainPSetSelectionSource)
    MODEL_ATTRIBUTE(Enum_TU_RUNNING_MODE, tMainRunningMode, TMainRunningMode)
    MODEL_ATTRIBUTE(bool, bStoreIdentifierInResult, BStoreIdentifierInResult)
    MODEL_ATTRIBUTE(bool, bStoreNonTighteningResults, BStoreNonTighteningResults)
    MODEL_ATTRIBUTE(bool, bExecuteIdentifierAction, BExecuteIdentifierAction)
    MODEL_ATTRIBUTE(LCK_ON_NOK, tSecondaryLockOnReject, TSecondaryLockOnReject)
    MODEL_ATTRIBUTE(bool, bSecondarySpindleTestsOnCycleStart, BSecondarySpindleTestsOnCycleStart)
    MODEL_ATTRIBUTE(bool, bSecondaryRejectReportOnTimeout, BSecondaryRejectReportOnTimeout)
    MODEL_ATTRIBUTE(bool, bSecondaryCoefficientPerPSet, BSecondaryCoefficientPerPSet)
    MODEL_ATTRIBUTE(int32_t, tSecondaryIsaGrafProgram, TSecondaryIsaGrafProgram)
    MODEL_ATTRIBUTE(SOURCE_AP, tSecondaryPSetSelectionSource, TSecondaryPSetSelectionSource)
    MODEL_ATTRIBUTE(Enum_TU_RUNNING_MODE, tSecondaryRunningMode, TSecondaryRunningMode)

private:
    OMProtected itsGuard;
    RunReverseParam itsRunReverseParam;
    std::array<SpindleParameter, kSpindleCount> itsSpindleParameter;
};
