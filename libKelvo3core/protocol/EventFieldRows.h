// EventFieldRows<C>: the event field rows of class C by form: the flag set by any number but 0, the write
// token's 0 or 1, hexadecimal bytes and the "key,value|" status list.
// Thread rule: the rows are immutable once the class's table is built (thread-safe).
#pragma once

#include "base/RhpBinary.h"
#include "protocol/EventFieldRow.h"
#include "protocol/EventFieldText.h"
#include "protocol/PayloadNumbers.h"
#include "protocol/ReplyFieldTable.h"

#include <cstdint>

template <typename C>
class EventFieldRows {
public:
    static typename ReplyFieldTable<C>::Row* nonZeroFlag(bool C::*member)
    {
        return new EventFieldRow<C, bool>(member, &EventFieldText::readNonZeroFlag, &flagText, &flagSample);
    }
    // "1" or "0"; any other number refuses the field (the flag keeps its value).
    static typename ReplyFieldTable<C>::Row* zeroOrOne(bool C::*member)
    {
        return new EventFieldRow<C, bool>(member, &readZeroOrOne, &flagText, &flagSample);
    }
    static typename ReplyFieldTable<C>::Row* hex(RhpBinary C::*member)
    {
        return new EventFieldRow<C, RhpBinary>(member, &EventFieldText::readHex, &EventFieldText::hexText,
                                               &bytesSample);
    }
    static typename ReplyFieldTable<C>::Row* statusMap(EventFieldText::StatusMap C::*member)
    {
        return new EventFieldRow<C, EventFieldText::StatusMap>(member, &EventFieldText::readStatusMap,
                                                               &EventFieldText::statusMapText, &mapSample);
    }

private:
    static RhpString flagText(const bool& value) { return value ? "1" : "0"; }
    static bool flagSample(uint32_t seed) { return (seed & 1u) == 0; }
    static bool readZeroOrOne(const char* text, bool& value)
    {
        const int32_t number = PayloadNumbers::readInt(text);
        if (number != 0 && number != 1)
            return false;
        value = number == 1;
        return true;
    }
    static RhpBinary bytesSample(uint32_t seed)
    {
        const uint8_t bytes[] = {static_cast<uint8_t>(seed), 0x10, 0x00, 0xFF};
        return RhpBinary(bytes, sizeof bytes);
    }
    static EventFieldText::StatusMap mapSample(uint32_t seed) { return {{seed, -2}, {seed + 1u, 3}, {4294967295u, 0}}; }
};
