// PostCondition: the abstract base of the post conditions of an assembly process (what is done once the
// process has completed): comment, description, class code and the tree links (not owned, not stored).
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>

class PostConditionCplx;

class PostCondition : public SerializableTable<PostCondition, SerializableCompatiblePersistentItem> {
public:
    // Class codes (tClassType).
    enum ClassType : int32_t {
        POST_CPLX_SEQUENTIAL = 1,
        POST_REPEAT = 2,
        POST_SET_OUTPUT = 3,
        POST_RESET_OUTPUT = 4,
        POST_LOCK_TOOL = 5
    };

    PostCondition() = default;
    ~PostCondition() override;

    static void declareTable(SerializableClassTable<PostCondition>& table)
    {
        table.name("PostCondition")
            .attribute(1, "sComment", &PostCondition::sComment, "")
            .attribute(2, "sDescription", &PostCondition::sDescription, "");
    }

    virtual PostCondition* clone() const = 0;
    // A new default object of the same class.
    virtual PostCondition* createCondition() const = 0;
    virtual int32_t getNbChildren() const = 0;
    virtual int32_t getPostConditionCount() const = 0;
    virtual int32_t getNbSimplePostConditions() const = 0;
    // The same object, or one of exactly the same class with equal members (children in order).
    virtual bool isEqual(const PostCondition* other) const = 0;
    virtual PostCondition* cloneSimplified(PostConditionCplx* newParent) const = 0;

    int32_t getTClassType() const { return tClassType; }

    PostCondition* getItsFirstChild() const { return itsFirstChild; }
    void setItsFirstChild(PostCondition* child) { itsFirstChild = child; }
    PostCondition* getItsLastChild() const { return itsLastChild; }
    void setItsLastChild(PostCondition* child) { itsLastChild = child; }
    PostCondition* getItsNextSibling() const { return itsNextSibling; }
    void setItsNextSibling(PostCondition* sibling) { itsNextSibling = sibling; }
    PostConditionCplx* getItsParent() const { return itsParent; }
    void setItsParent(PostConditionCplx* parent) { itsParent = parent; }
    PostCondition* getItsPreviousSibling() const { return itsPreviousSibling; }
    void setItsPreviousSibling(PostCondition* sibling) { itsPreviousSibling = sibling; }

    MODEL_ATTRIBUTE(OMString, sComment, SComment)
    MODEL_ATTRIBUTE(OMString, sDescription, SDescription)

protected:
    int32_t tClassType = 0;

private:
    PostCondition* itsFirstChild = nullptr;
    PostCondition* itsLastChild = nullptr;
    PostCondition* itsNextSibling = nullptr;
    PostConditionCplx* itsParent = nullptr;
    PostCondition* itsPreviousSibling = nullptr;
};

SERIALIZABLE_TABLE_EXTERN(PostCondition)
