/*
 * Drops the tree links on destruction without touching the linked nodes, and instantiates the
 * serialization table.
 */
#include "assembly/PostCondition.h"

PostCondition::~PostCondition()
{
    itsFirstChild = nullptr;
    itsLastChild = nullptr;
    itsNextSibling = nullptr;
    itsParent = nullptr;
    itsPreviousSibling = nullptr;
}

SERIALIZABLE_TABLE_INSTANCE(PostCondition)
