// PostConditionResetOutput: the post condition that drives an IO output event (with a tightening unit and a
// spindle, stored only) to 0. Its attributes are numbered in another order than those of the set-output kind.
// Not thread-safe: a plain value.
#pragma once

#include "assembly/PostConditionSimple.h"

class PostConditionResetOutput : public SerializableTable<PostConditionResetOutput, PostConditionSimple> {
public:
    PostConditionResetOutput()
    {
        tClassType = POST_RESET_OUTPUT;
        resetToDefault();
    }
    POST_CONDITION_SIMPLE_OPERATIONS(PostConditionResetOutput)

    static void declareTable(SerializableClassTable<PostConditionResetOutput>& table)
    {
        typedef PostConditionResetOutput C;
        table.name("PostConditionResetOutput")
            .attribute(101, "uiSpindleId", &C::uiSpindleId, 0u)
            .attribute(102, "uiTightUnitId", &C::uiTightUnitId, 0u)
            .checked<int32_t>(103, "eOutputEvent", &C::eOutputEvent, 134,
                              {-1, 389, "IO_OUT", "IO_OUT_EXTERNAL_AP_BIT_0"});
    }

    MODEL_ATTRIBUTE(uint32_t, uiSpindleId, UiSpindleId)
    MODEL_ATTRIBUTE(uint32_t, uiTightUnitId, UiTightUnitId)
    MODEL_ATTRIBUTE(int32_t, eOutputEvent, EOutputEvent)
};

SERIALIZABLE_TABLE_EXTERN(PostConditionResetOutput)
