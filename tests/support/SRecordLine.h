// One S-record line of a firmware file for the tests: "S", the type, the count, the address and data bytes in
// hexadecimal and the checksum (ones' complement of the byte sum).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace testsupport {

inline std::string srecordLine(int type, const std::vector<uint8_t>& bytes)
{
    unsigned sum = static_cast<unsigned>(bytes.size() + 1);
    char text[8];
    std::snprintf(text, sizeof text, "S%d%02X", type, static_cast<unsigned>(bytes.size() + 1));
    std::string line = text;
    for (uint8_t b : bytes) {
        std::snprintf(text, sizeof text, "%02X", b);
        line += text;
        sum += b;
    }
    std::snprintf(text, sizeof text, "%02X", ~sum & 0xFFu);
    return line + text;
}

} // namespace testsupport
