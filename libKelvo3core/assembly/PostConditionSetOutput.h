// PostConditionSetOutput: the post condition that drives an IO output event (with a tightening unit and a
// spindle, stored only) first to 0 and then to the state the runner's running mode asks for.
// Not thread-safe: a plain value.
#pragma once

#include "assembly/PostConditionSimple.h"

class PostConditionSetOutput : public SerializableTable<PostConditionSetOutput, PostConditionSimple> {
public:
    PostConditionSetOutput()
    {
        tClassType = POST_SET_OUTPUT;
        resetToDefault();
    }
    POST_CONDITION_SIMPLE_OPERATIONS(PostConditionSetOutput)

    static void declareTable(SerializableClassTable<PostConditionSetOutput>& table)
    {
        typedef PostConditionSetOutput C;
        table.name("PostConditionSetOutput")
            .checked<int32_t>(101, "eOutputEvent", &C::eOutputEvent, 134,
                              {-1, 389, "IO_OUT", "IO_OUT_EXTERNAL_AP_BIT_0"})
            .attribute(102, "uiSpindleId", &C::uiSpindleId, 0u)
            .attribute(103, "uiTightUnitId", &C::uiTightUnitId, 0u);
    }

    MODEL_ATTRIBUTE(int32_t, eOutputEvent, EOutputEvent)
    MODEL_ATTRIBUTE(uint32_t, uiSpindleId, UiSpindleId)
    MODEL_ATTRIBUTE(uint32_t, uiTightUnitId, UiTightUnitId)
};

SERIALIZABLE_TABLE_EXTERN(PostConditionSetOutput)
