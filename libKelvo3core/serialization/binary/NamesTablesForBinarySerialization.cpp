#include "serialization/binary/NamesTablesForBinarySerialization.h"

#include "serialization/InternedNames.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::size_t kZeroTerminated = static_cast<std::size_t>(-1);
}

bool NamesTablesForBinarySerialization::getCompNameId(const char* name, uint16_t& id)
{
    const char* text = name != nullptr ? name : "";
    return getNameId(COMPOSITION_NAMES, text, kZeroTerminated, id);
}

bool NamesTablesForBinarySerialization::getLinkNameId(const char* name, uint16_t& id)
{
    const char* text = name != nullptr ? name : "";
    return getNameId(LINK_NAMES, text, kZeroTerminated, id);
}

namespace {
std::size_t homeOf(const char* text, std::size_t mask)
{
    const uint64_t address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(text));
    return static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ull) >> 40) & mask;
}
} // namespace

int32_t NamesTablesForBinarySerialization::findSeen(const std::vector<const OMString*>& table, const SeenIndex& seen,
                                                    const char* name, std::size_t length)
{
    if (seen.used == 0)
        return -1;
    const std::size_t mask = seen.slots.size() - 1;
    for (std::size_t slot = homeOf(name, mask); seen.slots[slot].text != nullptr; slot = (slot + 1) & mask) {
        const Seen& entry = seen.slots[slot];
        if (entry.text != name)
            continue;
        // The same address: the text there may have changed since, so the content must still match.
        const OMString& known = *table[entry.id];
        const std::size_t knownLength = known.length();
        // (Names holding a zero byte are never remembered, so strncmp sees the whole of known.)
        const bool same = length == kZeroTerminated
                              ? std::strncmp(known.data(), name, knownLength) == 0 && name[knownLength] == '\0'
                              : knownLength == length && std::memcmp(known.data(), name, length) == 0;
        return same ? entry.id : -1;
    }
    return -1;
}

void NamesTablesForBinarySerialization::remember(SeenIndex& seen, const char* name, uint16_t id)
{
    if ((seen.used + 1) * 2 > seen.slots.size()) {
        std::vector<Seen> old;
        old.swap(seen.slots);
        seen.slots.assign(old.empty() ? 32 : old.size() * 2, Seen{nullptr, 0});
        seen.used = 0;
        for (const Seen& entry : old) {
            if (entry.text != nullptr)
                remember(seen, entry.text, entry.id);
        }
    }
    const std::size_t mask = seen.slots.size() - 1;
    std::size_t slot = homeOf(name, mask);
    for (; seen.slots[slot].text != nullptr; slot = (slot + 1) & mask) {
        if (seen.slots[slot].text == name) {
            seen.slots[slot].id = id;
            return;
        }
    }
    seen.slots[slot] = Seen{name, id};
    ++seen.used;
}

void NamesTablesForBinarySerialization::clearSeen(SeenIndex& seen)
{
    if (seen.used == 0)
        return;
    std::fill(seen.slots.begin(), seen.slots.end(), Seen{nullptr, 0});
    seen.used = 0;
}

bool NamesTablesForBinarySerialization::getNameId(Table which, const char* name, std::size_t length, uint16_t& id)
{
    std::vector<const OMString*>& table = m_storage->tables[which];
    SeenIndex& seen = m_storage->seen[which];
    const int32_t known = findSeen(table, seen, name, length);
    if (known >= 0) {
        id = static_cast<uint16_t>(known);
        return true;
    }
    if (length == kZeroTerminated)
        length = std::strlen(name);
    bool found = false;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const OMString& entry = *table[i];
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
        const OMString* entered = InternedNames::intern(name, length);
        if (entered == nullptr) {
            m_storage->ownNames.push_back(std::make_unique<OMString>(name, length));
            entered = m_storage->ownNames.back().get();
        }
        table.push_back(entered);
        id = static_cast<uint16_t>(table.size() - 1);
    }
    // The address is remembered for the next ask (replacing what it meant before).
    if (length != 0 && std::memchr(name, 0, length) != nullptr)
        return true;
    remember(seen, name, id);
    return true;
}

void NamesTablesForBinarySerialization::clear()
{
    for (std::vector<const OMString*>& table : m_storage->tables)
        table.clear();
    for (SeenIndex& seen : m_storage->seen)
        clearSeen(seen);
    m_storage->ownNames.clear();
}
