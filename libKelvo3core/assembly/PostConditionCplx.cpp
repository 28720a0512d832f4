/*
 * Implements group behaviour by handing structural changes to ConditionChildChain, so that the
 * ordered list and the sibling links change together. Children enter through addItsPostCondition,
 * whether cloned from another group or created while stored data is read, and the group then owns
 * them. Counting, comparing and cloning recurse through the children's virtual methods, so nested
 * groups need no special case here.
 */
#include "assembly/PostConditionCplx.h"

#include "assembly/ConditionChildChain.h"
#include "assembly/PostConditionFactory.h"

int32_t PostConditionCplx::getNbSimplePostConditions() const
{
    // The group itself adds nothing: one child reporting 1 beside a nested group reporting 2 gives
    // 3, and getPostConditionCount then returns 4.
    int32_t count = 0;
    for (const PostCondition* child : itsPostCondition)
        count += child->getNbSimplePostConditions();
    return count;
}

PostCondition* PostConditionCplx::cloneSimplified(PostConditionCplx* newParent) const
{
    // A null result can mean that the children were already added to newParent, so it is not
    // necessarily a failure.
    return ConditionChildChain<PostCondition, PostConditionCplx>::cloneSimplified(
        *this, itsPostCondition, newParent, &PostConditionCplx::addItsPostCondition);
}

void PostConditionCplx::addItsPostCondition(PostCondition* child)
{
    ConditionChildChain<PostCondition, PostConditionCplx>::append(*this, itsPostCondition, child);
}

void PostConditionCplx::removeItsPostCondition(PostCondition* child)
{
    ConditionChildChain<PostCondition, PostConditionCplx>::remove(*this, itsPostCondition, child);
}

void PostConditionCplx::insertItsPostConditionAfter(PostCondition* after, PostCondition* child)
{
    ConditionChildChain<PostCondition, PostConditionCplx>::insertAfter(*this, itsPostCondition, after, child);
}

bool PostConditionCplx::compareChildren(const PostConditionCplx* other) const
{
    // The equal counts checked here let the loop below advance both lists together without running
    // past the end of the other one.
    if (other == nullptr || getSComment() != other->getSComment() || getSDescription() != other->getSDescription()
        || itsPostCondition.getCount() != other->itsPostCondition.getCount())
        return false;
    auto it = other->itsPostCondition.begin();
    for (const PostCondition* child : itsPostCondition) {
        if (!child->isEqual(*it))
            return false;
        ++it;
    }
    return true;
}

void PostConditionCplx::assignGroup(const PostConditionCplx& other)
{
    // Without this check, self-assignment would delete the very children that are about to be
    // cloned.
    if (&other == this)
        return;
    deleteChildren();
    for (const PostCondition* child : other.itsPostCondition)
        addItsPostCondition(child->clone());
    setSComment(other.getSComment());
    setSDescription(other.getSDescription());
}

void PostConditionCplx::deleteChildren()
{
    ConditionChildChain<PostCondition, PostConditionCplx>::deleteAll(*this, itsPostCondition);
}

void PostConditionCplx::resetToDefault()
{
    // Children are deleted here because the table's reset is only asked to handle the attributes.
    deleteChildren();
    SerializableTable<PostConditionCplx, PostCondition>::resetToDefault();
}

void PostConditionCplx::serializeCompositions(SerializerForCompositions& s) const
{
    std::vector<const Serializable*> children(itsPostCondition.begin(), itsPostCondition.end());
    // The composition name must match the one tested in unserializeGetCompositionPointer, or
    // stored children would not be recreated.
    s.serializeCompositionList("itsPostCondition", children);
}

Serializable* PostConditionCplx::unserializeGetCompositionPointer(const OMString& sCompName, const OMString& className,
                                                                  unsigned, bool& toBeFilled)
{
    toBeFilled = false;
    if (sCompName != "itsPostCondition")
        return nullptr;
    static const char* const kOrder[] = {"PostConditionRepeat", "PostConditionLockTool", "PostConditionSetOutput",
                                         "PostConditionResetOutput", "PostConditionCplxSequential"};
    // An unrecognised class name gives null, which the append ignores and the caller receives. The
    // count 5 must follow the length of kOrder.
    PostCondition* child = createPostConditionContaining(className, kOrder, 5);
    addItsPostCondition(child);
    return child;
}

SERIALIZABLE_TABLE_INSTANCE(PostConditionCplx)
