#include "serialization/binary/NamesTablesForBinarySerialization.h"

#include "serialization/InternedNames.h"

#include <algorithm>
#include <atomic>
#include <cstring>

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
// A number of the calling thread that no other thread gets, even after the thread ends.
uint64_t threadNumber()
{
    static std::atomic<uint64_t> next{1};
    static thread_local const uint64_t number = next.fetch_add(1, std::memory_order_relaxed);
    return number;
}

} // namespace

// Puts the entry in the slot of its address, replacing what that address meant before (the index has room).
void NamesTablesForBinarySerialization::place(SeenIndex& seen, const Seen& entry)
{
    const std::size_t mask = seen.slots.size() - 1;
    std::size_t slot = homeOf(entry.text, mask);
    while (seen.slots[slot].text != nullptr && seen.slots[slot].text != entry.text)
        slot = (slot + 1) & mask;
    if (seen.slots[slot].text == nullptr)
        ++seen.used;
    seen.slots[slot] = entry;
}

NamesTablesForBinarySerialization::Seen* NamesTablesForBinarySerialization::findSeen(SeenIndex& seen,
                                                                                    const char* name,
                                                                                    std::size_t length, bool lasting)
{
    if (seen.used == 0)
        return nullptr;
    const std::size_t mask = seen.slots.size() - 1;
    for (std::size_t slot = homeOf(name, mask); seen.slots[slot].text != nullptr; slot = (slot + 1) & mask) {
        Seen& entry = seen.slots[slot];
        if (entry.text != name)
            continue;
        if (lasting && entry.lasting)
            return &entry;
        // The same address: the text there may have changed since, so the content must still match.
        const OMString& known = *entry.name;
        const std::size_t knownLength = known.length();
        // (Names holding a zero byte are never remembered, so strncmp sees the whole of known.)
        const bool same = length == kZeroTerminated
                              ? std::strncmp(known.data(), name, knownLength) == 0 && name[knownLength] == '\0'
                              : knownLength == length && std::memcmp(known.data(), name, length) == 0;
        if (same && lasting)
            entry.lasting = true;
        return same ? &entry : nullptr;
    }
    return nullptr;
}

void NamesTablesForBinarySerialization::remember(SeenIndex& seen, const char* text, const OMString* name, uint16_t id,
                                                 bool lasting)
{
    if ((seen.used + 1) * 2 > seen.slots.size()) {
        std::vector<Seen> old;
        old.swap(seen.slots);
        seen.slots.assign(old.empty() ? 32 : old.size() * 2, Seen{nullptr, nullptr, 0, 0, false});
        seen.used = 0;
        for (const Seen& entry : old) {
            if (entry.text != nullptr)
                place(seen, entry);
        }
    }
    place(seen, Seen{text, name, m_storage->stamp, id, lasting});
}

void NamesTablesForBinarySerialization::clearSeen(SeenIndex& seen)
{
    if (seen.used == 0)
        return;
    std::fill(seen.slots.begin(), seen.slots.end(), Seen{nullptr, nullptr, 0, 0, false});
    seen.used = 0;
}

bool NamesTablesForBinarySerialization::getNameId(Table which, const char* name, std::size_t length, uint16_t& id,
                                                  bool lasting)
{
    std::vector<const OMString*>& table = m_storage->tables[which];
    SeenIndex& seen = m_storage->seen[which];
    if (Seen* known = findSeen(seen, name, length, lasting)) {
        if (known->stamp == m_storage->stamp) {
            id = known->id;
            return true;
        }
        // Met in an earlier write: its name is this write's entry of it (asked at another address before,
        // found by the interned name, unique to its text), or enters the table.
        const std::size_t entered =
            static_cast<std::size_t>(std::find(table.begin(), table.end(), known->name) - table.begin());
        if (entered < table.size() || table.size() < kMaxNames) {
            if (entered == table.size()) {
                if (table.empty())
                    table.reserve(16);
                table.push_back(known->name);
            }
            known->id = static_cast<uint16_t>(entered);
            known->stamp = m_storage->stamp;
            id = known->id;
            return true;
        }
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
    remember(seen, name, table[id], id, lasting);
    return true;
}

void NamesTablesForBinarySerialization::clear()
{
    for (std::vector<const OMString*>& table : m_storage->tables)
        table.clear();
    // A name of the writer's own goes with this write, and so must every address that led to one; so must
    // the names of another thread's pool. A new stamp makes the other ids an earlier write's (when it wraps,
    // everything is forgotten).
    const uint64_t thread = threadNumber();
    const bool otherThread = m_storage->thread != thread;
    m_storage->thread = thread;
    if (++m_storage->stamp == 0 || otherThread || !m_storage->ownNames.empty()) {
        for (SeenIndex& seen : m_storage->seen)
            clearSeen(seen);
        m_storage->ownNames.clear();
        m_storage->stamp = 1;
    }
}
