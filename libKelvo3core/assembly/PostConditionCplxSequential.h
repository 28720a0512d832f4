// PostConditionCplxSequential: the group of post conditions taken in list order.
// Not thread-safe: a plain value.
#pragma once

#include "assembly/PostConditionCplx.h"

// Makes the abstract group concrete by supplying its class code, creation, cloning and comparison.
// Copying and assignment both go through assignGroup, which clones the children deeply, while
// isEqual backs both comparison operators.
class PostConditionCplxSequential : public SerializableTable<PostConditionCplxSequential, PostConditionCplx> {
public:
    PostConditionCplxSequential()
    {
        tClassType = POST_CPLX_SEQUENTIAL;
        resetToDefault();
    }
    // Delegating to the default constructor sets the class code first, since assignGroup does not
    // copy it. Parent and sibling links are not copied either, so a clone starts unattached.
    PostConditionCplxSequential(const PostConditionCplxSequential& other) : PostConditionCplxSequential()
    {
        assignGroup(other);
    }
    PostConditionCplxSequential& operator=(const PostConditionCplxSequential& other)
    {
        assignGroup(other);
        return *this;
    }
    // The group's comparison (the children by their own comparison), which no row option says.
    bool operator==(const PostConditionCplxSequential& other) const { return isEqual(&other); }
    bool operator!=(const PostConditionCplxSequential& other) const { return !isEqual(&other); }

    static void declareTable(SerializableClassTable<PostConditionCplxSequential>& table)
    {
        table.name("PostConditionCplxSequential");
    }

    PostCondition* clone() const override { return new PostConditionCplxSequential(*this); }
    PostCondition* createCondition() const override { return new PostConditionCplxSequential(); }
    bool isEqual(const PostCondition* other) const override
    {
        if (other == this)
            return true;
        // The cast gives null for a null argument or another kind of condition, so both compare as
        // unequal.
        const auto* group = dynamic_cast<const PostConditionCplxSequential*>(other);
        return group != nullptr && compareChildren(group);
    }
};

SERIALIZABLE_TABLE_EXTERN(PostConditionCplxSequential)
