// DayDateRow<Owner>: a TimeValue member stored as its day text "dd/mm/yyyy" (the time of day is not
// stored). Read only when present: the text is turned into midnight, local time, of that day (time 0 when it
// is not such a date); a stored form without it leaves the member as it is.
// Thread rule: immutable once the table is built.
#pragma once

#include "serialization/SerializableAttributeRow.h"
#include "utilities/TimeValue.h"

template <typename Owner>
class DayDateRow : public SerializableAttributeRow<Owner> {
public:
    DayDateRow(uint32_t number, const char* name, TimeValue Owner::*member)
        : SerializableAttributeRow<Owner>(number, name), m_member(member)
    {
    }

    void write(const Owner& owner, SerializerForAttributes& s) const override
    {
        s.serializeAttribute(this->getNumber(), this->getName(), (owner.*m_member).toString(1));
    }
    void read(Owner& owner, UnserializerForAttributes& u) const override
    {
        OMString text;
        if (u.unserializeAttribute(this->getNumber(), this->getName(), &text))
            (owner.*m_member).setFromDateString(text);
    }
    void reset(Owner& owner) const override { owner.*m_member = TimeValue(); }
    bool equal(const Owner& a, const Owner& b) const override
    {
        return (a.*m_member).getTime() == (b.*m_member).getTime();
    }
    void copy(Owner& to, const Owner& from) const override { to.*m_member = from.*m_member; }
    void fill(Owner& owner, uint32_t seed) const override
    {
        (owner.*m_member)
            .setFromDateString(OMString::format("%02u/%02u/%04u", 1 + seed % 28, 1 + seed % 12, 2000 + seed % 30));
    }

private:
    TimeValue Owner::*m_member;
};
