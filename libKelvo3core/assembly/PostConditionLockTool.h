// PostConditionLockTool: the post condition that carries the lock-tool flag (the runner does nothing for it).
// Not thread-safe: a plain value.
#pragma once

#include "assembly/PostConditionSimple.h"

class PostConditionLockTool : public SerializableTable<PostConditionLockTool, PostConditionSimple> {
public:
    PostConditionLockTool()
    {
        tClassType = POST_LOCK_TOOL;
        resetToDefault();
    }
    POST_CONDITION_SIMPLE_OPERATIONS(PostConditionLockTool)

    static void declareTable(SerializableClassTable<PostConditionLockTool>& table)
    {
        table.name("PostConditionLockTool").attribute(101, "bLockTool", &PostConditionLockTool::bLockTool, true);
    }

    MODEL_ATTRIBUTE(bool, bLockTool, BLockTool)
};

SERIALIZABLE_TABLE_EXTERN(PostConditionLockTool)
