// PostConditionCplx: the abstract base of the groups of post conditions: the owned children (composition
// "itsPostCondition", in order), kept both in the list and in the chain of sibling links.
// Not thread-safe: a plain value.
#pragma once

#include "assembly/PostCondition.h"
#include "framework/OMList.h"

class PostConditionCplx : public SerializableTable<PostConditionCplx, PostCondition> {
public:
    PostConditionCplx() = default;
    ~PostConditionCplx() override { deleteChildren(); }

    static void declareTable(SerializableClassTable<PostConditionCplx>& table) { table.name("PostConditionCplx"); }

    int32_t getNbChildren() const override { return static_cast<int32_t>(itsPostCondition.getCount()); }
    int32_t getPostConditionCount() const override { return 1 + getNbSimplePostConditions(); }
    int32_t getNbSimplePostConditions() const override;
    PostCondition* cloneSimplified(PostConditionCplx* newParent) const override;

    const OMList<PostCondition*>& getItsPostCondition() const { return itsPostCondition; }
    // Chains the child after the last one and appends it; null is ignored.
    virtual void addItsPostCondition(PostCondition* child);
    // Unchains and unlists the child, then deletes it; null is ignored.
    virtual void removeItsPostCondition(PostCondition* child);
    // Chains and inserts the child after `after`, or in front of all children when after is null.
    void insertItsPostConditionAfter(PostCondition* after, PostCondition* child);
    // Shared attributes equal, then the children pairwise in order.
    bool compareChildren(const PostConditionCplx* other) const;
    // Deletes the children, then appends a clone of each child of other and copies the shared attributes.
    void assignGroup(const PostConditionCplx& other);
    void deleteChildren();

    void resetToDefault() override;
    void serializeCompositions(SerializerForCompositions& s) const override;
    Serializable* unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className, unsigned index,
                                                   bool& toBeFilled) override;

private:
    OMList<PostCondition*> itsPostCondition;
};

SERIALIZABLE_TABLE_EXTERN(PostConditionCplx)
