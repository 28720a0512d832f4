// SerializableOwnedPointerRow<Owner, T>: a single composed object held in an owning pointer T* member; the
// stored class may be T or any registered class derived from it; an object already held is read again, never
// replaced. The member is a plain owning T* or a SerializableOwnedPointer<T>. Thread rule: immutable once built.
#pragma once

#include "serialization/SerializableCompositionRow.h"
#include "serialization/SerializableOwnedPointer.h"

template <typename Owner, typename T, typename M = T*>
class SerializableOwnedPointerRow : public SerializableCompositionRow<Owner> {
public:
    SerializableOwnedPointerRow(const char* name, M Owner::*member)
        : SerializableCompositionRow<Owner>(name), m_member(member)
    {
    }

    void write(const Owner& owner, SerializerForCompositions& s) const override
    {
        s.serializeRowComposition(this->getName(),
                                  static_cast<const Serializable*>(SerializableOwnedAccess::pointer(owner.*m_member)));
    }

    Serializable* create(Owner& owner, const OMString& className, unsigned index, bool& toBeFilled) const override
    {
        toBeFilled = false;
        if (index != 0)
            return nullptr;
        // An object already held is read again when it is of the stored class, and never replaced: the
        // reader may already have registered it, so deleting it here would leave the reader a dangling object.
        T*& slot = SerializableOwnedAccess::slot(owner.*m_member);
        if (slot != nullptr)
            return slot->getClassName() == className ? slot : nullptr;
        slot = SerializableTreeOperations::createAs<T>(className);
        return slot;
    }

    void reset(Owner& owner) const override
    {
        T*& slot = SerializableOwnedAccess::slot(owner.*m_member);
        delete slot;
        slot = nullptr;
    }

    bool equal(const Owner& a, const Owner& b, const SerializableTreeComparison& cmp) const override
    {
        return SerializableTreeOperations::objectsEqual(SerializableOwnedAccess::pointer(a.*m_member),
                                                        SerializableOwnedAccess::pointer(b.*m_member), cmp);
    }

    void copy(Owner& to, const Owner& from, SerializableTreeCopy& copy) const override
    {
        reset(to);
        SerializableOwnedAccess::slot(to.*m_member) = SerializableTreeOperations::cloneAs<T>(
            SerializableOwnedAccess::pointer(from.*m_member), copy);
    }

    void fill(Owner& owner, uint32_t seed, int depth) const override
    {
        if (depth >= SerializableTreeOperations::kMaxFillDepth)
            return;
        reset(owner);
        SerializableOwnedAccess::slot(owner.*m_member) = SerializableTreeOperations::createSample<T>(seed, depth + 1);
    }

private:
    M Owner::*m_member;
};
