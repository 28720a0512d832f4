// EmbeddedMonitoringRow<Owner, T>: a monitoring condition held by value in a stop condition: written always,
// and before it is read into, reset to its defaults (the reader resets only the object it was handed);
// another class under its name is refused with the stop conditions' line on standard output.
// Thread rule: immutable once built.
#pragma once

#include "serialization/SerializableValueCompositionRow.h"

template <typename Owner, typename T>
class EmbeddedMonitoringRow : public SerializableValueCompositionRow<Owner, T> {
public:
    EmbeddedMonitoringRow(const char* name, T Owner::*member)
        : SerializableValueCompositionRow<Owner, T>(name, member), m_member(member)
    {
    }

    Serializable* create(Owner& owner, const OMString& className, unsigned index, bool& toBeFilled) const override
    {
        toBeFilled = false;
        T& object = owner.*m_member;
        if (index != 0 || object.getClassName() != className) {
            Owner::printRefusedComposition(this->getName(), className);
            return nullptr;
        }
        object.resetToDefault();
        return &object;
    }

private:
    T Owner::*m_member;
};
