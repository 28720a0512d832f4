// SerializableCreatedListRow<Owner, C>: composed objects of one class T held in a list of owning pointers
// (OMList<T*> or std::vector<T*>) that the owner creates and deletes through its own operations, so that the
// objects' links back to their owner are kept: reading, copying and generating create every element with the
// owner's creator, and emptying the list deletes the elements one by one, first element first, with the
// owner's deleter. Only the class name of T is accepted when read. Written and compared as a plain owned list.
// Thread rule: immutable once built.
#pragma once

#include "serialization/SerializableOwnedListRow.h"

template <typename Owner, typename C> class SerializableCreatedListRow : public SerializableOwnedListRow<Owner, C> {
    typedef SerializableOwnedListRow<Owner, C> Base;
    typedef typename Base::T T;

public:
    typedef T* (Owner::*Creator)();
    typedef void (Owner::*Deleter)(T*);

    SerializableCreatedListRow(const char* name, C Owner::*member, Creator creator, Deleter deleter)
        : Base(name, member), m_creator(creator), m_deleter(deleter)
    {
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
        C& list = owner.*(this->m_member);
        while (SerializableContainerAccess::count(list) != 0) {
            const std::size_t before = SerializableContainerAccess::count(list);
            (owner.*m_deleter)(*list.begin());
            if (SerializableContainerAccess::count(list) == before)
                break; // a deleter that does not remove its element would loop for ever
        }
    }

    void copy(Owner& to, const Owner& from, SerializableTreeCopy& copy) const override
    {
        reset(to);
        for (const T* object : from.*(this->m_member)) {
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
    Creator m_creator;
    Deleter m_deleter;
};
