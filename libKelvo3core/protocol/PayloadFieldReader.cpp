#include "protocol/PayloadFieldReader.h"

#include <cstring>

const char* PayloadFieldReader::next()
{
    // Not hasPayload: the first separator, once consumed, is a zero byte at the start of the text.
    if (itsText == nullptr || itsLength <= 0 || atEnd())
        return nullptr;
    char* field = itsText + itsConsumed;
    // The first separator within the length, then no zero byte before it: two block searches instead of a test
    // of every byte for both (a curve's text is one field of many kilobytes).
    const auto remaining = static_cast<std::size_t>(itsLength - itsConsumed);
    char* separator = static_cast<char*>(std::memchr(field, kSeparator, remaining));
    if (separator == nullptr || std::memchr(field, '\0', static_cast<std::size_t>(separator - field)) != nullptr)
        return nullptr;
    *separator = '\0';
    itsConsumed = static_cast<int32_t>(separator - itsText) + 1;
    ++itsCount;
    return field;
}
