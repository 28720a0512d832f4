// ActionResult: the abstract kind-specific part of an operation result; getTypeResult tells the kind
// (Enum_RESULT_KIND: 1 tightening, 2 loosening, 3 to 6 and 8 the batch-counter operations).
// Not thread-safe: an object tree is used by one thread at a time.
#pragma once

#include "serialization/SerializableCompatiblePersistentItem.h"

#include <cstdint>

class ActionResult : public SerializableCompatiblePersistentItem {
public:
    ActionResult() = default;
    ~ActionResult() override = default;

    virtual int32_t getTypeResult() const = 0;
};
