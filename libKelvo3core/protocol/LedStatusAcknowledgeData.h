// LedStatusAcknowledgeData: the LED status answer: a number, a count and four flags A to D, written as the
// number, the count and, count times, the same group of the four flags as digits. It is made but never read
// (it has no decode), and a count too large for any frame makes it not encodable (empty text).
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/RequestReplyData.h"

#include <cstdint>

class LedStatusAcknowledgeData : public RequestReplyData {
public:
    // The most groups a frame can carry: the largest payload a header announces, less the two numbers, in
    // groups of five bytes.
    static constexpr uint32_t kMostGroups = (99999999u - 22u) / 5u;

    LedStatusAcknowledgeData()
    {
        bA = false;
        bB = false;
        bC = false;
        bD = false;
        uiCount = 0;
        uiNumber = 0;
    }

    RhpString encode() const override;
    bool isEncodable() const override { return uiCount <= kMostGroups; }

    MODEL_ATTRIBUTE(bool, bA, BA)
    MODEL_ATTRIBUTE(bool, bB, BB)
    MODEL_ATTRIBUTE(bool, bC, BC)
    MODEL_ATTRIBUTE(bool, bD, BD)
    MODEL_ATTRIBUTE(uint32_t, uiCount, UiCount)
    MODEL_ATTRIBUTE(uint32_t, uiNumber, UiNumber)
};
