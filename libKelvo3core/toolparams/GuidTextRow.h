// GuidTextRow<Owner>: a text attribute that holds the plain text of an identifier the owner holds beside it
// (32 upper-case hexadecimal digits, empty for the null identifier). Written, read, reset and compared as a
// text; a copy takes the text of the copied identifier rather than the source's text, and a generated value
// sets the identifier and its text together. Thread rule: immutable once the table is built.
#pragma once

#include "serialization/SerializableAttributeRow.h"
#include "serialization/UniqueIdentifier.h"

template <typename Owner>
class GuidTextRow : public SerializableAttributeRow<Owner> {
public:
    GuidTextRow(uint32_t number, const char* name, OMString Owner::*text, UniqueIdentifier Owner::*identifier)
        : SerializableAttributeRow<Owner>(number, name), m_text(text), m_identifier(identifier)
    {
    }

    void write(const Owner& owner, SerializerForAttributes& s) const override
    {
        s.serializeAttribute(this->getNumber(), this->getName(), owner.*m_text);
    }
    void read(Owner& owner, UnserializerForAttributes& u) const override
    {
        OMString text;
        if (u.unserializeAttribute(this->getNumber(), this->getName(), &text))
            owner.*m_text = text;
    }
    void reset(Owner& owner) const override { owner.*m_text = OMString(); }
    bool equal(const Owner& a, const Owner& b) const override { return a.*m_text == b.*m_text; }
    void copy(Owner& to, const Owner& from) const override
    {
        to.*m_text = (from.*m_identifier).getUUIDStringForceFormat(1);
    }
    void fill(Owner& owner, uint32_t seed) const override
    {
        UniqueIdentifier& identifier = owner.*m_identifier;
        identifier.setFromHexString(
            OMString::format("%08X%08X%08X%08X", seed * 2654435761u + 1u, seed + 7u, ~seed, seed * 97u + 3u));
        owner.*m_text = identifier.getUUIDStringForceFormat(1);
    }

private:
    OMString Owner::*m_text;
    UniqueIdentifier Owner::*m_identifier;
};
