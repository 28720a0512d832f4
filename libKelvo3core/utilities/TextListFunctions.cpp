/*
 * Turns text into numbers, lists and bytes and back, and compares integer lists. Range texts pass
 * through splitText and parseNonNegativeInt into low/high pairs, which are counted before a single
 * number is listed. The two plain list readers do their own splitting and differ on empty items.
 * Encoding measures the data first and then writes it, so its two helpers must agree on which
 * bytes take two places. The group comparisons come down to allOccurIn, reached through
 * isCoveredByAGroup and containsAll.
 */
#include "utilities/TextListFunctions.h"

#include "base/Loggable.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <unordered_set>
#include <vector>

// The arguments must be pointers that match the format; a field that is not converted leaves its
// target as it was.
int32_t scanText(const char* text, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int converted = std::vsscanf(text, format, args);
    va_end(args);
    return converted;
}

bool parseNonNegativeInt(const OMString& text, uint32_t& value)
{
    value = 0;
    const char* p = text.c_str();
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return false;
    int64_t magnitude = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
        magnitude = magnitude * 10 + (*p - '0');
        // Checked after each digit, so the 64-bit magnitude cannot overflow however long the text
        // is; "2147483648" is refused at its last digit.
        if (magnitude > INT32_MAX)
            return false; // does not fit an int
    }
    // "-0" passes as 0, "-5" is refused.
    if (negative && magnitude != 0)
        return false;
    value = static_cast<uint32_t>(magnitude);
    return true;
}

OMList<OMString> splitText(const OMString& text, char separator)
{
    OMList<OMString> parts;
    const std::string& s = text.str();
    if (s.empty())
        return parts;
    // The first part is handled outside the loop because the loop keeps empty parts: ",a,,b,"
    // gives "a", "" and "b".
    std::size_t first = s.find(separator);
    if (first == std::string::npos) {
        parts.add(text);
        return parts;
    }
    if (first > 0)
        parts.add(OMString(s.substr(0, first)));
    std::size_t from = first + 1;
    for (std::size_t next = s.find(separator, from); next != std::string::npos; next = s.find(separator, from)) {
        parts.add(OMString(s.substr(from, next - from)));
        from = next + 1;
    }
    if (from < s.size())
        parts.add(OMString(s.substr(from)));
    return parts;
}

namespace {
// The most numbers one range text may give. No caller in the tree bounds the list it takes, so the limit is a
// generous one: 65,536 (every 16-bit value) is far beyond any hand-written selection, and a text is refused
// before its numbers are listed, so "0-2147483647" costs no more than "0-1".
constexpr uint64_t kMaxRangeNumbers = 65536;

// Both ends are included. parseNumberRanges stores a pair only when low <= high, which the
// subtraction in distinctCount relies on.
struct NumberRange {
    uint32_t low;
    uint32_t high;
};

// The count of distinct numbers the ranges cover, each number once however many ranges hold it.
uint64_t distinctCount(std::vector<NumberRange> ranges)
{
    // The vector is a copy, so sorting it leaves the caller's ranges in text order.
    std::sort(ranges.begin(), ranges.end(), [](const NumberRange& a, const NumberRange& b) { return a.low < b.low; });
    uint64_t count = 0;
    bool open = false;
    uint64_t low = 0;
    uint64_t high = 0;
    for (const NumberRange& r : ranges) {
        // A range that overlaps or touches the open run extends it: 1-5, 3-8 and 10 become 1-8 and
        // 10, so 8 + 1 = 9. The maximum keeps a longer earlier range, as when 2-3 follows 1-9.
        if (open && r.low <= high + 1) {
            high = std::max<uint64_t>(high, r.high);
            continue;
        }
        if (open)
            count += high - low + 1;
        open = true;
        low = r.low;
        high = r.high;
    }
    // The last run is still open when the loop ends and is added here.
    return open ? count + (high - low + 1) : count;
}
} // namespace

