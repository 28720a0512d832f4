// EventFieldRow<C, T>: one event field of a form the reply field table has no row for, with its text reading,
// its text form and the sample value the tests fill it with (the forms are made by EventFieldRows).
// Thread rule: immutable once the class's table is built (thread-safe); the objects are not thread-safe.
#pragma once

#include "base/RhpBinary.h"
#include "protocol/ReplyFieldTable.h"

#include <cstdint>

template <typename C, typename T>
class EventFieldRow : public ReplyFieldTable<C>::Row {
public:
    typedef bool (*Reader)(const char*, T&);
    typedef RhpString (*Writer)(const T&);
    typedef T (*Sample)(uint32_t);

    EventFieldRow(T C::*member, Reader reader, Writer writer, Sample sample)
        : m_member(member), m_reader(reader), m_writer(writer), m_sample(sample)
    {
    }

    bool read(C& object, const char* text) const override
    {
        T value = object.*m_member;
        if (!m_reader(text, value))
            return false;
        object.*m_member = value;
        return true;
    }
    void write(const C& object, PayloadFieldWriter& out) const override { out.writeText(m_writer(object.*m_member)); }
    bool equal(const C& a, const C& b) const override { return a.*m_member == b.*m_member; }
    void fill(C& object, uint32_t seed) const override { object.*m_member = m_sample(seed); }

private:
    T C::*m_member;
    Reader m_reader;
    Writer m_writer;
    Sample m_sample;
};
