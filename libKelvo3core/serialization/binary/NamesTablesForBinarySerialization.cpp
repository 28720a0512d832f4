/*
 * Gives names, such as those of compositions and links, 16-bit ids that are positions in a table
 * filled during one write. getNameId first looks the caller's pointer up in a hash index of
 * addresses, and only when that fails compares the text with the table's entries. An address leads
 * to a record shared by all addresses of that stored name, which holds its id and the stamp of the
 * write that gave it. clear begins a new write by emptying the tables and advancing the stamp, so
 * kept records still lead to names while their ids no longer count.
 */
#include "serialization/binary/NamesTablesForBinarySerialization.h"

#include "serialization/InternedNames.h"

#include <algorithm>
#include <atomic>
#include <cstring>

bool NamesTablesForBinarySerialization::getCompNameId(const char* name, uint16_t& id)
{
    // Null is treated as the empty name, which takes an id like other names.
    const char* text = name != nullptr ? name : "";
    return getNameId(COMPOSITION_NAMES, text, kZeroTerminated, id);
}

bool NamesTablesForBinarySerialization::getLinkNameId(const char* name, uint16_t& id)
{
    // Links are numbered apart from compositions, so one text can have a different id in each
    // table.
    const char* text = name != nullptr ? name : "";
    return getNameId(LINK_NAMES, text, kZeroTerminated, id);
}

namespace {
// A number of the calling thread that no other thread gets, even after the thread ends.
uint64_t threadNumber()
{
    static std::atomic<uint64_t> next{1};
    // Relaxed order is enough, since only the uniqueness of the number matters. The initial-exec
    // model makes the access a plain offset from the thread pointer, but takes static TLS space if
    // the library is loaded at run time.
    static thread_local const uint64_t number __attribute__((tls_model("initial-exec"))) = next.fetch_add(
        1, std::memory_order_relaxed);
    return number;
}

} // namespace

// Puts the entry in the slot of its address, replacing what that address meant before (the index has room).
void NamesTablesForBinarySerialization::place(SeenIndex& seen, const Seen& entry)
{
    // The mask needs a slot count that is a power of two, and the probe ends only if a slot is
    // free or already holds this address.
    const std::size_t mask = seen.slots.size() - 1;
    std::size_t slot = homeOf(entry.text, mask);
    while (seen.slots[slot].text != nullptr && seen.slots[slot].text != entry.text)
        slot = (slot + 1) & mask;
    if (seen.slots[slot].text == nullptr)
        ++seen.used;
    seen.slots[slot] = entry;
}

