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
    static const ReplyFieldTable<C>& fieldTable()
    {
        static const ReplyFieldTable<C>* const table = [] {
            auto* t = new ReplyFieldTable<C>();
            C::declareFields(*t);
            return t;
        }();
        return *table;
    }

    int32_t decode(char* text, int32_t length) override { return decodeFields(text, length).result(); }
    RhpString encode() const override
    {
        PayloadFieldWriter writer;
        fieldTable().encode(self(), writer, this->getProtocolVersion());
        return writer.text();
    }
    bool isEncodable() const override
    {
        PayloadFieldWriter writer;
        fieldTable().encode(self(), writer, this->getProtocolVersion());
        return writer.isEncodable();
    }

    // Field by field equality of the fields written at this object's protocol version, and generated values
    // for every field (tests).
    bool fieldsEqual(const C& other) const { return fieldTable().equal(self(), other, this->getProtocolVersion()); }
    void fillFields(uint32_t seed) { fieldTable().fill(self(), seed); }

protected:
    ReplyDecodeOutcome decodeFields(char* text, int32_t length, int32_t required = -1)
    {
        return fieldTable().decode(self(), text, length, required);
    }

private:
    const C& self() const { return static_cast<const C&>(*this); }
    C& self() { return static_cast<C&>(*this); }
};
