// ConditionChildChain<Node, Group>: the children of a group of start or post conditions, kept both in the
// group's list (in order) and in the chain of sibling links of the nodes (first and last child of the group,
// previous and next of each child, parent). Node is the condition base, Group its group class.
// Not thread-safe: works on the group of its caller, under the caller's rule.
#pragma once

#include "framework/OMList.h"

template <typename Node, typename Group>
class ConditionChildChain {
public:
    typedef void (Group::*Adder)(Node*);

    // Chains the child after the last one and appends it; null is ignored.
    static void append(Group& group, OMList<Node*>& list, Node* child)
    {
        if (child == nullptr)
            return;
        Node* last = group.getItsLastChild();
        child->setItsPreviousSibling(last);
        child->setItsNextSibling(nullptr);
        if (last != nullptr)
            last->setItsNextSibling(child);
        else
            group.setItsFirstChild(child);
        group.setItsLastChild(child);
        child->setItsParent(&group);
        list.add(child);
    }

    // Unchains and unlists a listed child, then deletes it; null or an unlisted child is ignored.
    static void remove(Group& group, OMList<Node*>& list, Node* child)
    {
        if (child == nullptr || !list.find(child))
            return;
        list.remove(child);
        Node* previous = child->getItsPreviousSibling();
        Node* next = child->getItsNextSibling();
        if (previous != nullptr)
            previous->setItsNextSibling(next);
        if (next != nullptr)
            next->setItsPreviousSibling(previous);
        if (group.getItsFirstChild() == child)
            group.setItsFirstChild(next);
        if (group.getItsLastChild() == child)
            group.setItsLastChild(previous);
        delete child;
    }

    // Chains and inserts the child after `after`, or in front of all children when after is null.
    static void insertAfter(Group& group, OMList<Node*>& list, Node* after, Node* child)
    {
        if (child == nullptr)
            return;
        Node* next = after != nullptr ? after->getItsNextSibling() : group.getItsFirstChild();
        child->setItsPreviousSibling(after);
        child->setItsNextSibling(next);
        if (after != nullptr)
            after->setItsNextSibling(child);
        else
            group.setItsFirstChild(child);
        if (next != nullptr)
            next->setItsPreviousSibling(child);
        else
            group.setItsLastChild(child);
        child->setItsParent(&group);
        OMList<Node*> rebuilt;
        if (after == nullptr)
            rebuilt.add(child);
        for (Node* listed : list) {
            rebuilt.add(listed);
            if (listed == after)
                rebuilt.add(child);
        }
        list = rebuilt;
    }

    // Empties the list and the group's ends, then deletes the children.
    static void deleteAll(Group& group, OMList<Node*>& list)
    {
        OMList<Node*> children = list;
        list.removeAll();
        group.setItsFirstChild(nullptr);
        group.setItsLastChild(nullptr);
        for (Node* child : children)
            delete child;
    }

    // A lone child's clone; inside a parent group of the same class, the children's simplified clones go to
    // newParent (through add) and the answer is null; else a new group of the class with them.
    static Node* cloneSimplified(const Group& group, const OMList<Node*>& list, Group* newParent, Adder add)
    {
        if (list.getCount() == 1)
            return list.getFirst()->clone();
        if (group.getItsParent() != nullptr && group.getItsParent()->getTClassType() == group.getTClassType()) {
            for (const Node* child : list) {
                if (Node* copy = child->cloneSimplified(newParent))
                    (newParent->*add)(copy);
            }
            return nullptr;
        }
        auto* copyGroup = static_cast<Group*>(group.createCondition());
        for (const Node* child : list) {
            if (Node* copy = child->cloneSimplified(copyGroup))
                (copyGroup->*add)(copy);
        }
        return copyGroup;
    }
};
