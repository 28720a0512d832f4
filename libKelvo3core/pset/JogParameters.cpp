/*
 * Registers the one jog delay with a default of 0 and checks its range; ConditionCheck is handed
 * result, which check then returns as the codes found.
 */
#include "pset/JogParameters.h"

#include "conditions/ConditionCheck.h"

void JogParameters::declareTable(SerializableClassTable<JogParameters>& table)
{
    table.name("JogParameters").attribute(1, "rPostJogDelay", &JogParameters::rPostJogDelay, 0.0);
}

int32_t JogParameters::check(const ToolParameters&, CheckReport& report, bool reportOk) const
{
    int32_t result = 0;
    ConditionCheck c(*this, "JogParameters", "JogParameters::check", -1, result, report, reportOk);
    // A delay of 0.7 lies above 0.5 but below 99, so it meets only the 0x8 test.
    c.run({"PostJogDelay : ", 10400, rPostJogDelay, 3, 0.0, 99.0},
          {CheckTest::above(99.0, 0x1000, 0.0, 99.0, " must be <= "),
           CheckTest::above(0.5, 0x8, 0.0, 0.5, " must be <= "),
           CheckTest::below(0.0, 0x1000, 0.0, 99.0, " must be >= ")});
    return result;
}

SERIALIZABLE_TABLE_INSTANCE(JogParameters)
