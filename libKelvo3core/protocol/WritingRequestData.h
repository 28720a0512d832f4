// WritingRequestData: base of the write requests (request type 0): what the controller is to do with the
// object a request carries, its order type.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "protocol/Kelvo3RequestData.h"

#include <cstdint>

// Order type of a write request.
typedef int32_t EnumRequest;

class WritingRequestData : public Kelvo3RequestData {
public:
    // The order type of every write request unless it says otherwise.
    static constexpr EnumRequest Enum_UPDATE = 2;
    // The order type the removals are built with.
    static constexpr EnumRequest kRemoveOrder = 3;

    WritingRequestData() = default;
    explicit WritingRequestData(EnumRequest orderType) : tOrderType(orderType) {}

    int32_t getRequestType() const override { return kWriting; }

    EnumRequest getTOrderType() const { return tOrderType; }
    void setTOrderType(EnumRequest value) { tOrderType = value; }

protected:
    // Reached by the field tables of the members.
    EnumRequest tOrderType = Enum_UPDATE;
};
