// PostConditionRepeat: the post condition that carries the repeat flag (the runner repeats the process whatever it holds).
// Not thread-safe: a plain value.
#pragma once

#include "assembly/PostConditionSimple.h"

class PostConditionRepeat : public SerializableTable<PostConditionRepeat, PostConditionSimple> {
public:
    PostConditionRepeat()
    {
        tClassType = POST_REPEAT;
        resetToDefault();
    }
    POST_CONDITION_SIMPLE_OPERATIONS(PostConditionRepeat)

    static void declareTable(SerializableClassTable<PostConditionRepeat>& table)
    {
        table.name("PostConditionRepeat").attribute(101, "bRepeat", &PostConditionRepeat::bRepeat, false);
    }

    MODEL_ATTRIBUTE(bool, bRepeat, BRepeat)
};

SERIALIZABLE_TABLE_EXTERN(PostConditionRepeat)
