/*
 * Parses the position list of a mask and cuts the selected characters out of a text. The list is
 * parsed anew on each call, so a changed sMask takes effect at once.
 */
#include "identifiers/Mask.h"

#include <cctype>
#include <string>

namespace {

// A decimal number of digits only (blanks around allowed).
bool readNumber(const std::string& item, uint32_t& value)
{
    std::size_t from = item.find_first_not_of(' ');
    std::size_t to = item.find_last_not_of(' ');
    if (from == std::string::npos)
        return false;
    value = 0;
    for (std::size_t i = from; i <= to; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(item[i])))
            return false;
        // Stops growing once above 100000, so a long run of digits cannot overflow; the largest
        // result, 1000009, still lies outside the positions.
        value = value > 100000u ? value : value * 10 + static_cast<uint32_t>(item[i] - '0');
    }
    return true;
}

} // namespace

std::bitset<Mask::kPositions + 1> Mask::selectedPositions() const
{
    std::bitset<kPositions + 1> selected;
    const std::string text = sMask.str();
    std::size_t start = 0;
    // The bound includes the size, so an empty list or a trailing comma yields one last empty
    // item, which ends the loop. Items read before a bad one stay selected.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            comma = text.size();
        const std::string item = text.substr(start, comma - start);
        start = comma + 1;
        uint32_t first = 0;
        uint32_t last = 0;
        const std::size_t dash = item.find('-');
        if (dash == std::string::npos) {
            if (!readNumber(item, first))
                break;
            last = first;
        } else if (!readNumber(item.substr(0, dash), first) || !readNumber(item.substr(dash + 1), last)) {
            break;
        }
        // For "1-3,7" this sets 1, 2, 3, then 7.
        for (uint32_t position = first; position <= last && position <= kPositions; ++position) {
            if (position >= 1)
                selected[position] = true;
        }
    }
    return selected;
}

OMString Mask::filter(const OMString& text) const
{
    const std::bitset<kPositions + 1> selected = selectedPositions();
    std::string kept;
    const std::string source = text.str();
    // Positions count from 1: "1-3,7" on "ABCDEFGH" gives "ABCG", on "AB" just "AB".
    for (std::size_t position = 1; position <= kPositions && position <= source.size(); ++position) {
        if (selected[position])
            kept += source[position - 1];
    }
    return OMString(kept.c_str());
}

SERIALIZABLE_TABLE_INSTANCE(Mask)
