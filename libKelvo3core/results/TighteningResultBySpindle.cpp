/*
 * Declares how one spindle's outcome is serialized, restores its link to the representative step
 * result, and creates its optional ANOK record on demand. The record is owned, while the step
 * result is only linked and belongs elsewhere in the tree.
 */
#include "results/TighteningResultBySpindle.h"

#include "results/ResultEnumerations.h"

// Several members are wider in memory than their serialized form: the spindle id is 32 bits but
// written as 16, so ids must stay within 65535, and the pulse count within -32768 to 32767.
void TighteningResultBySpindle::declareTable(SerializableClassTable<TighteningResultBySpindle>& table)
{
    // The pulse count is written as a signed 16-bit value and read back as one. The reference link is not
    // compared; a copy takes it only with its target (see SerializableTwoWayLinkRow).
    table.name("TighteningResultBySpindle")
        .narrow<uint16_t>(1, "uiSpindleID", &TighteningResultBySpindle::uiSpindleID, 0u)
        .checked<int16_t>(2, "tReport", &TighteningResultBySpindle::tReport, Enum_TIGHT_MES_NOT_STARTED,
                          {-2, 2, "Enum_TIGHT", "Enum_TIGHT_MES_NOT_STARTED"})
        .checked<int16_t>(3, "tStopSource", &TighteningResultBySpindle::tStopSource, Enum_STOP_SOURCE_UNKNOW,
                          {-2, 37, "Enum_STOP_SOURCE", "Enum_STOP_SOURCE_UNKNOW"})
        .narrow<int16_t>(4, "iPulseCount", &TighteningResultBySpindle::iPulseCount, 0)
        .attribute(5, "uiOperationCount", &TighteningResultBySpindle::uiOperationCount, 0u)
        .composition("itsANOKInfoBySpindle", &TighteningResultBySpindle::itsANOKInfoBySpindle)
        .link("itsRefStepResult", &TighteningResultBySpindle::itsRefStepResult)
        .notCompared();
}

bool TighteningResultBySpindle::unserializeSetLink(const OMString& linkName, unsigned, Serializable* target)
{
    static const OMString kRefStepResult("itsRefStepResult");
    if (linkName != kRefStepResult)
        return false;
    // A null target or one of another type casts to null, which releases the link held so far.
    setItsRefStepResult(dynamic_cast<TighteningStepResultBySpindle*>(target));
    return true;
}

// An existing record is returned with its contents untouched, so repeated calls are harmless; for
// fresh defaults, call deleteItsANOKInfoBySpindle first. The caller must not delete the returned
// pointer.
ANOKInfoBySpindle* TighteningResultBySpindle::newItsANOKInfoBySpindle()
{
    if (itsANOKInfoBySpindle == nullptr)
        itsANOKInfoBySpindle = new ANOKInfoBySpindle();
    return itsANOKInfoBySpindle;
}

SERIALIZABLE_TABLE_INSTANCE(TighteningResultBySpindle)