OMList<uint32_t> parseNumberRanges(const OMString& text)
{
    // The readable parts first, in text order; a reversed range ("8-6") holds no number.
    std::vector<NumberRange> ranges;
    for (const OMString& part : splitText(text, ',')) {
        uint32_t low = 0;
        uint32_t high = 0;
        if (part.find('-') != OMString::npos) {
            const OMList<OMString> bounds = splitText(part, '-');
            // "-5" and "3-" leave one bound and "1-2-3" leaves three, so none of them is stored.
            if (bounds.getCount() == 2 && parseNonNegativeInt(bounds.getAt(0), low)
                && parseNonNegativeInt(bounds.getAt(1), high) && low <= high)
                ranges.push_back({low, high});
        } else if (parseNonNegativeInt(part, low)) {
            ranges.push_back({low, low});
        }
    }
    OMList<uint32_t> numbers;
    const uint64_t count = distinctCount(ranges);
    if (count > kMaxRangeNumbers) {
        KLOG_STATIC(Loggable::WARNING, "TextListFunctions", "parseNumberRanges",
                    OMString::format("range too long: %llu numbers, the limit is %llu",
                                     static_cast<unsigned long long>(count),
                                     static_cast<unsigned long long>(kMaxRangeNumbers)));
        return numbers;
    }
    std::unordered_set<uint32_t> seen;
    seen.reserve(static_cast<std::size_t>(count));
    // Walks the ranges in text order and skips numbers already listed: "5,3-6" gives 5, 3, 4, 6.
    for (const NumberRange& r : ranges)
        for (uint64_t n = r.low; n <= r.high; ++n)
            if (seen.insert(static_cast<uint32_t>(n)).second)
                numbers.add(static_cast<uint32_t>(n));
    return numbers;
}

// Overwrites the delimiter after each token with a zero, so the text must be writable and must
// outlive the tokens, which point into it.
char* tokenize(char* text, const char* delimiters, char*& cursor)
{
    char* p = text != nullptr ? text : cursor;
    if (p == nullptr)
        return nullptr;
    const char* delims = delimiters != nullptr ? delimiters : "";
    p += std::strspn(p, delims);
    // Leading delimiters were skipped, so no token is empty. The cursor stays on the terminator,
    // and further calls with a null text keep returning null.
    if (*p == '\0') {
        cursor = p;
        return nullptr;
    }
    char* token = p;
    p += std::strcspn(p, delims);
    if (*p != '\0') {
        *p = '\0';
        cursor = p + 1;
    } else {
        cursor = p;
    }
    return token;
}

void parseIntList(const OMString& text, IntegerList& list)
{
    list.removeAll();
    // tokenize writes into its text, so it gets a copy, terminator included. Empty items vanish:
    // "1,,2" gives 1 and 2.
    std::vector<char> copy(text.c_str(), text.c_str() + std::strlen(text.c_str()) + 1);
    char* cursor = nullptr;
    for (char* token = tokenize(copy.data(), ",", cursor); token != nullptr; token = tokenize(nullptr, ",", cursor)) {
        // atoi: the long conversion cut to int.
        const auto v = static_cast<int32_t>(std::strtol(token, nullptr, 10));
        std::cout << "atoi(sTemp)" << v << '\n';
        list.add(v);
    }
}

namespace {
template <typename Keep>
void keepOnly(char* text, Keep keep)
{
    if (text == nullptr)
        return;
    // Compacts in place: out never passes in, so no unread character is overwritten.
    char* out = text;
    for (const char* in = text; *in != '\0'; ++in)
        if (keep(*in))
            *out++ = *in;
    *out = '\0';
}
} // namespace

