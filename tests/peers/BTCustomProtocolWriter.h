// BTCustomProtocolWriter: the battery tool's side of the custom-protocol sub-frame that result records of API
// version 34 and later carry: [u16 L2][16 zero bytes][u16 protocol type 1][the result's VWXMLProcessInfos in the
// binary serialisation form][u16 CRC of the first L2 - 2 bytes]. A result without process information gives the
// two zero bytes of an absent sub-frame. Also makes process information from a seed that fits in a sub-frame.
// Plain functions: thread-safe.
#pragma once

#include <cstdint>
#include <vector>

class Result;

class BTCustomProtocolWriter {
public:
    BTCustomProtocolWriter() = delete;

    // The sub-frame of the result's process information (two zero bytes without one, or when the serialised
    // object does not fit in 512 bytes). Makes the process's serialisers when there are none yet.
    static std::vector<uint8_t> subFrameOf(const Result& result);
    // A sub-frame of the protocol type around the object bytes, sealed with its CRC.
    static std::vector<uint8_t> subFrameAround(const std::vector<uint8_t>& object, uint16_t protocolType = 1);
    // Gives the result process information made from the seed (texts, numbers, excluded tools, one or two
    // spindles' data), small enough for a sub-frame.
    static void makeProcessInfos(Result& result, uint32_t seed);
};
