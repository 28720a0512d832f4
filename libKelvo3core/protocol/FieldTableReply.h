// FieldTableReply<C, Base>: gives a reply class whose fields are listed in a ReplyFieldTable its decode (the
// separated-field rule) and its encode, from C::declareFields(ReplyFieldTable<C>&).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "protocol/PayloadFieldWriter.h"
#include "protocol/ReplyFieldTable.h"

#include <cstdint>

template <typename C, typename Base>
class FieldTableReply : public Base {
public:
    // The payload class this level derives from (FIELD_TABLE_REPLY_EXTERN names it).
    using FieldTableBase = Base;

    static const ReplyFieldTable<C>& fieldTable();

    int32_t decode(char* text, int32_t length) override;
    RhpString encode() const override;
    bool isEncodable() const override;

    // Field by field equality of the fields written at this object's protocol version, and generated values
    // for every field (tests).
    bool fieldsEqual(const C& other) const;
    void fillFields(uint32_t seed);

protected:
    ReplyDecodeOutcome decodeFields(char* text, int32_t length, int32_t required = -1);

private:
    const C& self() const { return static_cast<const C&>(*this); }
    C& self() { return static_cast<C&>(*this); }
};

// (Defined outside the class, so not inline: where FIELD_TABLE_REPLY_EXTERN declares a class's level made
// elsewhere, the compiler makes none of these functions again, also when it optimises.)
template <typename C, typename Base>
const ReplyFieldTable<C>& FieldTableReply<C, Base>::fieldTable()
{
    static const ReplyFieldTable<C>* const table = [] {
        auto* t = new ReplyFieldTable<C>();
        C::declareFields(*t);
        return t;
    }();
    return *table;
}

template <typename C, typename Base>
int32_t FieldTableReply<C, Base>::decode(char* text, int32_t length)
{
    return decodeFields(text, length).result();
}

template <typename C, typename Base>
RhpString FieldTableReply<C, Base>::encode() const
{
    PayloadFieldWriter writer;
    fieldTable().encode(self(), writer, this->getProtocolVersion());
    return writer.text();
}

template <typename C, typename Base>
bool FieldTableReply<C, Base>::isEncodable() const
{
    PayloadFieldWriter writer;
    fieldTable().encode(self(), writer, this->getProtocolVersion());
    return writer.isEncodable();
}

template <typename C, typename Base>
bool FieldTableReply<C, Base>::fieldsEqual(const C& other) const
{
    return fieldTable().equal(self(), other, this->getProtocolVersion());
}

template <typename C, typename Base>
void FieldTableReply<C, Base>::fillFields(uint32_t seed)
{
    fieldTable().fill(self(), seed);
}

template <typename C, typename Base>
ReplyDecodeOutcome FieldTableReply<C, Base>::decodeFields(char* text, int32_t length, int32_t required)
{
    return fieldTable().decode(self(), text, length, required);
}

// The field table level of Class (its table, decode and encode) made once, in Class's own source file:
// FIELD_TABLE_REPLY_EXTERN(Class) after the class in its header, FIELD_TABLE_REPLY_INSTANCE(Class) in its source
// file. Files that use the class then call that level's functions instead of making them again.
#define FIELD_TABLE_REPLY_EXTERN(Class) extern template class FieldTableReply<Class, Class::FieldTableBase>;
#define FIELD_TABLE_REPLY_INSTANCE(Class) template class FieldTableReply<Class, Class::FieldTableBase>;
