// Mask: an identifier mask: the selected character positions (sMask, such as "1-3,7"; positions 1 to 180) and
// the text that the selected characters must give (sStringToMatch). The selection is always the one sMask
// describes. Not thread-safe: a plain value.
#pragma once

#include "base/ModelAttribute.h"
#include "serialization/SerializableTable.h"

#include <bitset>

class Mask : public SerializableTable<Mask> {
public:
    static constexpr uint32_t kPositions = 180;

    Mask() { resetToDefault(); }
    SERIALIZABLE_TABLE_COPY(Mask)

    static void declareTable(SerializableClassTable<Mask>& table)
    {
        table.name("Mask")
            .attribute(1, "sMask", &Mask::sMask, "")
            .attribute(3, "sStringToMatch", &Mask::sStringToMatch, "");
    }

    // The selected positions: sMask split at commas; "n" selects n, "a-b" selects a to b (none when b < a);
    // positions outside 1 to 180 are ignored; an item that is not a number ends the list.
    std::bitset<kPositions + 1> selectedPositions() const;
    bool isSelected(uint32_t position) const { return position <= kPositions && selectedPositions()[position]; }
    // The characters of text at the selected positions, in order.
    OMString filter(const OMString& text) const;

    MODEL_ATTRIBUTE(OMString, sMask, SMask)
    MODEL_ATTRIBUTE(OMString, sStringToMatch, SStringToMatch)
};

SERIALIZABLE_TABLE_EXTERN(Mask)
