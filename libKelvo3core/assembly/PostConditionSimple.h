// PostConditionSimple: the abstract base of the four simple post conditions (leaves of the tree, no data of
// its own). Not thread-safe: a plain value.
#pragma once

#include "assembly/PostCondition.h"

class PostConditionSimple : public SerializableTable<PostConditionSimple, PostCondition> {
public:
    static void declareTable(SerializableClassTable<PostConditionSimple>& table) { table.name("PostConditionSimple"); }

    int32_t getNbChildren() const override { return 0; }
    int32_t getPostConditionCount() const override { return 1; }
    int32_t getNbSimplePostConditions() const override { return 1; }
    PostCondition* cloneSimplified(PostConditionCplx*) const override { return clone(); }
};

// The class's own operations of a simple post condition C, whose table gives its copy and comparison.
#define POST_CONDITION_SIMPLE_OPERATIONS(C) \
    SERIALIZABLE_TABLE_COPY(C) \
    PostCondition* clone() const override \
    { \
        return new C(*this); \
    } \
    PostCondition* createCondition() const override \
    { \
        return new C(); \
    } \
    bool isEqual(const PostCondition* other) const override \
    { \
        return other == this || (other != nullptr && other->getClassName() == getClassName() && tableEquals(*other)); \
    }

SERIALIZABLE_TABLE_EXTERN(PostConditionSimple)
