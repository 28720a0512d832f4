#include "serialization/binary/NamesTablesForBinarySerialization.h"

#include <cstring>

namespace {
constexpr std::size_t kZeroTerminated = static_cast<std::size_t>(-1);
}

bool NamesTablesForBinarySerialization::getCompNameId(const char* name, uint16_t& id)
{
    const char* text = name != nullptr ? name : "";
    return getNameId(aVectorOfCompName, m_seenCompositions, text, kZeroTerminated, id);
}

bool NamesTablesForBinarySerialization::getLinkNameId(const char* name, uint16_t& id)
{
    const char* text = name != nullptr ? name : "";
    return getNameId(aVectorOfLinkName, m_seenLinks, text, kZeroTerminated, id);
}

int32_t NamesTablesForBinarySerialization::findSeen(const std::vector<OMString>& table, const std::vector<Seen>& seen,
                                                    const char* name, std::size_t length)
{
    for (const Seen& entry : seen) {
        if (entry.text != name)
            continue;
        // The same address: the text there may have changed since, so the content must still match.
        const OMString& known = table[entry.id];
        const std::size_t knownLength = known.length();
        // (Names holding a zero byte are never remembered, so strncmp sees the whole of known.)
        const bool same = length == kZeroTerminated
                              ? std::strncmp(known.data(), name, knownLength) == 0 && name[knownLength] == '\0'
                              : knownLength == length && std::memcmp(known.data(), name, length) == 0;
        return same ? entry.id : -1;
    }
    return -1;
}

bool NamesTablesForBinarySerialization::getNameId(std::vector<OMString>& table, std::vector<Seen>& seen,
                                                  const char* name, std::size_t length, uint16_t& id)
{
    const int32_t known = findSeen(table, seen, name, length);
    if (known >= 0) {
        id = static_cast<uint16_t>(known);
        return true;
    }
    if (length == kZeroTerminated)
        length = std::strlen(name);
    bool found = false;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const OMString& entry = table[i];
        if (entry.length() == length && (length == 0 || std::memcmp(entry.data(), name, length) == 0)) {
            id = static_cast<uint16_t>(i);
            found = true;
            break;
        }
    }
    if (!found) {
        if (length > kMaxNameLength || table.size() >= kMaxNames) {
            KLOG(ERROR, "NamesTablesForBinarySerialization", "getNameId",
                 OMString::format("Name cannot be stored in the names table, length=%u, names=%u",
                                  static_cast<unsigned>(length), static_cast<unsigned>(table.size())));
            id = 0xFFFF;
            return false;
        }
        if (table.empty())
            table.reserve(16);
        table.emplace_back(name, length);
        id = static_cast<uint16_t>(table.size() - 1);
    }
    // The address is remembered for the next ask (replacing what it meant before).
    if (length != 0 && std::memchr(name, 0, length) != nullptr)
        return true;
    for (Seen& entry : seen) {
        if (entry.text == name) {
            entry.id = id;
            return true;
        }
    }
    if (seen.empty())
        seen.reserve(16);
    seen.push_back(Seen{name, id});
    return true;
}

void NamesTablesForBinarySerialization::clear()
{
    aVectorOfClassName.clear();
    aVectorOfCompName.clear();
    aVectorOfLinkName.clear();
    m_seenClasses.clear();
    m_seenCompositions.clear();
    m_seenLinks.clear();
}
