// NamesTablesForBinarySerialization: the class-, composition- and link-name tables a binary writer fills;
// the id of a name is its position in its table. A name is first looked for by the address of its text (a
// writer meets the same class-table names again and again, document after document) in a small hash index per
// table, the content then confirming the match; only a name not met at that address is compared by content.
// The index outlives the document: an address met in an earlier write gives its name without a search, and
// the name's id in this write once it has one, kept with the name itself so that a name entered under any
// address is known to be in this write's table without looking through it. The names are the thread's
// interned copies (InternedNames), or copies of the writer's own when the pool cannot take them; the tables
// and indexes are the thread's lent storage (ThreadScratch). A name whose text lasts and never changes (a
// class table's class and row names) is known by its address alone, without the content check. Not
// thread-safe: one per writer.
#pragma once

#include "base/Loggable.h"
#include "framework/OMString.h"
#include "serialization/ThreadScratch.h"

#include <cstdint>
#include <memory>
#include <vector>

class NamesTablesForBinarySerialization : public virtual Loggable {
public:
    // The form holds at most this many names per table, each at most kMaxNameLength bytes long.
    static constexpr uint32_t kMaxNames = 65536;
    static constexpr uint32_t kMaxNameLength = 65535;

    NamesTablesForBinarySerialization() { clear(); }
    ~NamesTablesForBinarySerialization() override = default;

    // The name's id, the name being entered on first use. False (logged, id 0xFFFF) for a name the form
    // cannot hold: longer than kMaxNameLength, or a table already full.
    bool getClassNameId(const OMString& name, uint16_t& id)
    {
        return getNameId(CLASS_NAMES, name.data(), name.length(), id);
    }
    bool getCompNameId(const OMString& name, uint16_t& id)
    {
        return getNameId(COMPOSITION_NAMES, name.data(), name.length(), id);
    }
    bool getLinkNameId(const OMString& name, uint16_t& id)
    {
        return getNameId(LINK_NAMES, name.data(), name.length(), id);
    }
    // The same for a zero-terminated name (null: the empty name).
    bool getCompNameId(const char* name, uint16_t& id);
    bool getLinkNameId(const char* name, uint16_t& id);
    // The same for a name whose text lasts as long as the program and never changes.
    bool getLastingClassNameId(const OMString& name, uint16_t& id)
    {
        return getLastingNameId(CLASS_NAMES, name.data(), name.length(), id);
    }
    bool getLastingCompNameId(const char* name, uint16_t& id)
    {
        return getLastingNameId(COMPOSITION_NAMES, name, kZeroTerminated, id);
    }
    bool getLastingLinkNameId(const char* name, uint16_t& id)
    {
        return getLastingNameId(LINK_NAMES, name, kZeroTerminated, id);
    }
    void clear();

    // True when every name entered so far is one of the thread's interned names (see InternedNames).
    bool namesAreInterned() const { return m_storage->ownNames.empty(); }
    // The names entered so far, by id.
    const std::vector<const OMString*>& classNames() const { return m_storage->tables[CLASS_NAMES]; }
    const std::vector<const OMString*>& compositionNames() const { return m_storage->tables[COMPOSITION_NAMES]; }
    const std::vector<const OMString*>& linkNames() const { return m_storage->tables[LINK_NAMES]; }

private:
    enum Table { CLASS_NAMES = 0, COMPOSITION_NAMES = 1, LINK_NAMES = 2 };
    // The length of a zero-terminated name.
    static constexpr std::size_t kZeroTerminated = static_cast<std::size_t>(-1);
    // A name remembered at some address, once per table (its text has no other name, the pool's copies being
    // unique to their text), with its id when it was entered in the write of that stamp.
    struct Entered {
        const OMString* name;
        uint32_t stamp;
        uint16_t id;
    };
    // The names of a table's index, and an open-addressing table of them by the name's address (a position in
    // names plus one; 0: a free slot) whose size is a power of two, at most half full.
    struct EnteredIndex {
        std::vector<Entered> names;
        std::vector<uint32_t> slots;
    };
    // Addresses of the texts each name was asked by, with the name and its place in the EnteredIndex, for each
    // table: an open-addressing table by address (null text: a free slot) whose size is a power of two, at most
    // half full.
    struct Seen {
        const char* text;
        const OMString* name;
        uint32_t entered;
        // The text was asked as a lasting one (it still spells name).
        bool lasting;
    };
    struct SeenIndex {
        std::vector<Seen> slots;
        std::size_t used = 0;
        EnteredIndex entered;
    };
    struct Storage {
        std::vector<const OMString*> tables[3];
        SeenIndex seen[3];
        // The names the interned pool did not take.
        std::vector<std::unique_ptr<OMString>> ownNames;
        // The write under way: ids remembered under another stamp are an earlier write's.
        uint32_t stamp = 1;
        // The thread whose interned names the index holds (storage can be given back on another thread).
        uint64_t thread = 0;
        // Not kept after a write of many names in any table.
        bool worthKeeping() const
        {
            for (const SeenIndex& index : seen) {
                if (index.slots.size() > 1024 || index.entered.slots.size() > 1024)
                    return false;
            }
            return ownNames.empty();
        }
    };
    bool getNameId(Table table, const char* name, std::size_t length, uint16_t& id, bool lasting = false);
    // A lasting name met as one before, in this write or an earlier one, gives its id at once; any other goes
    // to getNameId.
    bool getLastingNameId(Table table, const char* name, std::size_t length, uint16_t& id)
    {
        Storage& storage = *m_storage;
        SeenIndex& seen = storage.seen[table];
        if (name != nullptr && seen.used != 0) {
            const std::size_t mask = seen.slots.size() - 1;
            for (std::size_t slot = homeOf(name, mask); seen.slots[slot].text != nullptr; slot = (slot + 1) & mask) {
                const Seen& entry = seen.slots[slot];
                if (entry.text != name)
                    continue;
                if (entry.lasting) {
                    Entered& entered = seen.entered.names[entry.entered];
                    if (entered.stamp == storage.stamp) {
                        id = entered.id;
                        return true;
                    }
                    if (enterAgain(storage.tables[table], entered, storage.stamp, id))
                        return true;
                }
                break;
            }
        }
        return getNameId(table, name != nullptr ? name : "", length, id, true);
    }
    // Enters a name of an earlier write, not yet in this write's table; false when the table is full.
    static bool enterAgain(std::vector<const OMString*>& table, Entered& entered, uint32_t stamp, uint16_t& id);
    static std::size_t homeOf(const void* at, std::size_t mask)
    {
        const uint64_t address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(at));
        return static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ull) >> 40) & mask;
    }
    // The entry of the name asked at that address before, when the text there still spells it (with a length
    // of kZeroTerminated, a zero-terminated text) or both asks were lasting ones; null otherwise.
    static Seen* findSeen(SeenIndex& seen, const char* name, std::size_t length, bool lasting);
    // Puts the entry in the slot of its address, replacing what that address meant before (the index has room).
    static void place(SeenIndex& seen, const Seen& entry);
    // Remembers (or replaces) the name and id asked at that address in this write.
    void remember(SeenIndex& seen, const char* text, const OMString* name, uint16_t id, bool lasting);
    // The place of the name in the index, where it is entered when it is not there yet.
    static uint32_t entryOf(EnteredIndex& index, const OMString* name);
    static void clearSeen(SeenIndex& seen);

    ThreadScratch<Storage> m_storage;
};
