// SerializableValueCompositionRow<Owner, T>: a composed object held by value in a T member; written always,
// or only when the row's predicate holds for it; read in place. Thread rule: immutable once built.
#pragma once

#include "serialization/SerializableCompositionRow.h"

template <typename Owner, typename T>
class SerializableValueCompositionRow : public SerializableCompositionRow<Owner> {
public:
    SerializableValueCompositionRow(const char* name, T Owner::*member, bool (*written)(const T&) = nullptr)
        : SerializableCompositionRow<Owner>(name), m_member(member), m_written(written)
    {
    }

    void write(const Owner& owner, SerializerForCompositions& s) const override
    {
        if (m_written == nullptr || m_written(owner.*m_member))
            s.serializeRowComposition(this->getName(), static_cast<const Serializable&>(owner.*m_member));
    }

    Serializable* create(Owner& owner, const OMString& className, unsigned index, bool& toBeFilled) const override
    {
        toBeFilled = false;
        T& object = owner.*m_member;
        if (index != 0 || (&object.getClassName() != &className && object.getClassName() != className))
            return nullptr;
        return &object;
    }

    void reset(Owner& owner) const override { (owner.*m_member).resetToDefault(); }
    void resetAtConstruction(Owner&) const override {}
    void release(Owner&) const override {}

    bool equal(const Owner& a, const Owner& b, const SerializableTreeComparison& cmp) const override
    {
        return SerializableTreeOperations::objectsEqual(&(a.*m_member), &(b.*m_member), cmp);
    }

    void copy(Owner& to, const Owner& from, SerializableTreeCopy& copy) const override
    {
        SerializableTreeOperations::copyObject(to.*m_member, from.*m_member, copy);
    }

    void fill(Owner& owner, uint32_t seed, int depth) const override
    {
        SerializableTreeOperations::fillObject(owner.*m_member, seed, depth + 1);
    }

private:
    T Owner::*m_member;
    bool (*m_written)(const T&);
};
