#include "pset/VORTELMCParameters.h"

#include "conditions/ConditionCheck.h"

void VORTELMCParameters::declareTable(SerializableClassTable<VORTELMCParameters>& table)
{
    table.name("VORTELMCParameters")
        .attribute(1, "bHeadCheckEnabled", &VORTELMCParameters::bHeadCheckEnabled, false)
        .attribute(2, "uiHeadPsetId", &VORTELMCParameters::uiHeadPsetId, 1u)
        .compositionByValue("itsVORTELMHeadGuid", &VORTELMCParameters::itsVORTELMHeadGuid);
}

void VORTELMCParameters::restoreDefaults()
{
    const UniqueIdentifier kept(itsVORTELMHeadGuid);
    resetToDefault();
    itsVORTELMHeadGuid = kept;
}

int32_t VORTELMCParameters::check(const ToolParameters&, CheckReport& report, bool reportOk) const
{
    int32_t reported = 0;
    ConditionCheck c(*this, "VORTELMCParameters", "VORTELMCParameters::check", -1, reported, report, reportOk);
    ConditionCheck::Group head{"uiHeadPsetId: ", 11701, static_cast<double>(uiHeadPsetId), 0, 1.0, 6.0};
    head.raw = true;
    // The entry carries the code the check returns.
    c.run(head, {CheckTest::above(6.0, ConditionCheck::kTorqueError, 1.0, 6.0, " must be <= "),
                 CheckTest::below(1.0, ConditionCheck::kTorqueError, 1.0, 6.0, " must be >= ")});
    return reported != 0 ? ConditionCheck::kTorqueError : 0;
}

SERIALIZABLE_TABLE_INSTANCE(VORTELMCParameters)
