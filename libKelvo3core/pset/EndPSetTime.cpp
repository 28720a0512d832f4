#include "pset/EndPSetTime.h"

#include "conditions/ConditionCheck.h"

void EndPSetTime::declareTable(SerializableClassTable<EndPSetTime>& table)
{
    table.name("EndPSetTime")
        .attribute(1, "rAbortPSetTime", &EndPSetTime::rAbortPSetTime, 5.0)
        .attribute(2, "rEndPSetTime", &EndPSetTime::rEndPSetTime, 0.1);
}

int32_t EndPSetTime::check(const ToolParameters&, CheckReport& report, bool reportOk) const
{
    int32_t result = 0;
    ConditionCheck c(*this, "EndPSetTime", "EndPSetTime::check", -1, result, report, reportOk);
    ConditionCheck::Group abort{"AbortPSetTime: ", 11600, rAbortPSetTime, 0, 0.0, 99.0};
    abort.raw = true;
    c.run(abort, {CheckTest::above(99.0, 0x1000, 0.0, 99.0, " must be <= "),
                  CheckTest::above(30.0, 0x8, 0.0, 30.0, " must be <= "),
                  CheckTest::below(0.0, 0x1000, 0.0, 99.0, " must be >= ")});
    ConditionCheck::Group end{"EndPSetTime: ", 11601, rEndPSetTime, 0, 0.0, 5.0};
    end.raw = true;
    c.run(end, {CheckTest::above(5.0, 0x1000, 0.0, 5.0, " must be <= "),
                CheckTest::below(0.0, 0x1000, 0.0, 5.0, " must be >= ")});
    return result;
}

SERIALIZABLE_TABLE_INSTANCE(EndPSetTime)
