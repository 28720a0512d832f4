// ValueArrayCompositionRow<Owner, T, N>: a fixed number of composed objects held by value in a T[N] member:
// written as one collection in index order, each stored element read in place into the element of its index
// (an index outside the array, or another class, is refused). The elements always exist: nothing is added or
// removed. Thread rule: immutable once the table is built.
#pragma once

#include "serialization/SerializableCompositionRow.h"
#include "serialization/SerializableTreeOperations.h"

#include <cstddef>
#include <vector>

template <typename Owner, typename T, std::size_t N>
class ValueArrayCompositionRow : public SerializableCompositionRow<Owner> {
public:
    ValueArrayCompositionRow(const char* name, T (Owner::*member)[N])
        : SerializableCompositionRow<Owner>(name), m_member(member)
    {
    }

    void write(const Owner& owner, SerializerForCompositions& s) const override
    {
        std::vector<const Serializable*> objects;
        for (const T& element : owner.*m_member)
            objects.push_back(&element);
        s.serializeCompositionList(this->getName(), objects);
    }

    Serializable* create(Owner& owner, const OMString& className, unsigned index, bool& toBeFilled) const override
    {
        toBeFilled = false;
        if (index >= N || (owner.*m_member)[index].getClassName() != className)
            return nullptr;
        return &(owner.*m_member)[index];
    }

    void reset(Owner& owner) const override
    {
        for (T& element : owner.*m_member)
            element.resetToDefault();
    }

    bool equal(const Owner& a, const Owner& b, const SerializableTreeComparison& cmp) const override
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (!SerializableTreeOperations::objectsEqual(&(a.*m_member)[i], &(b.*m_member)[i], cmp))
                return false;
        }
        return true;
    }

    void copy(Owner& to, const Owner& from, SerializableTreeCopy& copy) const override
    {
        for (std::size_t i = 0; i < N; ++i)
            SerializableTreeOperations::copyObject((to.*m_member)[i], (from.*m_member)[i], copy);
    }

    void fill(Owner& owner, uint32_t seed, int depth) const override
    {
        for (std::size_t i = 0; i < N; ++i)
            SerializableTreeOperations::fillObject((owner.*m_member)[i], seed + static_cast<uint32_t>(i), depth + 1);
    }

private:
    T (Owner::*m_member)[N];
};
