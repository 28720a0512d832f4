// ChannelListCodec: a list of Wi-Fi channel numbers, stored in its order, whose equality is that of the sets
// of channels with the same length: [1, 6] equals [6, 1] and [1, 1, 6] equals [1, 6, 6], [1, 6] does not
// equal [1, 6, 6]. Stateless: thread-safe.
#pragma once

#include "serialization/SerializableAttributeCodec.h"

struct ChannelListCodec : SerializableAttributeCodec<OMList<uint32_t>> {
    static bool equal(const OMList<uint32_t>& a, const OMList<uint32_t>& b)
    {
        if (a.getCount() != b.getCount())
            return false;
        for (uint32_t channel : a) {
            if (!b.find(channel))
                return false;
        }
        for (uint32_t channel : b) {
            if (!a.find(channel))
                return false;
        }
        return true;
    }
};
