#include "assembly/PostConditionCplx.h"

#include "assembly/PostConditionFactory.h"

int32_t PostConditionCplx::getNbSimplePostConditions() const
{
    int32_t count = 0;
    for (const PostCondition* child : itsPostCondition)
        count += child->getNbSimplePostConditions();
    return count;
}

PostCondition* PostConditionCplx::cloneSimplified(PostConditionCplx* newParent) const
{
    if (itsPostCondition.getCount() == 1)
        return itsPostCondition.getFirst()->clone();
    if (getItsParent() != nullptr && getItsParent()->getTClassType() == getTClassType()) {
        for (const PostCondition* child : itsPostCondition) {
            if (PostCondition* copy = child->cloneSimplified(newParent))
                newParent->addItsPostCondition(copy);
        }
        return nullptr;
    }
    auto* group = static_cast<PostConditionCplx*>(createCondition());
    for (const PostCondition* child : itsPostCondition) {
        if (PostCondition* copy = child->cloneSimplified(group))
            group->addItsPostCondition(copy);
    }
    return group;
}

void PostConditionCplx::addItsPostCondition(PostCondition* child)
{
    if (child == nullptr)
        return;
    PostCondition* last = getItsLastChild();
    child->setItsPreviousSibling(last);
    child->setItsNextSibling(nullptr);
    if (last != nullptr)
        last->setItsNextSibling(child);
    else
        setItsFirstChild(child);
    setItsLastChild(child);
    child->setItsParent(this);
    itsPostCondition.add(child);
}

void PostConditionCplx::removeItsPostCondition(PostCondition* child)
{
    if (child == nullptr || !itsPostCondition.find(child))
        return;
    itsPostCondition.remove(child);
    PostCondition* previous = child->getItsPreviousSibling();
    PostCondition* next = child->getItsNextSibling();
    if (previous != nullptr)
        previous->setItsNextSibling(next);
    if (next != nullptr)
        next->setItsPreviousSibling(previous);
    if (getItsFirstChild() == child)
        setItsFirstChild(next);
    if (getItsLastChild() == child)
        setItsLastChild(previous);
    delete child;
}

void PostConditionCplx::insertItsPostConditionAfter(PostCondition* after, PostCondition* child)
{
    if (child == nullptr)
        return;
    PostCondition* next = after != nullptr ? after->getItsNextSibling() : getItsFirstChild();
    child->setItsPreviousSibling(after);
    child->setItsNextSibling(next);
    if (after != nullptr)
        after->setItsNextSibling(child);
    else
        setItsFirstChild(child);
    if (next != nullptr)
        next->setItsPreviousSibling(child);
    else
        setItsLastChild(child);
    child->setItsParent(this);
    OMList<PostCondition*> rebuilt;
    if (after == nullptr)
        rebuilt.add(child);
    for (PostCondition* listed : itsPostCondition) {
        rebuilt.add(listed);
        if (listed == after)
            rebuilt.add(child);
    }
    itsPostCondition = rebuilt;
}

bool PostConditionCplx::compareChildren(const PostConditionCplx* other) const
{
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
    OMList<PostCondition*> children = itsPostCondition;
    itsPostCondition.removeAll();
    setItsFirstChild(nullptr);
    setItsLastChild(nullptr);
    for (PostCondition* child : children)
        delete child;
}

void PostConditionCplx::resetToDefault()
{
    deleteChildren();
    SerializableTable<PostConditionCplx, PostCondition>::resetToDefault();
}

void PostConditionCplx::serializeCompositions(SerializerForCompositions& s) const
{
    std::vector<const Serializable*> children(itsPostCondition.begin(), itsPostCondition.end());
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
    PostCondition* child = createPostConditionContaining(className, kOrder, 5);
    addItsPostCondition(child);
    return child;
}

SERIALIZABLE_TABLE_INSTANCE(PostConditionCplx)
