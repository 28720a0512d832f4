#include "pset/ErgoStopParameters.h"

#include "conditions/ConditionCheck.h"
#include "toolparams/ToolParameters.h"

void ErgoStopParameters::declareTable(SerializableClassTable<ErgoStopParameters>& table)
{
    table.name("ErgoStopParameters")
        .attribute(1, "bErgoStopEnabled", &ErgoStopParameters::bErgoStopEnabled, false)
        .attribute(2, "rErgoStopTime", &ErgoStopParameters::rErgoStopTime, 0.25);
}

int32_t ErgoStopParameters::check(const ToolParameters& tool, CheckReport& report, bool reportOk) const
{
    int32_t result = 0;
    if (!bErgoStopEnabled)
        return result;
    ConditionCheck c(*this, "ErgoStopParameters", "ErgoStopParameters::check", -1, result, report, reportOk);
    if (ConditionCheck::isWinchTool(tool)) {
        c.refuseWinchTool("Option not authorized for ZARKO tool");
        return result;
    }
    c.run({"ErgoStopTime : ", 10301, rErgoStopTime, 3, 0.01, 1.0},
          {CheckTest::above(1.0, 0x1000, 0.01, 1.0, " must be <= "),
           CheckTest::above(0.5, 0x8, 0.1, 0.5, " must be <= "),
           CheckTest::below(0.01, 0x1000, 0.01, 1.0, " must be >= "),
           CheckTest::below(0.1, 0x8, 0.1, 0.5, " must be >= ")});
    return result;
}

SERIALIZABLE_TABLE_INSTANCE(ErgoStopParameters)
