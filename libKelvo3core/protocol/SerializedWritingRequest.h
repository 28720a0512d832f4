// SerializedWritingRequest<C, kLastOrderType>: a write request that travels as the binary serialised form of
// the object itself (C is declared with a class table); its decode also refuses, with -3, an order type
// outside 1..kLastOrderType, whether or not the order type travels.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/SerializedRequest.h"
#include "protocol/WritingRequestData.h"

#include <cstdint>

template <class C, int32_t kLastOrderType>
class SerializedWritingRequest : public SerializedRequest<C, WritingRequestData> {
public:
    static constexpr int32_t kRefusedOrderType = -3;

    // -1 for a negative length, -2 when the bytes do not read back as the object, -3 for a refused order type
    // (the attributes read stay read), 0 otherwise.
    int32_t decode(char* text, int32_t length) override
    {
        const int32_t result = SerializedRequest<C, WritingRequestData>::decode(text, length);
        if (result != 0)
            return result;
        return this->tOrderType >= 1 && this->tOrderType <= kLastOrderType ? 0 : kRefusedOrderType;
    }
};
