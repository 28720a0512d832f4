// SerializableLinkSetterRow<Owner, T>: a link held in a non-owning T* member and always changed through the
// owner's setter, so that a link kept on both sides stays consistent when it is read, reset, copied or
// generated. Written and compared as a plain link. A copy takes the link only when its target was copied with
// it (the copy of the target); otherwise the copy keeps the link it had, as the target's link back can hold
// one owner only. Thread rule: immutable once built.
#pragma once

#include "serialization/SerializableLinkPointerRow.h"

template <typename Owner, typename T>
class SerializableLinkSetterRow : public SerializableLinkPointerRow<Owner, T> {
public:
    typedef void (Owner::*Setter)(T*);

    SerializableLinkSetterRow(const char* name, T* Owner::*member, Setter setter)
        : SerializableLinkPointerRow<Owner, T>(name, member), m_setter(setter)
    {
    }

    bool set(Owner& owner, unsigned index, Serializable* target) const override
    {
        T* typed = dynamic_cast<T*>(target);
        if (index != 0 || typed == nullptr)
            return false;
        (owner.*m_setter)(typed);
        return true;
    }

    void reset(Owner& owner) const override { (owner.*m_setter)(nullptr); }

    void copyLinks(Owner& to, const Owner& from, const SerializableTreeCopy& copy) const override
    {
        if (T* target = this->copiedTarget(from.*(this->m_member), copy))
            (to.*m_setter)(target);
    }

    void fill(Owner& owner, const std::vector<Serializable*>& candidates, uint32_t seed) const override
    {
        const std::vector<T*> targets = this->template targetsOfClass<T>(candidates);
        (owner.*m_setter)(targets.empty() ? nullptr : targets[seed % targets.size()]);
    }

private:
    Setter m_setter;
};
