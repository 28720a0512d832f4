// KeptListCompositionRow<Owner, T>: composed objects of class T in an owned list whose elements the owner
// keeps across readings: a stored element is read in place into the element of its index (never created; an
// index past the list or another class is refused), a reset clears each element through T's clearer and
// keeps it, a copy replaces the list with copies of the other's elements, equality takes T's own equality
// element by element. Written only while the owner's predicate holds. Generated values come from the owner's
// sampler, which must leave the list written. Thread rule: immutable once the table is built.
#pragma once

#include "serialization/SerializableCompositionRow.h"
#include "serialization/SerializableOwnedList.h"
#include "serialization/SerializableTreeOperations.h"

#include <vector>

template <typename Owner, typename T>
class KeptListCompositionRow : public SerializableCompositionRow<Owner> {
public:
    typedef bool (Owner::*Predicate)() const;
    typedef void (T::*Clearer)();
    typedef void (*Sampler)(Owner&, uint32_t seed);

    KeptListCompositionRow(const char* name, SerializableOwnedList<T> Owner::*member, Predicate written,
                           Clearer clearer, Sampler sampler)
        : SerializableCompositionRow<Owner>(name),
          m_member(member),
          m_written(written),
          m_clearer(clearer),
          m_sampler(sampler)
    {
    }

    void write(const Owner& owner, SerializerForCompositions& s) const override
    {
        if (!(owner.*m_written)())
            return;
        std::vector<const Serializable*> objects;
        for (const T* object : owner.*m_member)
            objects.push_back(object);
        s.serializeCompositionList(this->getName(), objects);
    }

    Serializable* create(Owner& owner, const OMString& className, unsigned index, bool& toBeFilled) const override
    {
        toBeFilled = false;
        const SerializableOwnedList<T>& list = owner.*m_member;
        if (index >= list.getCount() || list.getAt(index)->getClassName() != className)
            return nullptr;
        return list.getAt(index);
    }

    void reset(Owner& owner) const override
    {
        for (T* object : owner.*m_member)
            (object->*m_clearer)();
    }
    // The list deletes its elements itself.
    void release(Owner&) const override {}

    bool equal(const Owner& a, const Owner& b, const SerializableTreeComparison&) const override
    {
        const SerializableOwnedList<T>& left = a.*m_member;
        const SerializableOwnedList<T>& right = b.*m_member;
        if (left.getCount() != right.getCount())
            return false;
        auto r = right.begin();
        for (auto l = left.begin(); l != left.end(); ++l, ++r) {
            if (!(**l == **r))
                return false;
        }
        return true;
    }

    void copy(Owner& to, const Owner& from, SerializableTreeCopy& copy) const override
    {
        SerializableOwnedList<T>& list = to.*m_member;
        list.deleteAll();
        for (const T* object : from.*m_member) {
            if (T* clone = SerializableTreeOperations::cloneAs<T>(object, copy))
                list.add(clone);
        }
    }

    void fill(Owner& owner, uint32_t seed, int) const override { m_sampler(owner, seed); }

private:
    SerializableOwnedList<T> Owner::*m_member;
    Predicate m_written;
    Clearer m_clearer;
    Sampler m_sampler;
};
