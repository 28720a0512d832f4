// PayloadReadOutcome: how the reading of a text payload ended (why it stopped, the fields read, the bytes
// consumed), for the decoders that check fields of their own or log their refusals: they read through it and
// say from the outcome what to return and what to log.
// Not thread-safe: one outcome per decoding.
#pragma once

#include "protocol/PayloadFieldReader.h"

#include <cstdint>

class PayloadReadOutcome {
public:
    enum Stop : int32_t {
        kNoPayload, // null text, first byte zero, or a length of 0 or less
        kNoSeparator, // a field without a following separator
        kBeyondLast, // a field beyond the most the class reads; its index is fieldCount - 1
        kRefused, // a field the class refused
        kEnded // the byte after a separator is zero or the length is reached
    };

    // Reads the fields of text in place; store(index, field) stores field index and says whether it is
    // accepted. At most maximum fields are stored.
    template <class Store>
    static PayloadReadOutcome read(char* text, int32_t length, int32_t maximum, Store store)
    {
        PayloadReadOutcome outcome;
        outcome.length = length;
        PayloadFieldReader reader(text, length);
        if (!reader.hasPayload())
            return outcome;
        do {
            const char* field = reader.next();
            outcome.fieldCount = reader.fieldCount();
            outcome.consumed = reader.consumed();
            if (field == nullptr) {
                outcome.stop = kNoSeparator;
                return outcome;
            }
            const int32_t index = reader.fieldCount() - 1;
            if (index >= maximum) {
                outcome.stop = kBeyondLast;
                return outcome;
            }
            if (!store(index, field)) {
                outcome.stop = kRefused;
                return outcome;
            }
        } while (!reader.atEnd());
        outcome.stop = kEnded;
        return outcome;
    }

    // The payload ended exactly at its length.
    bool endedAtLength() const { return stop == kEnded && consumed == length; }
    // The common result: 0 when the payload ended at its length with at least minimum fields, -1 otherwise.
    int32_t result(int32_t minimum) const { return endedAtLength() && fieldCount >= minimum ? 0 : -1; }

    Stop stop = kNoPayload;
    int32_t fieldCount = 0;
    int32_t consumed = 0;
    int32_t length = 0;
};
