// SerializableOwnedListRow<Owner, C>: composed objects held in a list of owning pointers (OMList<T*> or
// std::vector<T*>, or a holder such as SerializableOwnedLinkList), in list order; each stored class may be T or
// a registered class derived from it.
// Thread rule: immutable once built.
#pragma once

#include "serialization/SerializableCompositionRow.h"
#include "serialization/SerializableContainerAccess.h"

#include <vector>

// Connects an owner's list to the serializer and to the comparing, copying and sampling of whole
// objects. Objects enter the list through Owned::take and are deleted through Owned::deleteAll, so
// a holder with its own rules, such as SerializableOwnedLinkList linking each element back, is
// served by its specialisation. copy and fill empty the destination first, whereas create adds to
// what is there.
template <typename Owner, typename C>
class SerializableOwnedListRow : public SerializableCompositionRow<Owner> {
protected:
    typedef typename SerializableContainerAccess::PointerList<C>::Element T;
    typedef SerializableContainerAccess::OwnedList<C> Owned;

public:
    SerializableOwnedListRow(const char* name, C Owner::*member)
        : SerializableCompositionRow<Owner>(name), m_member(member)
    {
    }

    void write(const Owner& owner, SerializerForCompositions& s) const override
    {
        std::vector<const Serializable*>& objects = s.listOfDepth();
        for (const T* object : owner.*m_member) {
            if (object != nullptr)
                objects.push_back(object);
        }
        s.serializeRowListOfDepth(this->getName(), objects);
    }

    Serializable* create(Owner& owner, const OMString& className, unsigned, bool& toBeFilled) const override
    {
        // The list takes the object at once, as no key is needed to place it;
        // SerializableOwnedMapRow sets this flag instead and takes the object in fillMap.
        toBeFilled = false;
        T* object = SerializableTreeOperations::createAs<T>(className);
        if (object != nullptr)
            Owned::take(owner.*m_member, object);
        return object;
    }

    void reset(Owner& owner) const override { Owned::deleteAll(owner.*m_member); }

    bool equal(const Owner& a, const Owner& b, const SerializableTreeComparison& cmp) const override
    {
        const C& left = a.*m_member;
        const C& right = b.*m_member;
        // With equal counts the loop needs to test only the left iterator, as r cannot pass the
        // end of right.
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
            T* clone = SerializableTreeOperations::cloneAs<T>(object, copy);
            if (clone != nullptr)
                Owned::take(to.*m_member, clone);
        }
    }

    void fill(Owner& owner, uint32_t seed, int depth) const override
    {
        // Tested before reset, so at the limit the list keeps what it holds; the limit also ends
        // the recursion when a class contains itself.
        if (depth >= SerializableTreeOperations::kMaxFillDepth)
            return;
        reset(owner);
        for (uint32_t i = 0; i < 2; ++i) {
            // Seed 5 at depth 0 gives samples from seeds 5 and 6, both at depth 1.
            T* object = SerializableTreeOperations::createSample<T>(seed + i, depth + 1);
            if (object != nullptr)
                Owned::take(owner.*m_member, object);
        }
    }

protected:
    C Owner::*m_member;
};
