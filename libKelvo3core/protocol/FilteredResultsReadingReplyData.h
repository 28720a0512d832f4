// FilteredResultsReadingReplyData: read reply of the filtered results: a flag and an array of texts. The
// controller client never receives it, so it has no decoder.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "framework/OMStaticArray.h"
#include "protocol/ReadingReplyData.h"

#include <cstddef>
#include <cstdint>

class FilteredResultsReadingReplyData : public ReadingReplyData {
public:
    static constexpr std::size_t kInitialRoom = 20;

    FilteredResultsReadingReplyData() : itsItems(kInitialRoom) { bFlag = true; }
    ~FilteredResultsReadingReplyData() override = default;

    // The flag as "true" or "false", the item count, every item.
    RhpString encode() const override;
    bool isEncodable() const override;

    // Adds an item at the end; a full array grows to twice the count plus one.
    void addItem(const RhpString& item);
    std::size_t getItemCount() const { return itsCount; }
    std::size_t getRoom() const { return itsItems.getSize(); }
    const RhpString* beginItems() const { return itsItems.begin(); }
    const RhpString* endItems() const { return itsItems.begin() + itsCount; }

    MODEL_ATTRIBUTE(bool, bFlag, BFlag)

private:
    OMStaticArray<RhpString> itsItems;
    std::size_t itsCount = 0;
};
