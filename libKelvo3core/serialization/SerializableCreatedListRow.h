// SerializableCreatedListRow<Owner, C>: composed objects of one class T held in a list of owning pointers
// (OMList<T*> or std::vector<T*>) that the owner creates and deletes through its own operations, so that the
// objects' links back to their owner are kept: reading, copying and generating create every element with the
// owner's creator, and emptying the list deletes the elements one by one, first element first, with the
// owner's deleter. Only the class name of T is accepted when read. Thread rule: immutable once built.
#pragma once

#include "serialization/SerializableCompositionRow.h"
#include "serialization/SerializableContainerAccess.h"

#include <vector>

template <typename Owner, typename C> class SerializableCreatedListRow : public SerializableCompositionRow<Owner> {
    typedef typename SerializableContainerAccess::PointerList<C>::Element T;

public:
    typedef T* (Owner::*Creator)();
    typedef void (Owner::*Deleter)(T*);

    SerializableCreatedListRow(const char* name, C Owner::*member, Creator creator, Deleter deleter)
        : SerializableCompositionRow<Owner>(name), m_member(member), m_creator(creator), m_deleter(deleter)
    {
    }

    void write(const Owner& owner, SerializerForCompositions& s) const override
    {
        std::vector<const Serializable*> objects;
        for (const T* object : owner.*m_member) {
            if (object != nullptr)
                objects.push_back(object);
        }
        s.serializeCompositionList(this->getName(), objects);
    }

    Serializable* create(Owner& owner, const OMString& className, unsigned, bool& toBeFilled) const override
    {
        toBeFilled = false;
        if (className != T::classTable().getClassName())
            return nullptr;
        return (owner.*m_creator)();
    }

    void reset(Owner& owner) const override
    {
        C& list = owner.*m_member;
        while (SerializableContainerAccess::count(list) != 0) {
            const std::size_t before = SerializableContainerAccess::count(list);
            (owner.*m_deleter)(*list.begin());
            if (SerializableContainerAccess::count(list) == before)
                break; // a deleter that does not remove its element would loop for ever
        }
    }

    bool equal(const Owner& a, const Owner& b, const SerializableTreeComparison& cmp) const override
    {
        const C& left = a.*m_member;
        const C& right = b.*m_member;
        if (SerializableContainerAccess::count(left) != SerializableContainerAccess::count(right))
            return false;
        auto r = right.begin();
        for (auto l = left.begin(); l != left.end(); ++l, ++r) {
            if (!SerializableTreeOperations::objectsEqual(*l, *r, cmp))
                return false;
        }
        return true;
    }

    void copy(Owner& to, const Owner& from, SerializableTreeCopy& copy) const override
    {
        reset(to);
        for (const T* object : from.*m_member) {
            if (object == nullptr)
                continue;
            if (T* created = (to.*m_creator)())
                SerializableTreeOperations::copyObject(*created, *object, copy);
        }
    }

    void fill(Owner& owner, uint32_t seed, int depth) const override
    {
        if (depth >= SerializableTreeOperations::kMaxFillDepth)
            return;
        reset(owner);
        for (uint32_t i = 0; i < 2; ++i) {
            if (T* created = (owner.*m_creator)())
                SerializableTreeOperations::fillObject(*created, seed + i, depth + 1);
        }
    }

private:
    C Owner::*m_member;
    Creator m_creator;
    Deleter m_deleter;
};
