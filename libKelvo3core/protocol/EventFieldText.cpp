#include "protocol/EventFieldText.h"

#include "protocol/PayloadNumbers.h"

#include <cstdio>
#include <string>
#include <vector>

bool EventFieldText::readNonZeroFlag(const char* text, bool& value)
{
    value = PayloadNumbers::readInt(text) != 0;
    return true;
}

bool EventFieldText::readHex(const char* text, RhpBinary& value)
{
    const std::string digits(text);
    if (digits.size() % 2 != 0)
        return true;
    std::vector<uint8_t> bytes;
    bytes.reserve(digits.size() / 2);
    uint8_t last = 0;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const char pair[3] = {digits[i], digits[i + 1], '\0'};
        unsigned int number = 0;
        if (std::sscanf(pair, "%X", &number) == 1)
            last = static_cast<uint8_t>(number & 0xFFu);
        bytes.push_back(last);
    }
    value = RhpBinary(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return true;
}

RhpString EventFieldText::hexText(const RhpBinary& value)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(value.getLength() * 2u);
    for (uint32_t i = 0; i < value.getLength(); ++i) {
        text += kDigits[value.getData()[i] >> 4];
        text += kDigits[value.getData()[i] & 0x0F];
    }
    return RhpString(text);
}

bool EventFieldText::readStatusMap(const char* text, StatusMap& value)
{
    value.clear();
    const std::string all(text);
    std::size_t start = 0;
    while (start <= all.size()) {
        std::size_t end = all.find('|', start);
        if (end == std::string::npos)
            end = all.size();
        const std::string token = all.substr(start, end - start);
        const std::size_t comma = token.find(',');
        if (!token.empty() && comma != std::string::npos) {
            const uint32_t key = static_cast<uint32_t>(PayloadNumbers::readInt(token.substr(0, comma).c_str()));
            value.emplace(key, PayloadNumbers::readInt(token.substr(comma + 1).c_str()));
        }
        start = end + 1;
    }
    return true;
}

RhpString EventFieldText::statusMapText(const StatusMap& value)
{
    std::string text;
    for (const auto& entry : value)
        text += std::to_string(static_cast<int32_t>(entry.first)) + "," + std::to_string(entry.second) + "|";
    return RhpString(text);
}
