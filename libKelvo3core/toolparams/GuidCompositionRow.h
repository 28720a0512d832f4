// GuidCompositionRow<Owner>: an identifier composed by value whose plain text the owner also holds as a text
// attribute (see GuidTextRow): a composition held by value in every way, but a generated identifier also
// sets that text, so the two stay one. Thread rule: immutable once the table is built.
#pragma once

#include "serialization/SerializableValueCompositionRow.h"
#include "serialization/UniqueIdentifier.h"

template <typename Owner>
class GuidCompositionRow : public SerializableValueCompositionRow<Owner, UniqueIdentifier> {
public:
    GuidCompositionRow(const char* name, UniqueIdentifier Owner::*identifier, OMString Owner::*text)
        : SerializableValueCompositionRow<Owner, UniqueIdentifier>(name, identifier),
          m_identifier(identifier),
          m_text(text)
    {
    }

    void fill(Owner& owner, uint32_t seed, int depth) const override
    {
        SerializableValueCompositionRow<Owner, UniqueIdentifier>::fill(owner, seed, depth);
        owner.*m_text = (owner.*m_identifier).getUUIDStringForceFormat(1);
    }

private:
    UniqueIdentifier Owner::*m_identifier;
    OMString Owner::*m_text;
};
