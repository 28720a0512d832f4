#include "pset/CrossThreadPreventionParameters.h"

#include "conditions/ConditionCheck.h"

void CrossThreadPreventionParameters::declareTable(SerializableClassTable<CrossThreadPreventionParameters>& table)
{
    table.name("CrossThreadPreventionParameters")
        .attribute(1, "bCrossThreadPreventionEnabled", &CrossThreadPreventionParameters::bCrossThreadPreventionEnabled,
                   false)
        .attribute(2, "uiMinNbTurns", &CrossThreadPreventionParameters::uiMinNbTurns, 1u);
}

int32_t CrossThreadPreventionParameters::check(const ToolParameters&, CheckReport& report, bool reportOk) const
{
    int32_t result = 0;
    if (!bCrossThreadPreventionEnabled)
        return result;
    ConditionCheck c(*this, "CrossThreadPreventionParameters", "CrossThreadPreventionParameters::check", -1, result,
                     report, reportOk);
    ConditionCheck::Group turns{"MinNumberOfTurns: ", 11401, static_cast<double>(uiMinNbTurns), 0, 1.0, 99.0};
    turns.raw = true;
    c.run(turns, {CheckTest::above(99.0, 0x200, 1.0, 99.0, " must be <= "),
                  CheckTest::below(1.0, 0x200, 1.0, 99.0, " must be >= ")});
    return result;
}

SERIALIZABLE_TABLE_INSTANCE(CrossThreadPreventionParameters)
