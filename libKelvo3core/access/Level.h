// Level: an access level: its name and the 27 function rights it grants, numbered 0 to 26 (function 8 is
// the production right). A right out of that range is never granted.
// Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableCompatiblePersistentItem.h"
#include "serialization/SerializableTable.h"

#include <cstdint>
#include <utility>

class Level : public SerializableTable<Level, SerializableCompatiblePersistentItem> {
public:
    static constexpr int32_t kFunctionCount = 27;
    static constexpr int32_t kProductionFunction = 8;

    Level() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(Level)
    ~Level() override = default;

    static void declareTable(SerializableClassTable<Level>& table);

    // True when the function number is within 0 to 26 and its right is given.
    bool isFunctionGranted(int32_t function) const;
    // Nothing for a number out of range.
    void setFunctionRight(int32_t function, bool granted);
    // Sets all 27 rights to the one value at once.
    void setAllFunctionRights(bool granted);

    MODEL_ATTRIBUTE(OMString, sName, SName)

private:
    template <int32_t N>
    static bool rightOf(const Level& level)
    {
        return level.bFunctionRights[N];
    }
    template <int32_t N>
    static void setRightOf(Level& level, const bool& granted)
    {
        level.bFunctionRights[N] = granted;
    }
    template <int32_t... N>
    static void declareRights(SerializableClassTable<Level>& table, std::integer_sequence<int32_t, N...>);

    bool bFunctionRights[kFunctionCount];
};

SERIALIZABLE_TABLE_EXTERN(Level)
