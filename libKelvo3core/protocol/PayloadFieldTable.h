// PayloadFieldTable<C>: the fields of a text payload class C as a table of its members; writes them with the
// field writer and reads them with the field reader by the common payload rules.
//   static void declareFields(PayloadFieldTable<C>& table)
//   {
//       table.integer(&C::iUnitId).unsignedValue(&C::uiFirst).boolWord(&C::bCache).aboveVersion(1).atLeast(1);
//   }
// thread-safe: immutable once built (each class builds its table once, on first use).
#pragma once

#include "framework/OMString.h"
#include "protocol/PayloadFieldLayout.h"
#include "protocol/PayloadFieldReader.h"
#include "protocol/PayloadFieldWriter.h"
#include "protocol/PayloadNumbers.h"

#include <cstdint>
#include <cstring>
#include <vector>

template <class C>
class PayloadFieldTable : public PayloadFieldLayout {
public:
    PayloadFieldTable& integer(int32_t C::*member) { return add(kInt, member); }
    PayloadFieldTable& unsignedValue(uint32_t C::*member) { return add(kUnsigned, nullptr, member); }
    PayloadFieldTable& boolWord(bool C::*member) { return add(kBoolWord, nullptr, nullptr, member); }
    PayloadFieldTable& boolDigit(bool C::*member) { return add(kBoolDigit, nullptr, nullptr, member); }
    PayloadFieldTable& boolNonZero(bool C::*member) { return add(kBoolNonZero, nullptr, nullptr, member); }
    PayloadFieldTable& real(double C::*member) { return add(kReal, nullptr, nullptr, nullptr, member); }
    PayloadFieldTable& text(RhpString C::*member) { return add(kText, nullptr, nullptr, nullptr, nullptr, member); }
    PayloadFieldTable& byteValue(uint8_t C::*member)
    {
        itsFields.push_back(Field{kByte, 0});
        itsMembers.push_back(Member{nullptr, nullptr, nullptr, nullptr, nullptr, member});
        return *this;
    }
    PayloadFieldTable& unsignedAutomaticBase(uint32_t C::*member)
    {
        return add(kUnsignedAutomaticBase, nullptr, member);
    }
    // The last field is written only when the protocol version is greater than version.
    PayloadFieldTable& aboveVersion(int32_t version)
    {
        itsFields.back().aboveVersion = version;
        return *this;
    }
    PayloadFieldTable& atLeast(int32_t count)
    {
        itsMinimum = count;
        return *this;
    }

    // The fields of object in order; the writer says whether every text can travel.
    void write(const C& object, int32_t protocolVersion, PayloadFieldWriter& writer) const
    {
        const int32_t count = writtenAt(protocolVersion);
        for (int32_t i = 0; i < count; ++i) {
            const Member& m = itsMembers[static_cast<std::size_t>(i)];
            switch (itsFields[static_cast<std::size_t>(i)].kind) {
            case kInt:
                writer.writeInt(object.*(m.integer));
                break;
            case kUnsigned:
                writer.writeUnsigned(object.*(m.unsignedValue));
                break;
            case kBoolWord:
                writer.writeBoolWord(object.*(m.boolean));
                break;
            case kBoolDigit:
            case kBoolNonZero:
                writer.writeBoolDigit(object.*(m.boolean));
                break;
            case kReal:
                writer.writeReal(object.*(m.real));
                break;
            case kText:
                writer.writeText(object.*(m.text));
                break;
            case kByte:
                writer.writeUnsigned(object.*(m.byteValue));
                break;
            case kUnsignedAutomaticBase:
                writer.writeUnsigned(object.*(m.unsignedValue));
                break;
            }
        }
    }

    // Stores field index of the text; false when the index is beyond the table or the field is refused.
    bool store(C& object, int32_t index, const char* field) const
    {
        if (index < 0 || index >= fieldCount())
            return false;
        const Member& m = itsMembers[static_cast<std::size_t>(index)];
        switch (itsFields[static_cast<std::size_t>(index)].kind) {
        case kInt:
            object.*(m.integer) = PayloadNumbers::readInt(field);
            return true;
        case kUnsigned:
            return PayloadNumbers::readUnsigned(field, object.*(m.unsignedValue));
        case kBoolWord:
            object.*(m.boolean) = std::strcmp(field, "true") == 0;
            return true;
        case kBoolDigit:
            object.*(m.boolean) = PayloadNumbers::readInt(field) == 1;
            return true;
        case kBoolNonZero:
            object.*(m.boolean) = PayloadNumbers::readInt(field) != 0;
            return true;
        case kReal:
            object.*(m.real) = PayloadNumbers::readReal(field);
            return true;
        case kText:
            object.*(m.text) = RhpString(field);
            return true;
        case kByte:
            object.*(m.byteValue) = static_cast<uint8_t>(PayloadNumbers::readInt(field));
            return true;
        case kUnsignedAutomaticBase:
            object.*(m.unsignedValue) = PayloadNumbers::readAutomaticBase(field);
            return true;
        }
        return false;
    }

    // The common decode: -1 for no payload, a missing separator, a field too many or refused, a consumed count
    // other than the length, or fewer fields than the minimum; 0 otherwise. Fields read stay read.
    int32_t read(C& object, char* text, int32_t length) const
    {
        PayloadFieldReader reader(text, length);
        if (!reader.hasPayload())
            return -1;
        do {
            const char* field = reader.next();
            if (field == nullptr || !store(object, reader.fieldCount() - 1, field))
                return -1;
        } while (!reader.atEnd());
        return reader.endsWith(minimum()) ? 0 : -1;
    }

private:
    struct Member {
        int32_t C::*integer;
        uint32_t C::*unsignedValue;
        bool C::*boolean;
        double C::*real;
        RhpString C::*text;
        uint8_t C::*byteValue;
    };

    PayloadFieldTable& add(Kind kind, int32_t C::*integer = nullptr, uint32_t C::*unsignedValue = nullptr,
                           bool C::*boolean = nullptr, double C::*realValue = nullptr,
                           RhpString C::*textValue = nullptr)
    {
        itsFields.push_back(Field{kind, 0});
        itsMembers.push_back(Member{integer, unsignedValue, boolean, realValue, textValue, nullptr});
        return *this;
    }

    std::vector<Member> itsMembers;
};