void keepOnlyDigitsAndMinus(char* text)
{
    // A minus is kept wherever it stands: "a-1.5-2" becomes "-15-2".
    keepOnly(text, [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

void removeBlanks(char* text)
{
    // Only the space character goes; tabs and line ends stay.
    keepOnly(text, [](char c) { return c != ' '; });
}

uint32_t zeroFreeTextLength(const RhpBinary& data)
{
    uint32_t length = data.getLength();
    // 0xFE and 0xFF take two places each. This test must match the one in putZeroFreeByte, or the
    // buffer sized from this length no longer fits.
    for (uint32_t i = 0; i < data.getLength(); ++i)
        if (data.getData()[i] >= 0xFE)
            ++length;
    return length;
}

// The caller provides the room: two places for 0xFE and 0xFF, one for other bytes.
uint32_t putZeroFreeByte(uint8_t* out, uint32_t position, uint8_t byte)
{
    if (byte < 0xFE) {
        out[position] = static_cast<uint8_t>(byte + 1);
        return position + 1;
    }
    out[position] = 0xFF;
    out[position + 1] = byte == 0xFE ? 0xFF : 0xFE;
    return position + 2;
}

OMString binaryToZeroFreeText(const RhpBinary& data)
{
    const uint32_t length = zeroFreeTextLength(data);
    if (length == 0)
        return OMString();
    std::vector<uint8_t> buffer(static_cast<std::size_t>(length) + 1, 0);
    uint32_t position = 0;
    // Each call returns where the next byte goes: 00 FE 41 becomes 01 FF FF 42, four places as
    // measured.
    for (uint32_t i = 0; i < data.getLength(); ++i)
        position = putZeroFreeByte(buffer.data(), position, data.getData()[i]);
    return OMString(reinterpret_cast<const char*>(buffer.data()), length);
}

RhpBinary zeroFreeTextToBinary(const OMString& text)
{
    const auto* in = reinterpret_cast<const uint8_t*>(text.c_str());
    std::vector<uint8_t> bytes;
    bytes.reserve(std::strlen(text.c_str()));
    for (std::size_t i = 0; in[i] != 0; ++i) {
        // Looking one byte ahead stays inside the text, since the terminator follows at the
        // latest. After an unpaired 0xFF only that byte is skipped, and the next one is decoded by
        // itself: FF 05 gives 04.
        if (in[i] != 0xFF) {
            bytes.push_back(static_cast<uint8_t>(in[i] - 1));
        } else if (in[i + 1] == 0xFE || in[i + 1] == 0xFF) {
            bytes.push_back(in[i + 1] == 0xFE ? 0xFF : 0xFE);
            ++i;
        }
    }
    return RhpBinary(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

namespace {
// True for an empty list; callers that want otherwise test for it first.
bool allOccurIn(const IntegerList& list, const IntegerList& other)
{
    for (int32_t v : list)
        if (!other.find(v))
            return false;
    return true;
}

bool allGroupsCovered(const IntegerGroupList& groups, const IntegerGroupList& by)
{
    for (const IntegerList& group : groups)
        if (!isCoveredByAGroup(&by, &group))
            return false;
    return true;
}
} // namespace

bool haveSameElements(const IntegerList* first, const IntegerList* second)
{
    if (first == nullptr || second == nullptr || first->getCount() != second->getCount())
        return false;
    // Equal counts do not settle it, so both directions are checked: {1,1,2} lies within {1,2,3},
    // but 3 is missing the other way. {1,1,2} and {1,2,2} match, as do two empty lists.
    return allOccurIn(*first, *second) && allOccurIn(*second, *first);
}

// True when the elements of list occur in other, not the reverse. An empty list gives false, and
// the length test counts repeats, so {1,1} against {1} is false too.
bool containsAll(const IntegerList* list, const IntegerList* other)
{
    if (list == nullptr || other == nullptr || list->isEmpty() || list->getCount() > other->getCount())
        return false;
    return allOccurIn(*list, *other);
}

bool isCoveredByAGroup(const IntegerGroupList* groups, const IntegerList* list)
{
    if (groups == nullptr || list == nullptr)
        return false;
    // One group must hold the whole list: (1,3) is not covered by (1,2) and (3,4) together.
    for (const IntegerList& group : *groups)
        if (containsAll(list, &group))
            return true;
    return false;
}

bool haveSameGroups(const IntegerGroupList* first, const IntegerGroupList* second)
{
    if (first == nullptr || second == nullptr || first->getCount() != second->getCount())
        return false;
    // Mutual cover, not pairwise equality: (1)(1,2) and (1,2)(1,2) match. An empty group is never
    // covered, so a list with one does not match even itself.
    return allGroupsCovered(*first, *second) && allGroupsCovered(*second, *first);
}

bool areGroupsCovered(const IntegerGroupList* groupsA, const IntegerGroupList* groupsB)
{
    // Works one way only, from groupsA to groupsB; unlike haveSameGroups, two empty lists give
    // false.
    if (groupsA == nullptr || groupsB == nullptr || groupsA->isEmpty() || groupsB->isEmpty()
        || groupsA->getCount() > groupsB->getCount())
        return false;
    return allGroupsCovered(*groupsA, *groupsB);
}

OMString groupsToText(const IntegerGroupList* groups)
{
    OMString text;
    if (groups == nullptr)
        return text;
    for (const IntegerList& group : *groups) {
        text += '(';
        for (int32_t v : group)
            text += OMString::format("%d,", v);
        text += ')';
    }
    return text;
}

void stringToUIntList(const OMString& text, OMList<uint32_t>& list)
{
    list.removeAll();
    const std::string& all = text.str();
    std::size_t start = 0;
    // The <= lets a trailing comma yield a last empty item: "1,,2," gives 1, 0, 2, 0. The empty
    // text needs its own test, or it would give one 0.
    while (start <= all.size() && !all.empty()) {
        std::size_t comma = all.find(',', start);
        if (comma == std::string::npos)
            comma = all.size();
        // The signed result is reinterpreted as unsigned, so "-1" is stored as 4294967295.
        const uint32_t value = static_cast<uint32_t>(std::atoi(all.substr(start, comma - start).c_str()));
        std::printf("atoi(sTemp)%u\n", value);
        list.add(value);
        start = comma + 1;
    }
}