NamesTablesForBinarySerialization::Seen* NamesTablesForBinarySerialization::findSeen(SeenIndex& seen, const char* name,
                                                                                     std::size_t length, bool lasting)
{
    // Also covers an index with no slots yet, where the mask would wrap round and the probe would
    // read outside the vector.
    if (seen.used == 0)
        return nullptr;
    const std::size_t mask = seen.slots.size() - 1;
    for (std::size_t slot = homeOf(name, mask); seen.slots[slot].text != nullptr; slot = (slot + 1) & mask) {
        Seen& entry = seen.slots[slot];
        if (entry.text != name)
            continue;
        // With both sides lasting the text isn't compared at all, so a caller may pass lasting
        // only for text that stays unchanged at its address.
        if (lasting && entry.lasting)
            return &entry;
        // The same address: the text there may have changed since, so the content must still match.
        const OMString& known = *entry.name;
        // name[knownLength] is read only after strncmp has matched that many characters, so a
        // shorter name isn't read past its end: with "item" known and "it" given, strncmp stops at
        // the zero byte.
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

// Finds or adds the record of a stored name, comparing pointers and not text. Slots hold the
// record's position plus one, leaving 0 to mean free. The result is a position because growth of
// names may move the records.
uint32_t NamesTablesForBinarySerialization::entryOf(EnteredIndex& index, const OMString* name)
{
    std::size_t mask = index.slots.size() - 1;
    if (!index.slots.empty()) {
        for (std::size_t slot = homeOf(name, mask); index.slots[slot] != 0; slot = (slot + 1) & mask) {
            if (index.names[index.slots[slot] - 1].name == name)
                return index.slots[slot] - 1;
        }
    }
    // Keeps the slots at most half full, so probes end: 16 names fit 32 slots, and the 17th (17 *
    // 2 = 34) doubles them to 64. The mask must then be taken again.
    if ((index.names.size() + 1) * 2 > index.slots.size()) {
        index.slots.assign(index.slots.empty() ? 32 : index.slots.size() * 2, 0);
        mask = index.slots.size() - 1;
        for (std::size_t i = 0; i < index.names.size(); ++i) {
            std::size_t slot = homeOf(index.names[i].name, mask);
            while (index.slots[slot] != 0)
                slot = (slot + 1) & mask;
            index.slots[slot] = static_cast<uint32_t>(i + 1);
        }
    }
    std::size_t slot = homeOf(name, mask);
    while (index.slots[slot] != 0)
        slot = (slot + 1) & mask;
    // Stamp 0 is no write's.
    index.names.push_back(Entered{name, 0, 0});
    index.slots[slot] = static_cast<uint32_t>(index.names.size());
    return index.slots[slot] - 1;
}

void NamesTablesForBinarySerialization::remember(SeenIndex& seen, const char* text, const OMString* name, uint16_t id,
                                                 bool lasting)
{
    if ((seen.used + 1) * 2 > seen.slots.size()) {
        std::vector<Seen> old;
        old.swap(seen.slots);
        seen.slots.assign(old.empty() ? 32 : old.size() * 2, Seen{nullptr, nullptr, 0, false});
        // place counts the entries again as it puts them back.
        seen.used = 0;
        for (const Seen& entry : old) {
            if (entry.text != nullptr)
                place(seen, entry);
        }
    }
    const uint32_t entered = entryOf(seen.entered, name);
    seen.entered.names[entered].stamp = m_storage->stamp;
    seen.entered.names[entered].id = id;
    place(seen, Seen{text, name, entered, lasting});
}

void NamesTablesForBinarySerialization::clearSeen(SeenIndex& seen)
{
    // Records and addresses must go together, since an address entry holds a position in names.
    // The slots keep their size for the next use.
    if (!seen.entered.names.empty()) {
        seen.entered.names.clear();
        std::fill(seen.entered.slots.begin(), seen.entered.slots.end(), 0);
    }
    if (seen.used == 0)
        return;
    std::fill(seen.slots.begin(), seen.slots.end(), Seen{nullptr, nullptr, 0, false});
    seen.used = 0;
}

bool NamesTablesForBinarySerialization::enterAgain(std::vector<const OMString*>& table, Entered& entered,
                                                   uint32_t stamp, uint16_t& id)
{
    // When the table is full nothing is changed, and getNameId goes on to its search by text,
    // which reports the failure.
    if (table.size() >= kMaxNames)
        return false;
    if (table.capacity() == 0)
        table.reserve(16);
    entered.id = static_cast<uint16_t>(table.size());
    entered.stamp = stamp;
    table.push_back(entered.name);
    id = entered.id;
    return true;
}

bool NamesTablesForBinarySerialization::getNameId(Table which, const char* name, std::size_t length, uint16_t& id,
                                                  bool lasting)
{
    std::vector<const OMString*>& table = m_storage->tables[which];
    SeenIndex& seen = m_storage->seen[which];
    // Met before: its name already in this write's table (maybe under another address), or entering it.
    if (Seen* known = findSeen(seen, name, length, lasting)) {
        Entered& entered = seen.entered.names[known->entered];
        if (entered.stamp == m_storage->stamp) {
            id = entered.id;
            return true;
        }
        if (enterAgain(table, entered, m_storage->stamp, id))
            return true;
    }
    // The length is measured only now, so a name found by its address costs no strlen.
    if (length == kZeroTerminated)
        length = std::strlen(name);
    bool found = false;
    // Finds a name already entered from another address: with "a" and "b" in the table, "b" from a
    // new buffer gets id 1, and its address is then remembered.
    for (std::size_t i = 0; i < table.size(); ++i) {
        const OMString& entry = *table[i];
        if (entry.length() == length && (length == 0 || std::memcmp(entry.data(), name, length) == 0)) {
            id = static_cast<uint16_t>(i);
            found = true;
            break;
        }
    }
    if (!found) {
        // Checked after the search, so a full table still gives the ids of names it holds.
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
            // Each copy has its own allocation, so pointers to it stay valid when ownNames grows.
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
    // The increment comes first so that it happens on every call. For example, going from stamp 7
    // to 8 keeps a record stamped 7 findable, but the next ask enters its name again under a new
    // id.
    if (++m_storage->stamp == 0 || otherThread || !m_storage->ownNames.empty()) {
        for (SeenIndex& seen : m_storage->seen)
            clearSeen(seen);
        m_storage->ownNames.clear();
        m_storage->stamp = 1;
    }
}
